// The ad events as standard analytics events, with the kind's text and counter.
#include "ads/advertising/AdAnalyticsTracker.h"

#include "ads/advertising/IAdvertisingManagerSettings.h"
#include "ads/advertising/IAdvertisingService.h"
#include "framework/ioc/Services.h"
#include "telemetry/analytics/CommonEvents.h"

namespace Modules::Advertising {

using Analytics::CommonEvents;

// Forwards ad events to the CommonEvents senders, adding the service's name and, except for
// impression data, the kind's text from moduleToType. Requests, answers, shows and availability
// checks also carry the kind's counter. Among the senders only SendAdShow raises it, after its own
// events have gone out, so a show has the same number as the requests and answers before it. The
// first interstitial of a run is requested, answered and shown as 1, and the next request carries
// 2.
void AdAnalyticsTracker::SendAdRequested(IAdvertisingService& service, AdModule adModule,
                                         const std::string& adIdentifier) {
    // Leaving here comes before the name, text and counter are read, so a banner request has no
    // effect at all.
    if (adModule == AdModule::Banner) return;
    CommonEvents::SendAdRequest(service.ServiceName(), TypeOf(adModule), adIdentifier, GetAdCounterByModule(adModule));
}

void AdAnalyticsTracker::SendAdRespond(IAdvertisingService& service, AdModule adModule, int delay,
                                       AdActionResultType responseResultType, const std::string& errorDescription,
                                       const std::string& adIdentifier) {
    if (adModule == AdModule::Banner) return;
    CommonEvents::SendAdRespond(service.ServiceName(), TypeOf(adModule), delay, responseResultType, errorDescription,
                                adIdentifier, GetAdCounterByModule(adModule));
}

// The kind is left unnamed because nothing here depends on it: banners are not filtered out, and
// their revenue is reported like that of the full-screen kinds.
void AdAnalyticsTracker::SendImpressionDataReceive(IAdvertisingService& service, AdModule,
                                                   const std::string& impressionJsonData,
                                                   const std::string& adIdentifier, float revenue) {
    CommonEvents::SendImpressionData(service.ServiceName(), impressionJsonData, adIdentifier, revenue);
}

void AdAnalyticsTracker::SendAdShow(IAdvertisingService& service, AdModule adModule,
                                    AdActionResultType responseResultType, int delay,
                                    const std::string& errorDescription, const std::string& adIdentifier,
                                    const std::string& placement) {
    CommonEvents::SendAdShow(service.ServiceName(), TypeOf(adModule), responseResultType, delay, errorDescription,
                             adIdentifier, placement, GetAdCounterByModule(adModule));
    // Looked up again for each show, so a change of settings counts from the next show on; without
    // registered settings the marketing event is skipped and the rest still runs.
    auto settings = General::Services::AdvertisingManagerSettings();
    if (settings && settings->ShouldSendMarketingOptimizationEvents()) {
        CommonEvents::SendAdShowOptimizationEvent(adModule);
    }
    // Must stay last, since the event above reads the counter. The result is not looked at: a
    // first video show that ends in Error is sent as 1 and still moves the counter to 2.
    UpdateAdCounterByModule(adModule);
}

void AdAnalyticsTracker::SendAdClick(IAdvertisingService& service, AdModule adModule, const std::string& adIdentifier,
                                     const std::string& placement) {
    // No counter is passed for a click. TypeOf reads the map with at(), so a kind missing from
    // moduleToType throws std::out_of_range; a new AdModule value needs a text there.
    CommonEvents::SendAdClick(service.ServiceName(), TypeOf(adModule), adIdentifier, placement);
}

void AdAnalyticsTracker::SendAdExpire(IAdvertisingService& service, AdModule adModule, int delay,
                                      const std::string& adIdentifier) {
    if (adModule == AdModule::Banner) return;
    CommonEvents::SendAdExpire(service.ServiceName(), TypeOf(adModule), delay, adIdentifier);
}

void AdAnalyticsTracker::SendAdAvailabilityCheck(IAdvertisingService& service, AdModule adModule,
                                                 bool adAvailabilityStatus, const std::string& placementName,
                                                 const std::string& errorDescription) {
    if (adModule == AdModule::Banner) return;
    CommonEvents::SendAdAvailabilityCheck(service.ServiceName(), TypeOf(adModule), adAvailabilityStatus, placementName,
                                          errorDescription, GetAdCounterByModule(adModule));
}

int AdAnalyticsTracker::GetAdCounterByModule(AdModule adModule) const {
    if (adModule == AdModule::RewardedVideo) return WatchedRewardVideoCounter;
    if (adModule == AdModule::Interstitial) return WatchedInterstitialCounter;
    // Banner shows pass through here, so each of them is sent with 0, and UpdateAdCounterByModule
    // leaves both counters alone for them.
    return 0;
}

void AdAnalyticsTracker::UpdateAdCounterByModule(AdModule adModule) {
    if (adModule == AdModule::RewardedVideo) ++WatchedRewardVideoCounter;
    if (adModule == AdModule::Interstitial) ++WatchedInterstitialCounter;
}

}  // namespace Modules::Advertising
