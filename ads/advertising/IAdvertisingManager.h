// The advertising manager's interface, under which it is registered when its start-up turn completes; the game
// reaches it through AdvertisingManager::Instance. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/advertising/AbTestRvSettings.h"
#include "ads/advertising/AdActionResultType.h"
#include "ads/advertising/AdAvailabilityParameter.h"
#include "ads/advertising/AdModule.h"
#include "ads/advertising/AdPlacementModel.h"
#include "ads/advertising/IAdvertisingAbTestData.h"
#include "ads/advertising/IAdvertisingNecessaryInfo.h"
#include "ads/advertising/IAdvertisingService.h"
#include "core/events/Event.h"
#include "core/types/TypeOf.h"

namespace Modules::General::Abstraction {

class IAdvertisingManager {
public:
    using AdModule = Modules::Advertising::AdModule;
    using AdActionResultType = Modules::Advertising::AdActionResultType;
    using ResultCallback = std::function<void(AdActionResultType)>;
    // (module, placement, error text) of a placement that may not show now.
    using AvailabilityErrorCallback = std::function<void(AdModule, const std::string&, const std::string&)>;
    using AdEvent = Core::Event<AdModule, AdActionResultType>;
    using ClickEvent = Core::Event<AdModule>;

    virtual ~IAdvertisingManager() = default;

    // A load of the module finished (Success or Error).
    virtual AdEvent& OnAdRespond() = 0;
    // Raised when an ad of the module has started showing (Success) or failed to show (any other result; no
    // hide follows a failed show).
    virtual AdEvent& OnAdShow() = 0;
    // Raised once per shown ad when it ends: Skip when an interstitial closes; Success when a rewarded video
    // earned its reward, Skip when it closed without.
    virtual AdEvent& OnAdHide() = 0;
    virtual ClickEvent& OnAdClick() = 0;

    // The start: the ad services, the game's information, the A/B records, the game's rules and placements.
    virtual void Initialize(std::vector<std::shared_ptr<Modules::Advertising::IAdvertisingService>> adServices,
                            std::shared_ptr<Modules::Advertising::IAdvertisingNecessaryInfo> advertisingInfo,
                            std::vector<std::shared_ptr<Modules::Advertising::IAdvertisingAbTestData>> abTestData,
                            std::vector<Modules::Advertising::AdAvailabilityParameter> adAvailabilityParameters,
                            std::vector<Modules::Advertising::AdPlacementModel> advertisingPlacements) = 0;

    // Interstitial and rewarded video: shows when the placement's rules allow and answers the callback exactly
    // once, after the ad closes, or at once with NotAvailable (NoInternet without network) when nothing shows.
    // Banner: asks for the placement's banner. The callback may be empty.
    virtual void TryShowAdByModule(AdModule module, const std::string& placement, ResultCallback callback = {}) = 0;
    // Banner: hides it (the callback passed on). Full-screen kinds answer Error and throw NotImplementedException.
    virtual void TryHideAdByModule(AdModule module, ResultCallback callback = {}) = 0;
    // Whether an ad of the module may be shown for the placement now (its rules and an ad ready). A given
    // callback is always called with the first reason that applies, "" when none.
    virtual bool IsAdModuleByPlacementAvailable(AdModule module, const std::string& placement,
                                                AvailabilityErrorCallback onError = {}) = 0;
    // The rewarded-video schedule of the placement at the player's level.
    virtual Modules::Advertising::RewardedVideoPlacementSettings GetPlacementSettings(const std::string& placement) = 0;
    // A module with any lock reason is not shown; UnlockAd removes one occurrence (none: no effect).
    virtual void LockAd(AdModule module, const std::string& reason) = 0;
    virtual void UnlockAd(AdModule module, const std::string& reason) = 0;
    virtual bool IsFullScreenAdShowing() const = 0;
    virtual bool InitializeRequested() const = 0;
    // Called once when the game's start-up ends; without a condition the idle timer always counts.
    virtual void CreateInactivityTimer(std::function<bool()> checkCondition = {}) = 0;
};

BREWDOCK_INTERFACE(IAdvertisingManager, "Modules.General.Abstraction", "IAdvertisingManager") {}

}  // namespace Modules::General::Abstraction
