// The server manifest as sent: "config" with "Version" and "Data", "ab_test" with "percent" and "data".
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "telemetry/abtest/manifest/IAbTestManifestModel.h"

namespace AbTest {

class RemoteConfigModel final : public IRemoteConfigModel {
public:
    const std::optional<std::string>& Version() const override { return version; }
    const Json& Data() const override { return data; }

    std::optional<std::string> version;
    Json data;  // an object, or null
};

class AbTestDataModel final : public IAbTestDataModel {
public:
    int Percent() const override { return percent; }
    const Json& Data() const override { return data; }
    // r1 below Percent enters the test; r2 then walks the groups with a positive distribution percent in
    // ascending order (document order among equals) and takes the first whose running sum exceeds it.
    // InvalidCastException for a distribution percent that is not a number.
    std::optional<DrawnGroup> GetRandomTestData() const override;

    // A group's "distributionPercent"; 0 (with a debug line) when it has none.
    static int DistributionPercent(const std::string& groupName, const Json& group);

    int percent = 0;
    Json data;  // an object, or null
};

class AbTestManifestModel final : public IAbTestManifestModel {
public:
    std::shared_ptr<IAbTestDataModel> AbTest() const override { return abTest; }
    void SetAbTest(std::shared_ptr<IAbTestDataModel> value) override {
        abTest = std::dynamic_pointer_cast<AbTestDataModel>(value);
    }
    std::shared_ptr<IRemoteConfigModel> RemoteConfig() const override { return remoteConfig; }
    void SetRemoteConfig(std::shared_ptr<IRemoteConfigModel> value) override {
        remoteConfig = std::dynamic_pointer_cast<RemoteConfigModel>(value);
    }

    // None for null. Keys match without regard to case; others are ignored. A part of the wrong kind (a text
    // where an object belongs, a percent that is not a number) fails with the conversion error.
    static std::shared_ptr<AbTestManifestModel> FromJson(const Json& node);
    // Null for none; absent parts as null.
    static Json ToJson(const std::shared_ptr<AbTestManifestModel>& model);

    std::shared_ptr<AbTestDataModel> abTest;
    std::shared_ptr<RemoteConfigModel> remoteConfig;
};

}  // namespace AbTest
