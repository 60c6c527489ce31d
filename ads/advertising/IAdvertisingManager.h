// The advertising manager's interface, under which it is registered when its start-up turn completes; the game
// reaches it through AdvertisingManager::Instance. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "ads/advertising/AdActionResultType.h"
#include "ads/advertising/AdModule.h"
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

    virtual ~IAdvertisingManager() = default;

    // Raised when an ad of the module has started showing (Success) or failed to show (any other result; no
    // hide follows a failed show).
    virtual AdEvent& OnAdShow() = 0;
    // Raised once per shown ad when it ends: Skip when an interstitial closes; Success when a rewarded video
    // earned its reward, Skip when it closed without.
    virtual AdEvent& OnAdHide() = 0;

    // Interstitial and rewarded video: shows when the placement's rules allow and answers the callback exactly
    // once, after the ad closes, or at once with NotAvailable (NoInternet without network) when nothing shows.
    // Banner: asks for the placement's banner. The callback may be empty.
    virtual void TryShowAdByModule(AdModule module, const std::string& placement, ResultCallback callback = {}) = 0;
    // Whether an ad of the module may be shown for the placement now (its rules and an ad ready).
    virtual bool IsAdModuleByPlacementAvailable(AdModule module, const std::string& placement,
                                                AvailabilityErrorCallback onError = {}) = 0;
    // Banner: hides it (the callback passed on).
    virtual void TryHideAdByModule(AdModule module, ResultCallback callback = {}) = 0;
    // A module with any lock reason is not shown; UnlockAd removes one occurrence (none: no effect).
    virtual void LockAd(AdModule module, const std::string& reason) = 0;
    virtual void UnlockAd(AdModule module, const std::string& reason) = 0;
    // Called once when the game's start-up ends; without a condition the idle timer always counts.
    virtual void CreateInactivityTimer(std::function<bool()> checkCondition = {}) = 0;
};

BREWDOCK_INTERFACE(IAdvertisingManager, "Modules.General.Abstraction", "IAdvertisingManager") {}

}  // namespace Modules::General::Abstraction
