// Turns the ad events the controllers and the manager see into the standard ad analytics events, numbering the
// run's opportunities of each full-screen kind.
#pragma once

#include <map>
#include <string>

#include "ads/advertising/AdActionResultType.h"
#include "ads/advertising/AdModule.h"

namespace Modules::Advertising {

class IAdvertisingService;

// Main thread only. Banners send no request, answer, expiry or availability-check events. The counters start at
// 1 with every run; the senders read them before they raise them.
class AdAnalyticsTracker {
public:
    int WatchedInterstitialCounter = 1;
    int WatchedRewardVideoCounter = 1;

    void SendAdRequested(IAdvertisingService& service, AdModule adModule, const std::string& adIdentifier);
    void SendAdRespond(IAdvertisingService& service, AdModule adModule, int delay,
                       AdActionResultType responseResultType, const std::string& errorDescription,
                       const std::string& adIdentifier);
    void SendImpressionDataReceive(IAdvertisingService& service, AdModule adModule,
                                   const std::string& impressionJsonData, const std::string& adIdentifier,
                                   float revenue);
    // Then the marketing counter when the settings ask for it, then the kind's counter grows.
    void SendAdShow(IAdvertisingService& service, AdModule adModule, AdActionResultType responseResultType, int delay,
                    const std::string& errorDescription, const std::string& adIdentifier, const std::string& placement);
    void SendAdClick(IAdvertisingService& service, AdModule adModule, const std::string& adIdentifier,
                     const std::string& placement);
    void SendAdExpire(IAdvertisingService& service, AdModule adModule, int delay, const std::string& adIdentifier);
    void SendAdAvailabilityCheck(IAdvertisingService& service, AdModule adModule, bool adAvailabilityStatus,
                                 const std::string& placementName, const std::string& errorDescription);

    // 0 for banners and None.
    int GetAdCounterByModule(AdModule adModule) const;
    void UpdateAdCounterByModule(AdModule adModule);

private:
    const std::string& TypeOf(AdModule adModule) const { return moduleToType.at(adModule); }

    const std::map<AdModule, std::string> moduleToType{{AdModule::None, "None"},
                                                       {AdModule::Banner, "banner"},
                                                       {AdModule::Interstitial, "interstitial"},
                                                       {AdModule::RewardedVideo, "video"}};
};

}  // namespace Modules::Advertising
