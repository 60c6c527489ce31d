// The service's interstitial events as module events.
#include "ads/crosspromo/CrossPromoPluginModuleImplementor.h"

#include "ads/crosspromo/CrossPromoService.h"

namespace CrossPromo {

using Modules::Advertising::AdActionResultType;

namespace {
// Translates the cross-promotion service's started, closed and available events into the ad
// manager's module events, and forwards the availability question and the show call to the
// service. The three subscriptions last from the constructor to the destructor. Each handler drops
// types other than Interstitial, so in-game videos raise no module event here.
constexpr const char* kNetworkName = "Cross-promo";
}

CrossPromoPluginModuleImplementor::CrossPromoPluginModuleImplementor(Modules::Advertising::IAdvertisingService* service)
    : CrossPromoModuleImplementor(service) {
    auto crossPromo = CrossPromoService::Instance();
    // The handlers capture this, so the tokens must be given back in the destructor; otherwise the
    // service would call into a destroyed module.
    startedToken = crossPromo->AdStarted.Subscribe([this](AdType type) { OnAdStarted(type); });
    closedToken =
        crossPromo->AdClosed.Subscribe([this](AdType type, AdImpressionResult result) { OnAdClosed(type, result); });
    availableToken = crossPromo->AdAvailable.Subscribe([this](AdType type) { OnAdAvailable(type); });
}

CrossPromoPluginModuleImplementor::~CrossPromoPluginModuleImplementor() {
    auto crossPromo = CrossPromoService::Instance();
    crossPromo->AdStarted.Unsubscribe(startedToken);
    crossPromo->AdClosed.Unsubscribe(closedToken);
    crossPromo->AdAvailable.Unsubscribe(availableToken);
}

bool CrossPromoPluginModuleImplementor::IsInterstitialAvailable() const {
    return CrossPromoService::Instance()->IsAdAvailable(AdType::Interstitial);
}

void CrossPromoPluginModuleImplementor::ShowInterstitial() {
    CrossPromoService::Instance()->ShowAd(AdType::Interstitial, nullptr);
}

void CrossPromoPluginModuleImplementor::OnAdStarted(AdType type) {
    if (type != AdType::Interstitial) return;
    // The service's event carries only the type, hence the zero delay and the empty texts.
    Invoke_OnAdShow(AdActionResultType::Success, 0, "", "");
}

void CrossPromoPluginModuleImplementor::OnAdAvailable(AdType type) {
    if (type != AdType::Interstitial) return;
    Invoke_OnAdRespond(0, AdActionResultType::Success, "", "", "");
}

void CrossPromoPluginModuleImplementor::OnAdClosed(AdType type, const AdImpressionResult& result) {
    if (type != AdType::Interstitial) return;
    // NotSupported and Busy both become Error, and only the description tells them apart.
    switch (result.Status) {
        case AdImpressionStatus::Ok:
            Invoke_OnAdHide(AdActionResultType::Success, "", kNetworkName);
            break;
        case AdImpressionStatus::NotAvailable:
            Invoke_OnAdHide(AdActionResultType::NotAvailable, "Not Available", kNetworkName);
            break;
        case AdImpressionStatus::NotSupported:
            Invoke_OnAdHide(AdActionResultType::Error, "Not Supported", kNetworkName);
            break;
        case AdImpressionStatus::Busy:
            Invoke_OnAdHide(AdActionResultType::Error, "Busy", kNetworkName);
            break;
        // No hide event for None, though the click check below still runs.
        case AdImpressionStatus::None:
            break;
    }
    // Independent of the status and raised after the hide: a clicked Ok show gives the Success
    // hide first, then the click.
    if (result.IsClicked) Invoke_OnAdClick("");
}

}  // namespace CrossPromo
