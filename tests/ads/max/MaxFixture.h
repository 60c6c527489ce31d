// Test base for the MAX adapter and the consent service: the device fixture's engine, clock and scheduler, a
// fresh MAX SDK stand-in and an XUMaxSettings asset written into the test's resources folder.
#pragma once

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "ads/max/MaxUtils.h"
#include "ads/max/XUMaxManager.h"
#include "ads/max/XUMaxSettings.h"
#include "engine/analytics/Analytics.h"
#include "sdks/facebook/AdSettings.h"
#include "sdks/max/MaxSdk.h"
#include "tests/platform/device/DeviceFixture.h"

class MaxFixture : public DeviceFixture {
protected:
    void SetUp() override {
        DeviceFixture::SetUp();
        ResetMax();
        Modules::Max::XUMaxSettings::RegisterAsset();
    }
    void TearDown() override {
        ResetMax();
        DeviceFixture::TearDown();
    }

    static void ResetMax() {
        AppLovinMax::MaxSdkDriver::ResetForTests();
        AudienceNetwork::AdSettings::ResetForTests();
        Modules::Max::XUMaxManager::ResetForTests();
        Modules::Max::MaxUtils::ResetForTests();
        Engine::Analytics::ResetForTests();
    }

    // The shipped asset's kind of content, with the fields given replaced.
    static nlohmann::json MaxSettings(const nlohmann::json& changes = nlohmann::json::object()) {
        nlohmann::json settings{{"$type", "XUMaxSettings"},      {"SdkKey", "test-sdk-key"},
                                {"BannerId", "banner-unit"},     {"InterstitialId", "inter-unit"},
                                {"RewardedId", "rewarded-unit"}, {"ConsentApiClasses", nlohmann::json::array()}};
        for (const auto& [key, value] : changes.items()) settings[key] = value;
        return settings;
    }
    void WriteMaxSettings(const nlohmann::json& settings) {
        std::ofstream(folder / "XUMaxSettings.json") << settings.dump(2);
    }

    static std::vector<std::string> Methods() {
        std::vector<std::string> methods;
        for (const auto& call : AppLovinMax::MaxSdkDriver::Calls()) methods.push_back(call.method);
        return methods;
    }
};
