// One way for the game's screens and its level road to wait for an interstitial.
#include "game/flow/InterstitialStep.h"

#include "ads/advertising/AdvertisingManager.h"

void AfterInterstitial(const std::string& placement, std::function<void()> then) {
    auto ads = Modules::Advertising::AdvertisingManager::Instance();
    if (!ads) {
        then();
        return;
    }
    ads->TryShowAdByModule(Modules::Advertising::AdModule::Interstitial, placement,
                           [then = std::move(then)](Modules::Advertising::AdActionResultType) { then(); });
}
