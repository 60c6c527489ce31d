// The one object through which the game shows ads: a start-up queue service (order 4, bound to
// IAdvertisingManager) that starts the ad services, decides by placement rules and answers every request once.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/advertising/AdsRewardedVideoPlacementsController.h"
#include "ads/advertising/BaseAdvertisingManager.h"
#include "ads/advertising/ICrossPromoAdvertisingAbTestData.h"
#include "ads/advertising/IInGameAdvertisingAbTestData.h"
#include "ads/advertising/IInterstitialForGameStateAbTestData.h"
#include "ads/advertising/IInterstitialForPlacementsAbTestData.h"
#include "core/time/DateTime.h"
#include "framework/initialization/IInitializableService.h"
#include "framework/scheduling/IScheduler.h"

namespace Modules::Advertising {

// Main thread only. The interstitial delay reads the injected clock's local time; the idle time is the scaled
// frame time the inactivity timer counts.
class AdvertisingManager final : public BaseAdvertisingManager,
                                 public General::InitializationQueue::IInitializableService {
public:
    using InitializationStatus = General::ServicesInitialization::InitializationStatus;

    AdvertisingManager();
    ~AdvertisingManager() override;

    // The registered manager, cached once found; null (and asked again on the next call) while none is registered.
    static std::shared_ptr<General::Abstraction::IAdvertisingManager> Instance();

    // Reads IAdvertisingManagerSettings from the container (InvalidOperationException when missing). Settings
    // without A/B records fail at once; otherwise the overall status of the ad services decides: Failed fails,
    // None and Success complete. A second request only waits for the first one's outcome.
    void InitializeService(std::shared_ptr<General::Ioc::IServiceContainer> container,
                           CompleteCallback onCompleteCallback, ErrorCallback onErrorCallback) override;
    void Initialize(std::vector<std::shared_ptr<IAdvertisingService>> adServices,
                    std::shared_ptr<IAdvertisingNecessaryInfo> advertisingInfo,
                    std::vector<std::shared_ptr<IAdvertisingAbTestData>> abTestData,
                    std::vector<AdAvailabilityParameter> adAvailabilityParameters,
                    std::vector<AdPlacementModel> advertisingPlacements) override;

    void TryShowAdByModule(AdModule module, const std::string& placement, ResultCallback callback = {}) override;
    RewardedVideoPlacementSettings GetPlacementSettings(const std::string& placement) override;
    bool InitializeRequested() const override { return initializeRequested; }
    void CreateInactivityTimer(std::function<bool()> checkCondition = {}) override;
    // The inactivity timer's idle seconds; 0 before it exists.
    float InactivityTime() const;
    int InterstitialTimesShown() const { return interstitialTimesShown; }

protected:
    void FillPreDefinedAvailabilityParameters() override;
    void FillPreDefinedPlacements() override;
    void Controller_OnAdShow(AdModule module, AdActionResultType result, int delay, const std::string& error,
                             const std::string& adIdentifier, const std::string& placement) override;
    void Controller_OnAdHide(AdModule module, AdActionResultType result, const std::string& error,
                             const std::string& adIdentifier) override;

private:
    void SortAbTestData(const std::vector<std::shared_ptr<IAdvertisingAbTestData>>& abTestData);
    void OnApplicationEnteredBackground(bool enteredBackground);
    void InactivityTimer_OnUpdateInactivityTimer();
    double SecondsSinceLastFullScreenAd() const;
    int CurrentLevel() const;

    // The records by interface; the accessors throw NotImplementedException when a required one is missing.
    IInGameAdvertisingAbTestData& InGameAdvertisingAbTestData() const;
    IAdvertisingNecessaryInfo& AdvertisingNecessaryInfo() const;
    ICrossPromoAdvertisingAbTestData& CrossPromoAdvertisingAbTestData() const;

    Core::DateTime lastInterstitialShowDateTime = Core::DateTime::MinValue();
    std::shared_ptr<IAdvertisingNecessaryInfo> advertisingNecessaryInfo;
    std::shared_ptr<IInGameAdvertisingAbTestData> inGameAdvertisingAbTestData;
    std::shared_ptr<IInterstitialForGameStateAbTestData> interstitialForGameStateAbTestData;
    std::shared_ptr<IInterstitialForPlacementsAbTestData> interstitialForPlacementsAbTestData;
    std::shared_ptr<ICrossPromoAdvertisingAbTestData> crossPromoAdvertisingAbTestData;
    AdsRewardedVideoPlacementsController adsRewardedVideoPlacementsController;
    int interstitialTimesShown = 0;  // interstitials shown with Success since start, in memory only
    bool initializeRequested = false;

    std::vector<Core::ScopedSubscription> infoSubscriptions;
    Core::SubscriptionToken backgroundToken;
    bool subscribedToInactivity = false;
    Core::SubscriptionToken inactivityToken;
    std::shared_ptr<General::Abstraction::IScheduler> backgroundScheduler;
};

BREWDOCK_CLASS(AdvertisingManager, "Modules.Advertising", "AdvertisingManager") {
    type.Implements<General::Abstraction::IAdvertisingManager>().Constructor<>();
}

}  // namespace Modules::Advertising
