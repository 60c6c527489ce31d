// The local manifest: the user's group and the common configuration last merged from the server.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "telemetry/abtest/manifest/IAbTestManifest.h"
#include "telemetry/abtest/manifest/IAbTestManifestModel.h"

namespace AbTest {

class AbTestManifest final : public IAbTestManifest, public IAbTestManifestInfo {
public:
    static constexpr const char* FormatVersion = "2.0";
    static constexpr const char* DefaultGroupName = "hardcoded";
    static constexpr const char* MainTestDataKey = "main";

    // Only the group "hardcoded".
    static std::shared_ptr<AbTestManifest> CreateDefault();

    const std::optional<std::string>& AbTestGroupName() const override { return abTestGroupName; }
    void SetAbTestGroupName(std::optional<std::string> value) override { abTestGroupName = std::move(value); }
    const std::optional<std::string>& ETag() const override { return eTag; }
    void SetETag(std::optional<std::string> value) override { eTag = std::move(value); }

    // The version followed by "_default" while common data is present, else "hardcoded".
    std::string RemoteConfigAlias() const;

    // A value that does not fit its member is skipped with one engine warning naming the key and the record;
    // the member keeps its value and the filling goes on.
    void PopulateTestsData(const Modules::General::Abstraction::TestsDataMap& testsData) const override;

    // "ETag", "RemoteConfigVersion", "RemoteConfigData", "AbTestGroupName", "AbTestData", in that order.
    Json ToJson() const;
    // None for null; keys match without regard to case. A value of the wrong kind fails with the conversion
    // error.
    static std::shared_ptr<AbTestManifest> FromJson(const Json& node);

    std::optional<std::string> eTag;
    std::optional<std::string> remoteConfigVersion;
    Json remoteConfigData;  // an object, or null
    std::optional<std::string> abTestGroupName;
    Json abTestData;  // the drawn group's object, or null
};

}  // namespace AbTest
