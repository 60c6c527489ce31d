// The shared show paths, locks, banner visibility, controller events and the four readiness rules.
#include "ads/advertising/BaseAdvertisingManager.h"

#include <algorithm>
#include <limits>

#include "ads/advertising/AdAvailabilityErrorType.h"
#include "ads/advertising/AdAvailabilityParameterType.h"
#include "ads/advertising/AdPlacementBuilder.h"
#include "ads/advertising/AdPlacementType.h"
#include "core/errors/DuplicateKeyError.h"
#include "platform/device/ReachabilityHandler.h"

namespace Modules::Advertising {

using General::CustomDebug;
namespace Parameter = AdAvailabilityParameterType;
namespace Placement = AdPlacementType;
namespace Error = AdAvailabilityErrorType;

namespace {
// Decides whether an ad may show, routes the request to the controller of its kind and passes the
// controllers' events on to the game. A full-screen request is first put to the placement rules,
// then either reaches its controller or is answered as refused. The banner works by a remembered
// wish instead: isNeedShowBanner holds it, and UpdateBannerVisibility weighs it against the rules
// again after locks, loads and full-screen hides. Rules and placements have to be filled in before
// requests come, since the answers rest on them.
constexpr int MaxPriority = std::numeric_limits<int>::max();
bool IsKnownKind(AdModule module) {
    return module == AdModule::RewardedVideo || module == AdModule::Interstitial || module == AdModule::Banner;
}
}  // namespace

// The interstitial and rewarded controllers get a pointer to this object's error map, and the
// event handlers capture this, so the manager has to stay at one address. controllerSubscriptions
// is declared last in the class and is therefore destroyed first, which ends the subscriptions
// while the controllers still exist.
BaseAdvertisingManager::BaseAdvertisingManager()
    : lockAdReasons{{AdModule::Banner, {}}, {AdModule::Interstitial, {}}, {AdModule::RewardedVideo, {}}},
      lastAdRequestErrors{{AdModule::Interstitial, ""}, {AdModule::RewardedVideo, ""}} {
    SubscribeController(interstitialController);
    SubscribeController(rewardedVideoController);
    SubscribeController(bannerController);
    SubscribeController(crossPromoController);
    interstitialController.SetLastAdRequestErrors(&lastAdRequestErrors);
    rewardedVideoController.SetLastAdRequestErrors(&lastAdRequestErrors);
}

// Forwards through virtual handlers, so a derived manager's overrides receive the events. Mind the
// argument order: respond passes the delay before the result, show passes the result before the
// delay.
template <class Controller>
void BaseAdvertisingManager::SubscribeController(Controller& controller) {
    using Text = const std::string&;
    controllerSubscriptions.push_back(controller.OnAdRespond.SubscribeScoped(
        [this](AdModule module, int delay, AdActionResultType result, Text error, Text adIdentifier, Text networkName) {
            Controller_OnAdRespond(module, delay, result, error, adIdentifier, networkName);
        }));
    controllerSubscriptions.push_back(controller.OnAdShow.SubscribeScoped(
        [this](AdModule module, AdActionResultType result, int delay, Text error, Text adIdentifier, Text placement) {
            Controller_OnAdShow(module, result, delay, error, adIdentifier, placement);
        }));
    controllerSubscriptions.push_back(controller.OnAdHide.SubscribeScoped(
        [this](AdModule module, AdActionResultType result, Text error, Text adIdentifier) {
            Controller_OnAdHide(module, result, error, adIdentifier);
        }));
    controllerSubscriptions.push_back(
        controller.OnAdClick.SubscribeScoped([this](AdModule module, Text adIdentifier, Text placement) {
            Controller_OnAdClick(module, adIdentifier, placement);
        }));
}

// A banner does not count here, so it never blocks a full-screen ad.
bool BaseAdvertisingManager::IsFullScreenAdShowing() const {
    return interstitialController.IsShowing() || rewardedVideoController.IsShowing() ||
           crossPromoController.IsShowing();
}

// One remaining reason is enough to lock; a kind without an entry is unlocked.
bool BaseAdvertisingManager::IsLocked(AdModule module) const {
    auto found = lockAdReasons.find(module);
    return found != lockAdReasons.end() && !found->second.empty();
}

bool BaseAdvertisingManager::IsNetworkReachable() {
    return General::ReachabilityHandler::Instance()->networkStatus() != General::NetworkStatus::NotReachable;
}

// The network is checked at the moment of answering, so NoInternet can be given even when a rule
// or a lock caused the refusal.
void BaseAdvertisingManager::AnswerRefused(const ResultCallback& callback) {
    if (callback) {
        callback(IsNetworkReachable() ? AdActionResultType::NotAvailable : AdActionResultType::NoInternet);
    }
}

// The returned answer and the reported error are worked out separately. The answer needs a free
// screen and a placement that allows the ad, while the callback gets the first obstacle found in
// the order network, showing ad, default rule. With no network but an ad ready, for example, the
// result can be true and the error NoInternet. An empty error means none of these obstacles was
// found. An unknown kind returns false without calling back.
bool BaseAdvertisingManager::IsAdModuleByPlacementAvailable(AdModule module, const std::string& placementName,
                                                            AvailabilityErrorCallback callback) {
    if (!IsKnownKind(module)) {
        CustomDebug::LogErrorFormat("{0} is not implemented!", module);
        return false;
    }
    bool available =
        !IsFullScreenAdShowing() && adPlacementsController.IsAdModuleByPlacementAvailable(module, placementName);
    if (callback) {
        std::string error;
        if (!IsNetworkReachable()) {
            error = Error::NoInternet;
        } else if (IsFullScreenAdShowing()) {
            error = Error::AdIsShowing;
        } else if (module != AdModule::Banner &&
                   !availabilityParametersLib.GetAdAvailabilityParameter(module, Parameter::DefaultParameter)
                        ->IsAvailable(placementName)) {
            // This also covers a locked kind, because the default rule tests the lock before it
            // asks the services.
            error = Error::NoAdAvailable;
        }
        callback(module, placementName, error);
    }
    return available;
}

void BaseAdvertisingManager::TryShowAdByModule(AdModule module, const std::string& placement, ResultCallback callback) {
    if (module == AdModule::Banner) {
        // The wish outlives a refusal, so a later unlock, load or full-screen hide can still bring
        // the banner up.
        isNeedShowBanner = true;
        bannerController.SetAdvertisingPlacement(placement);
        // Answered once: by the banner's show, or by the refusal below.
        if (IsAdModuleByPlacementAvailable(AdModule::Banner, placement)) {
            UpdateBannerVisibility(placement, std::move(callback));
        } else {
            UpdateBannerVisibility(placement, nullptr);
            AnswerRefused(callback);
        }
        return;
    }
    if (!IsKnownKind(module)) {
        CustomDebug::LogErrorFormat("{0} is not implemented!", module);
        AnswerRefused(callback);
        return;
    }
    auto check = [this](AdModule kind, const std::string& name, const std::string& error) {
        SendBlockedRequestCheck(kind, name, error);
    };
    // The check runs inside this call, so a blocked request is reported before the ad starts or
    // the refusal is answered.
    if (IsAdModuleByPlacementAvailable(module, placement, check)) {
        ShowAdByModule(module, placement, std::move(callback));
    } else {
        AnswerRefused(callback);
    }
}

void BaseAdvertisingManager::SendBlockedRequestCheck(AdModule module, const std::string& placement,
                                                     const std::string& error) {
    if (module == AdModule::Banner) return;
    if (!adPlacementsController.IsAdModuleByPlacementConfigAvailable(module, placement)) return;
    // An empty error, the usual case when nothing stands in the way, ends here and sends nothing.
    if (error != Error::AdIsShowing && error != Error::NoAdAvailable && error != Error::NoInternet &&
        error != Error::NoAdServiceAvailable) {
        return;
    }
    // The last load error is appended when there is one: for NoInternet after a load that failed
    // with "timeout", the text is BlockedBy, then NoInternet, then "_timeout".
    std::string text = std::string(Error::BlockedBy) + error;
    const std::string& lastError = lastAdRequestErrors[module];
    if (!lastError.empty()) text += "_" + lastError;
    if (module == AdModule::RewardedVideo) {
        const RewardedVideoController::Info* info = nullptr;
        // Called for the service it may put into info; the check is sent as not available whatever
        // it returns.
        rewardedVideoController.IsRewardedVideoAvailable(&info);
        rewardedVideoController.SendAdAvailabilityCheck(placement, false, info, text);
    } else {
        const InterstitialController::Info* info = nullptr;
        interstitialController.IsInterstitialAvailable(&info);
        interstitialController.SendAdAvailabilityCheck(placement, false, info, text);
    }
    analyticsTracker.UpdateAdCounterByModule(module);
}

// Does not ask the rules for full-screen kinds, so the caller must have done so. The banner is
// taken down first, but isNeedShowBanner is left alone, which lets Controller_OnAdHide bring it
// back afterwards.
void BaseAdvertisingManager::ShowAdByModule(AdModule module, const std::string& placement, ResultCallback callback) {
    switch (module) {
        case AdModule::RewardedVideo:
            bannerController.HideBanner(nullptr);
            rewardedVideoController.ShowVideo(placement, std::move(callback));
            break;
        case AdModule::Interstitial:
            bannerController.HideBanner(nullptr);
            interstitialController.ShowInterstitial(placement, std::move(callback));
            break;
        case AdModule::Banner:
            isNeedShowBanner = true;
            bannerController.SetAdvertisingPlacement(placement);
            UpdateBannerVisibility(placement, std::move(callback));
            break;
        default:
            CustomDebug::LogErrorFormat("{0} is not implemented!", module);
            break;
    }
}

// Works in both directions: a banner that is already up is hidden as soon as the rules stop
// allowing it.
void BaseAdvertisingManager::UpdateBannerVisibility(const std::string& placement, ResultCallback callback) {
    if (isNeedShowBanner && IsAdModuleByPlacementAvailable(AdModule::Banner, placement)) {
        bannerController.ShowBanner(placement, std::move(callback));
    } else {
        bannerController.HideBanner(nullptr);
    }
}

void BaseAdvertisingManager::TryHideAdByModule(AdModule module, ResultCallback callback) {
    switch (module) {
        case AdModule::Banner:
            // Dropping the wish is what makes this hide last; without it the next visibility
            // update could show the banner again.
            isNeedShowBanner = false;
            bannerController.HideBanner(std::move(callback));
            break;
        case AdModule::RewardedVideo:
            rewardedVideoController.HideRewardedVideo(std::move(callback));
            break;
        case AdModule::Interstitial:
            interstitialController.HideInterstitial(std::move(callback));
            break;
        default:
            CustomDebug::LogErrorFormat("{0} is not implemented!", module);
            break;
    }
}

// Reasons are kept as a list with duplicates, so locking twice with "menu" takes two unlocks with
// "menu". A banner reacts at once, while a full-screen ad already on screen is left to finish.
void BaseAdvertisingManager::LockAd(AdModule adModule, const std::string& reason) {
    lockAdReasons[adModule].push_back(reason);
    if (adModule == AdModule::Banner) UpdateBannerVisibility(bannerController.AdvertisingPlacement(), nullptr);
}

void BaseAdvertisingManager::UnlockAd(AdModule adModule, const std::string& reason) {
    auto& reasons = lockAdReasons[adModule];
    auto found = std::find(reasons.begin(), reasons.end(), reason);
    // Removes one matching entry only; an unknown reason changes nothing.
    if (found != reasons.end()) reasons.erase(found);
    if (adModule == AdModule::Banner) UpdateBannerVisibility(bannerController.AdvertisingPlacement(), nullptr);
}

// False while no such placement exists, and FillPreDefinedPlacements here does not add one.
bool BaseAdvertisingManager::IsCrossPromoInterstitialAvailable() {
    auto spec = adPlacementsController.GetPlacement(AdModule::Interstitial, Placement::DefaultCrossPromoPlacement);
    return spec && spec->IsAvailable();
}

// Registers conditions that are evaluated when a rule is asked, not now, so they follow the
// current locks and loads. In each one the screen and the lock are tested first, which spares the
// services a question when the answer is already no.
void BaseAdvertisingManager::FillPreDefinedAvailabilityParameters() {
    availabilityParametersLib.Add(AdAvailabilityParameter(
        AdModule::Interstitial, Parameter::DefaultParameter,
        [this](const std::string&) {
            const InterstitialController::Info* info = nullptr;
            return !IsFullScreenAdShowing() && !IsLocked(AdModule::Interstitial) &&
                   interstitialController.IsInterstitialAvailable(&info);
        },
        MaxPriority));
    availabilityParametersLib.Add(AdAvailabilityParameter(
        AdModule::Banner, Parameter::DefaultParameter,
        [this](const std::string& placement) {
            const BannerController::Info* info = nullptr;
            return !IsFullScreenAdShowing() && !IsLocked(AdModule::Banner) &&
                   bannerController.IsBannerAvailable(placement, &info);
        },
        MaxPriority));
    availabilityParametersLib.Add(AdAvailabilityParameter(
        AdModule::RewardedVideo, Parameter::DefaultParameter,
        [this](const std::string&) {
            const RewardedVideoController::Info* info = nullptr;
            return !IsFullScreenAdShowing() && !IsLocked(AdModule::RewardedVideo) &&
                   rewardedVideoController.IsRewardedVideoAvailable(&info);
        },
        MaxPriority));
    // Registered under Interstitial, so locking interstitials blocks cross-promo too.
    availabilityParametersLib.Add(AdAvailabilityParameter(
        AdModule::Interstitial, Parameter::DefaultCrossPromoAvailability,
        [this](const std::string& placement) {
            const CrossPromoController::Info* info = nullptr;
            return !IsFullScreenAdShowing() && !IsLocked(AdModule::Interstitial) &&
                   crossPromoController.IsInterstitialAvailable(placement, &info);
        },
        MaxPriority));
}

void BaseAdvertisingManager::AddPlacement(const AdPlacementModel& model) {
    AdPlacementBuilder builder(availabilityParametersLib, adPlacementsController);
    adPlacementsController.AddPlacement(builder.CreatePlacementSpec(model));
}

void BaseAdvertisingManager::FillPreDefinedPlacements() {
    for (AdModule module : {AdModule::Interstitial, AdModule::RewardedVideo, AdModule::Banner}) {
        AddPlacement(AdPlacementModel(module, Placement::DefaultPlacement, {Parameter::DefaultParameter}));
    }
}

// The error is stored before the event is raised, so listeners that read LastAdRequestErrors see
// the outcome of this load, with an empty text after a success. A loaded banner is requested under
// the default placement only after the listeners have run.
void BaseAdvertisingManager::Controller_OnAdRespond(AdModule module, int, AdActionResultType result,
                                                    const std::string& error, const std::string&, const std::string&) {
    bool bannerLoaded = module == AdModule::Banner && result == AdActionResultType::Success;
    if (bannerLoaded) UpdateBannerVisibility(bannerController.AdvertisingPlacement(), nullptr);
    lastAdRequestErrors[module] = result == AdActionResultType::Success ? "" : error;
    onAdRespond.Raise(module, result);
    if (bannerLoaded) TryShowAdByModule(AdModule::Banner, Placement::DefaultPlacement);
}

void BaseAdvertisingManager::Controller_OnAdShow(AdModule module, AdActionResultType result, int, const std::string&,
                                                 const std::string&, const std::string&) {
    onAdShow.Raise(module, result);
}

void BaseAdvertisingManager::Controller_OnAdHide(AdModule module, AdActionResultType result, const std::string&,
                                                 const std::string&) {
    if (module == AdModule::RewardedVideo || module == AdModule::Interstitial) {
        // The banner can return here only if the controller no longer counts as showing, because
        // its rules refuse while a full-screen ad is up.
        UpdateBannerVisibility(bannerController.AdvertisingPlacement(), nullptr);
    }
    onAdHide.Raise(module, result);
}

void BaseAdvertisingManager::Controller_OnAdClick(AdModule module, const std::string&, const std::string&) {
    onAdClick.Raise(module);
}

// Keys each ad service by its concrete runtime type, the same key GetService looks up, so asking
// for a base class or interface finds nothing. Services that are not ad services are ignored.
void BaseAdvertisingManager::AvailableServices_OnCollectionChanged(
    const ServicesInitializer*, const General::ServicesInitialization::AvailableServicesChange& change) {
    auto service = std::dynamic_pointer_cast<IAdvertisingService>(change.service);
    if (!service) return;
    const IAdvertisingService& concrete = *service;
    std::type_index type(typeid(concrete));
    if (change.action == General::ServicesInitialization::AvailableServicesChange::Action::Add) {
        // Two services of one concrete type cannot be held together: the second throws and the
        // first stays.
        if (!availableAdvertisingServices.emplace(type, service).second) throw Core::DuplicateKeyError(type.name());
    } else {
        availableAdvertisingServices.erase(type);
    }
}

}  // namespace Modules::Advertising
