// Writing the impression record of a paid MAX ad.
#include "ads/max/MaxUtils.h"

#include <charconv>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>

#include "core/enums/EnumNames.h"
#include "engine/loop/Application.h"

namespace Modules::Max {

namespace {

// Builds the JSON text that the MAX modules attach to each paid impression. Ad details come from
// the SDK's AdInfo, country and segment from the SDK itself, and the application version from the
// copy that Initialize stores. versionLock guards that copy, so it can be read from a thread other
// than the one that set it.
std::mutex versionLock;
std::optional<std::string> appVersion;  // none before Initialize

// An absent value becomes null, while a present but empty text stays "".
nlohmann::json TextOrNull(const std::optional<std::string>& value) {
    return value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}

// The shortest text that reads back as the same double, with a decimal point whatever the locale.
std::string InvariantText(double value) {
    // The shortest form of a double needs at most 24 characters, so 32 suffice. The shorter
    // notation wins: 0.0125 gives "0.0125" but 0.00001 gives "1e-05".
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

}  // namespace

void MaxUtils::Initialize() {
    std::lock_guard guard(versionLock);
    appVersion = Engine::Application::version();
}

std::string MaxUtils::AppVersion() {
    std::lock_guard guard(versionLock);
    return appVersion.value_or("");
}

std::string MaxUtils::GetRevenueInfo(Advertising::AdModule adModule, const AppLovinMax::AdInfo& adInfo) {
    // ordered_json keeps the order of insertion; the plain json type would sort the keys by name.
    nlohmann::ordered_json record;
    record["ad_format"] = Core::EnumName(adModule);
    record["country_code"] = TextOrNull(AppLovinMax::MaxSdk::GetSdkConfiguration().CountryCode);
    record["id"] = TextOrNull(adInfo.CreativeIdentifier);
    record["max_ad_unit_id"] = TextOrNull(adInfo.AdUnitIdentifier);
    record["network_name"] = TextOrNull(adInfo.NetworkName);
    record["revenue"] = InvariantText(adInfo.Revenue);
    record["placement"] = TextOrNull(adInfo.Placement);
    record["network_placement"] = TextOrNull(adInfo.NetworkPlacement);
    {
        // Before Initialize the record holds null here, whereas AppVersion returns an empty text.
        std::lock_guard guard(versionLock);
        record["app_version"] = TextOrNull(appVersion);
    }
    record["user_segment"] = TextOrNull(AppLovinMax::MaxSdk::UserSegmentName());
    record["waterfall_info_name"] = TextOrNull(adInfo.WaterfallInfo.Name);
    record["waterfall_info_test_name"] = TextOrNull(adInfo.WaterfallInfo.TestName);
    return record.dump();
}

void MaxUtils::ResetForTests() {
    std::lock_guard guard(versionLock);
    appVersion.reset();
}

}  // namespace Modules::Max
