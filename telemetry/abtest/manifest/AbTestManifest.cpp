// The local manifest's stored form and the filling of the records, group values last so that they win.
#include "telemetry/abtest/manifest/AbTestManifest.h"

#include <set>
#include <utility>

#include "core/errors/Exception.h"
#include "engine/loop/Debug.h"
#include "telemetry/abtest/AbTestDataJson.h"
#include "telemetry/abtest/manifest/ManifestJson.h"

namespace AbTest {

namespace {

using ManifestJson::ObjectMember;
using ManifestJson::TextMember;

// Converts the local manifest to and from its stored JSON and copies its values into the test-data
// records. ToJson and FromJson rely on the same five keys, so a key must be changed in both.
// Filling the records leaves the manifest itself unchanged.
Json TextOrNull(const std::optional<std::string>& text) { return text ? Json(*text) : Json(); }

}  // namespace

std::shared_ptr<AbTestManifest> AbTestManifest::CreateDefault() {
    auto manifest = std::make_shared<AbTestManifest>();
    manifest->abTestGroupName = DefaultGroupName;
    return manifest;
}

std::string AbTestManifest::RemoteConfigAlias() const {
    // Version "7" with data gives "7_default", data without a version gives "_default", and a
    // version without data gives "hardcoded".
    return remoteConfigData.is_null() ? std::string(DefaultGroupName) : remoteConfigVersion.value_or("") + "_default";
}

void AbTestManifest::PopulateTestsData(const Modules::General::Abstraction::TestsDataMap& testsData) const {
    for (const auto& [type, record] : testsData) {
        if (!record) continue;
        const Core::Object target = Core::Object::From(record);
        // One set per record, shared by both passes: a key that fits in neither the common nor the
        // group data is reported once for this record, and again for another record it does not
        // fit.
        std::set<std::string> reported;
        auto skip = [&](const std::string& key, const std::string& error) {
            if (!reported.insert(key).second) return;
            Engine::Debug::LogWarning("[ABTest] The value of '" + key + "' does not fit " +
                                      target.GetType()->FullName() + " and is skipped: " + error);
        };
        if (!remoteConfigData.is_null()) Modules::AbTest::AbTestDataJson::Populate(target, remoteConfigData, skip);
        if (!abTestData.is_null()) Modules::AbTest::AbTestDataJson::Populate(target, abTestData, skip);
    }
}

// Absent texts are written as JSON null, so all five keys are present in the stored form.
Json AbTestManifest::ToJson() const {
    Json node = Json::object();
    node["ETag"] = TextOrNull(eTag);
    node["RemoteConfigVersion"] = TextOrNull(remoteConfigVersion);
    node["RemoteConfigData"] = remoteConfigData;
    node["AbTestGroupName"] = TextOrNull(abTestGroupName);
    node["AbTestData"] = abTestData;
    return node;
}

std::shared_ptr<AbTestManifest> AbTestManifest::FromJson(const Json& node) {
    // Null means that nothing is stored, which ApiClient takes as a first start. Any other value
    // that is not an object throws, and ApiClient answers that with the default manifest.
    if (node.is_null()) return nullptr;
    if (!node.is_object()) ManifestJson::ThrowConversion(node, "AbTest.AbTestManifest");
    auto manifest = std::make_shared<AbTestManifest>();
    manifest->eTag = TextMember(node, "ETag");
    manifest->remoteConfigVersion = TextMember(node, "RemoteConfigVersion");
    manifest->remoteConfigData = ObjectMember(node, "RemoteConfigData");
    manifest->abTestGroupName = TextMember(node, "AbTestGroupName");
    manifest->abTestData = ObjectMember(node, "AbTestData");
    return manifest;
}

}  // namespace AbTest
