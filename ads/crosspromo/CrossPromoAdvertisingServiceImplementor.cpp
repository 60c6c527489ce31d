// Starting the cross-promotion service for the ad manager.
#include "ads/crosspromo/CrossPromoAdvertisingServiceImplementor.h"

#include "ads/crosspromo/CrossPromoPluginModuleImplementor.h"
#include "ads/crosspromo/CrossPromoSettings.h"

namespace CrossPromo {

// Keeps the game data and the test data until Initialize passes them, with the settings asset, to
// the shared CrossPromoService. The module built here subscribes to that service in its own
// constructor, so its handlers are in place before the service starts.
CrossPromoAdvertisingServiceImplementor::CrossPromoAdvertisingServiceImplementor(
    std::shared_ptr<Modules::Advertising::IAdvertisingNecessaryInfo> gameData,
    std::shared_ptr<ICrossPromoAbTestData> abTestData)
    : crossPromoGameData(std::move(gameData)), crossPromoAbTestData(std::move(abTestData)) {
    supportedAdsModules.push_back(std::make_shared<CrossPromoPluginModuleImplementor>(this));
}

void CrossPromoAdvertisingServiceImplementor::Initialize() {
    CrossPromoService::Instance()->Initialize(*CrossPromoSettings::Instance(), crossPromoGameData,
                                              crossPromoAbTestData);
    // Reached whenever the start returns without throwing, which includes a service that was
    // already started.
    OnServiceInitialized.Raise(this, Modules::General::ServicesInitialization::InitializationStatus::Success);
}

}  // namespace CrossPromo
