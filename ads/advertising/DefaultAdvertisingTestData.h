// The module's own in-game ad record, for a game that hands over none of its own.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ads/advertising/IInGameAdvertisingAbTestData.h"

namespace Modules::Advertising {

// Supplies ready-made in-game ad values through the A/B record interface, so code that reads such
// a record works the same with these defaults as with a game's own record. The values are set by
// member initializers, and each getter and setter pair reads and writes one field directly,
// without range checks or notifications. A change therefore shows at the next read, and a reader
// that kept an earlier value does not learn of it.
class DefaultAdvertisingTestData : public IInGameAdvertisingAbTestData {
public:
    // One float per ad kind, keyed by AdModule. A kind that is not listed has no entry, so a new
    // AdModule value needs its own line here if readers are to find one.
    EventInfo advertisingAvailabilityEventInfo{
        {AdModule::RewardedVideo, 10.0f}, {AdModule::Interstitial, 15.0f}, {AdModule::Banner, 5.0f}};
    int minLevelForBannerShowing = 0;
    int minLevelForInterstitialShowing = 0;
    float delayBetweenInterstitials = 30.0f;
    float delayBetweenInactivityInterstitials = 60.0f;
    bool isNeedShowInactivityInterstitial = true;
    // Empty by default, so readers must cope with a list without keywords.
    std::vector<std::string> maxWaterfallKeywords;

    // Returned by value: editing the result changes only the caller's copy, and the setter must be
    // called to store it.
    EventInfo AdvertisingAvailabilityEventInfo() const override { return advertisingAvailabilityEventInfo; }
    void SetAdvertisingAvailabilityEventInfo(EventInfo value) override {
        // The parameter is already the caller's copy or a moved-in object, so moving it here
        // avoids a second copy. The whole table is replaced, not merged: setting a table with only
        // Banner drops the other two kinds.
        advertisingAvailabilityEventInfo = std::move(value);
    }
    int MinLevelForBannerShowing() const override { return minLevelForBannerShowing; }
    void SetMinLevelForBannerShowing(int value) override { minLevelForBannerShowing = value; }
    int MinLevelForInterstitialShowing() const override { return minLevelForInterstitialShowing; }
    void SetMinLevelForInterstitialShowing(int value) override { minLevelForInterstitialShowing = value; }
    float DelayBetweenInterstitials() const override { return delayBetweenInterstitials; }
    void SetDelayBetweenInterstitials(float value) override { delayBetweenInterstitials = value; }
    float DelayBetweenInactivityInterstitials() const override { return delayBetweenInactivityInterstitials; }
    void SetDelayBetweenInactivityInterstitials(float value) override { delayBetweenInactivityInterstitials = value; }
    bool IsNeedShowInactivityInterstitial() const override { return isNeedShowInactivityInterstitial; }
    void SetIsNeedShowInactivityInterstitial(bool value) override { isNeedShowInactivityInterstitial = value; }
    std::vector<std::string> MaxWaterfallKeywords() const override { return maxWaterfallKeywords; }
    void SetMaxWaterfallKeywords(std::vector<std::string> value) override { maxWaterfallKeywords = std::move(value); }
};

// Registers the type with its interfaces, from the general A/B record down to the in-game one, and
// with the constructor that takes no arguments. An object built that way starts with the
// initializer values above, so the class must stay default-constructible.
BREWDOCK_CLASS(DefaultAdvertisingTestData, "Modules.Advertising", "DefaultAdvertisingTestData") {
    type.Implements<Modules::General::Abstraction::IAbTestData>()
        .Implements<IAdvertisingAbTestData>()
        .Implements<IInGameAdvertisingAbTestData>()
        .Constructor<>();
}

}  // namespace Modules::Advertising
