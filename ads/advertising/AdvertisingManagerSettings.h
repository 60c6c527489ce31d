// The plain settings record the game fills and registers under IAdvertisingManagerSettings before start-up.
#pragma once

#include <utility>

#include "ads/advertising/IAdvertisingManagerSettings.h"

namespace Modules::Advertising {

// Holds the start-up inputs of the ad system as plain values, with no checking of what is stored.
// Each setter replaces the whole stored value and each getter returns it by value, so the set
// calls need no order among themselves. They do have to come before
// AdvertisingManager::InitializeService, which reads the record through its interface.
class AdvertisingManagerSettings : public General::Abstraction::IAdvertisingManagerSettings {
public:
    ServiceList AdServices() const override { return adServices; }
    void SetAdServices(ServiceList value) override { adServices = std::move(value); }
    std::shared_ptr<IAdvertisingNecessaryInfo> AdvertisingInfo() const override { return advertisingInfo; }
    void SetAdvertisingInfo(std::shared_ptr<IAdvertisingNecessaryInfo> value) override {
        advertisingInfo = std::move(value);
    }
    AbTestDataList AbTestData() const override { return abTestData; }
    void SetAbTestData(AbTestDataList value) override { abTestData = std::move(value); }
    ParameterList AdAvailabilityParameters() const override { return adAvailabilityParameters; }
    void SetAdAvailabilityParameters(ParameterList value) override { adAvailabilityParameters = std::move(value); }
    PlacementList AdvertisingPlacements() const override { return advertisingPlacements; }
    void SetAdvertisingPlacements(PlacementList value) override { advertisingPlacements = std::move(value); }
    bool ShouldSendMarketingOptimizationEvents() const override { return shouldSendMarketingOptimizationEvents; }
    void SetShouldSendMarketingOptimizationEvents(bool value) override {
        shouldSendMarketingOptimizationEvents = value;
    }

private:
    ServiceList adServices;
    // Null until the game sets it.
    std::shared_ptr<IAdvertisingNecessaryInfo> advertisingInfo;
    // Needs records before start-up, because AdvertisingManager fails its initialization at once
    // when there are none.
    AbTestDataList abTestData;
    ParameterList adAvailabilityParameters;
    PlacementList advertisingPlacements;
    // Stays false unless the game turns it on.
    bool shouldSendMarketingOptimizationEvents = false;
};

BREWDOCK_CLASS(AdvertisingManagerSettings, "Modules.Advertising", "AdvertisingManagerSettings") {
    type.Implements<General::Abstraction::IAdvertisingManagerSettings>().Constructor<>();
}

}  // namespace Modules::Advertising
