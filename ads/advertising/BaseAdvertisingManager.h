// The cross-kind core of the advertising manager: the rules and placements, the four controllers and the
// analytics tracker, locks, the banner wish and the last load errors, and the show paths every kind shares.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "ads/advertising/AdAnalyticsTracker.h"
#include "ads/advertising/AdAvailabilityParametersLib.h"
#include "ads/advertising/AdPlacementsController.h"
#include "ads/advertising/BannerController.h"
#include "ads/advertising/CrossPromoController.h"
#include "ads/advertising/IAdvertisingManager.h"
#include "ads/advertising/InterstitialController.h"
#include "ads/advertising/RewardedVideoController.h"
#include "framework/initialization/ServicesInitializer.h"

namespace Modules::Advertising {

// Main thread only, apart from the available-services handler, which runs inside the initializer's lock on the
// reporting thread.
class BaseAdvertisingManager : public General::ServicesInitialization::ServicesInitializer,
                               public General::Abstraction::IAdvertisingManager {
public:
    BaseAdvertisingManager();

    AdEvent& OnAdRespond() override { return onAdRespond; }
    AdEvent& OnAdShow() override { return onAdShow; }
    AdEvent& OnAdHide() override { return onAdHide; }
    ClickEvent& OnAdClick() override { return onAdClick; }

    bool IsFullScreenAdShowing() const override;
    bool IsBannerShowing() const { return bannerController.IsShowing(); }
    bool IsAdModuleByPlacementAvailable(AdModule module, const std::string& placementName,
                                        AvailabilityErrorCallback callback = {}) override;
    void TryShowAdByModule(AdModule module, const std::string& placement, ResultCallback callback = {}) override;
    void TryHideAdByModule(AdModule module, ResultCallback callback = {}) override;
    void LockAd(AdModule adModule, const std::string& reason) override;
    void UnlockAd(AdModule adModule, const std::string& reason) override;

    // The started service whose concrete type is T; none (with a debug error) when no such service started.
    template <class T>
    std::shared_ptr<T> GetService() const {
        auto found = availableAdvertisingServices.find(std::type_index(typeid(T)));
        if (found == availableAdvertisingServices.end()) {
            General::CustomDebug::LogErrorFormat("Service with type {0} is empty", typeid(T).name());
            return nullptr;
        }
        return std::dynamic_pointer_cast<T>(found->second);
    }

    const AdAnalyticsTracker& AnalyticsTracker() const { return analyticsTracker; }
    const std::map<AdModule, std::string>& LastAdRequestErrors() const { return lastAdRequestErrors; }

protected:
    void AvailableServices_OnCollectionChanged(
        const ServicesInitializer* sender,
        const General::ServicesInitialization::AvailableServicesChange& change) override;

    virtual bool IsCrossPromoInterstitialAvailable();
    virtual void FillPreDefinedAvailabilityParameters();
    virtual void FillPreDefinedPlacements();
    void ShowAdByModule(AdModule module, const std::string& placement, ResultCallback callback);
    void UpdateBannerVisibility(const std::string& placement, ResultCallback callback);
    virtual void Controller_OnAdRespond(AdModule module, int delay, AdActionResultType result, const std::string& error,
                                        const std::string& adIdentifier, const std::string& networkName);
    virtual void Controller_OnAdShow(AdModule module, AdActionResultType result, int delay, const std::string& error,
                                     const std::string& adIdentifier, const std::string& placement);
    virtual void Controller_OnAdHide(AdModule module, AdActionResultType result, const std::string& error,
                                     const std::string& adIdentifier);
    virtual void Controller_OnAdClick(AdModule module, const std::string& adIdentifier, const std::string& placement);

    bool IsLocked(AdModule module) const;
    static bool IsNetworkReachable();
    // The refusal answer: NotAvailable, or NoInternet without network.
    static void AnswerRefused(const ResultCallback& callback);
    void AddPlacement(const AdPlacementModel& model);

    AdEvent onAdRespond;
    AdEvent onAdShow;
    AdEvent onAdHide;
    ClickEvent onAdClick;

    std::map<AdModule, std::vector<std::string>> lockAdReasons;
    std::map<AdModule, std::string> lastAdRequestErrors;
    std::map<std::type_index, std::shared_ptr<IAdvertisingService>> availableAdvertisingServices;
    AdAnalyticsTracker analyticsTracker;
    AdAvailabilityParametersLib availabilityParametersLib;
    AdPlacementsController adPlacementsController;
    InterstitialController interstitialController;
    RewardedVideoController rewardedVideoController;
    BannerController bannerController;
    CrossPromoController crossPromoController;
    bool isNeedShowBanner = false;

private:
    // The show paths shared by the generic request: reports a request that the rules allowed while the network,
    // a free screen or a ready ad was missing.
    void SendBlockedRequestCheck(AdModule module, const std::string& placement, const std::string& error);
    template <class Controller>
    void SubscribeController(Controller& controller);

    std::vector<Core::ScopedSubscription> controllerSubscriptions;
};

}  // namespace Modules::Advertising
