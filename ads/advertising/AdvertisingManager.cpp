// The manager's start, its interstitial paths, the rules that read the records, the background and idle
// offers, and the controller events that mute the game and restart the interstitial delay.
#include "ads/advertising/AdvertisingManager.h"

#include <limits>
#include <map>

#include "ads/advertising/AdAvailabilityParameterType.h"
#include "ads/advertising/AdPlacementType.h"
#include "ads/advertising/IAbTestRewardSettingsData.h"
#include "ads/advertising/IAdvertisingManagerSettings.h"
#include "ads/advertising/InactivityTimer.h"
#include "core/errors/DuplicateKeyError.h"
#include "core/errors/Exception.h"
#include "engine/loop/Debug.h"
#include "framework/helpers/EventDispatcher.h"
#include "framework/ioc/Services.h"
#include "framework/scheduling/Scheduler.h"
#include "framework/scheduling/XUApplicationStateRegister.h"

namespace Modules::Advertising {

using General::CustomDebug;
namespace Parameter = AdAvailabilityParameterType;
namespace Placement = AdPlacementType;

namespace {
// Two cross-promotion rules take priorities just above this value, which puts them next to each
// other at the very bottom of the int range, apart from ordinary priorities.
constexpr int MinPriority = std::numeric_limits<int>::min();
constexpr const char* SoundReason = "AdvertisingManager";

// Muting and unmuting carry the same reason, so a receiver can pair the two requests.
void PublishSoundState(bool isMuted) {
    General::Ioc::EventDispatcher::Dispatch(
        std::make_shared<General::Ioc::ChangeSoundStateEvent>(isMuted, SoundReason));
}
}  // namespace

AdvertisingManager::AdvertisingManager() = default;

// The handlers registered outside this object capture this and have to be withdrawn by hand. Each
// step is conditional, because a manager that was never initialized, or never given an inactivity
// timer, has nothing to withdraw.
AdvertisingManager::~AdvertisingManager() {
    if (backgroundToken)
        General::XUApplicationStateRegister::OnApplicationEnteredBackground().Unsubscribe(backgroundToken);
    // A background offer may still be waiting in the scheduler; left there, it would run on a
    // destroyed manager.
    if (backgroundScheduler) backgroundScheduler->UnscheduleAllMethodForTarget(this);
    if (subscribedToInactivity) {
        if (auto timer = InactivityTimer::InstanceIfExist())
            timer->OnUpdateInactivityTimer.Unsubscribe(inactivityToken);
    }
}

std::shared_ptr<General::Abstraction::IAdvertisingManager> AdvertisingManager::Instance() {
    // The locator's getter already caches only a present answer, and its test reset empties that cache too.
    return General::Services::AdvertisingManager();
}

// Reads the settings, registers a one-time listener for the outcome, then starts the manager
// unless a start was already requested. A repeated call during start-up therefore still has its
// callbacks answered, but does not initialize anything a second time.
void AdvertisingManager::InitializeService(std::shared_ptr<General::Ioc::IServiceContainer> container,
                                           CompleteCallback onCompleteCallback, ErrorCallback onErrorCallback) {
    auto settings = container->ResolveRequired<General::Abstraction::IAdvertisingManagerSettings>();
    auto abTestData = settings->AbTestData();
    // Without any record the start fails at once, before a listener is added or the request flag
    // is set, so a later call can try again.
    if (abTestData.empty()) {
        if (onErrorCallback) onErrorCallback(this, InitializationStatus::Failed);
        return;
    }
    // The listener needs its own token, which exists only once Subscribe has returned. Sharing the
    // token lets the lambda see the value assigned afterwards; a plain copy would hold the empty
    // token.
    auto token = std::make_shared<Core::SubscriptionToken>();
    *token = OnInitialized.Subscribe([this, token, onCompleteCallback, onErrorCallback](InitializationStatus status) {
        OnInitialized.Unsubscribe(*token);
        // None counts as completed, just like Success. Any status other than these two and Failed
        // reaches neither callback.
        if (status == InitializationStatus::None || status == InitializationStatus::Success) {
            if (onCompleteCallback) onCompleteCallback();
        } else if (status == InitializationStatus::Failed) {
            if (onErrorCallback) onErrorCallback(this, InitializationStatus::Failed);
        }
    });
    if (initializeRequested) {
        Engine::Debug::LogWarning(
            "AdvertisingManager::InitializeService: For \"AdvertisingManager\" already requested initialize!");
        return;
    }
    // Set before the work begins, so a call made from within Initialize takes the early return
    // above.
    initializeRequested = true;
    Initialize(settings->AdServices(), settings->AdvertisingInfo(), std::move(abTestData),
               settings->AdAvailabilityParameters(), settings->AdvertisingPlacements());
}

// The order matters: records are sorted first because the rules and placements depend on which
// ones exist, controllers subscribe next, then rules and the placements that name them are added,
// and the services start last.
void AdvertisingManager::Initialize(std::vector<std::shared_ptr<IAdvertisingService>> adServices,
                                    std::shared_ptr<IAdvertisingNecessaryInfo> advertisingInfo,
                                    std::vector<std::shared_ptr<IAdvertisingAbTestData>> abTestData,
                                    std::vector<AdAvailabilityParameter> adAvailabilityParameters,
                                    std::vector<AdPlacementModel> advertisingPlacements) {
    backgroundToken = General::XUApplicationStateRegister::OnApplicationEnteredBackground().Subscribe(
        [this](bool enteredBackground) { OnApplicationEnteredBackground(enteredBackground); });

    advertisingNecessaryInfo = std::move(advertisingInfo);
    // The info object is optional at this point. Without it the banner does not react to level or
    // data changes, and a rule that needs it throws when it is evaluated.
    if (advertisingNecessaryInfo) {
        infoSubscriptions.push_back(advertisingNecessaryInfo->OnPersonalDataDeletingDetect().SubscribeScoped(
            [this] { TryHideAdByModule(AdModule::Banner); }));
        // A new level can lift the player past the banner's minimum, so the banner is offered
        // again on each update. The level passed in is ignored because the rules read the current
        // one themselves.
        infoSubscriptions.push_back(advertisingNecessaryInfo->OnPlayerLevelUpdate().SubscribeScoped(
            [this](int) { TryShowAdByModule(AdModule::Banner, Placement::DefaultPlacement); }));
    }
    // Has to run before the two fill methods, which test the sorted records to decide which rules
    // and placements to create.
    SortAbTestData(abTestData);

    std::vector<std::shared_ptr<IAdvertisingService>> supported;
    for (const auto& service : adServices) {
        // Null entries are dropped together with services that do not support the current
        // platform.
        if (service && service->IsSupportedByCurrentPlatform()) supported.push_back(service);
    }
    // The controllers learn of a started service only through its event. Were the services started
    // first, one that finished immediately would never enter any controller's list.
    interstitialController.Initialize(supported, &analyticsTracker);
    bannerController.Initialize(supported, &analyticsTracker);
    rewardedVideoController.Initialize(supported, &analyticsTracker);
    crossPromoController.Initialize(supported, &analyticsTracker);

    FillPreDefinedAvailabilityParameters();
    // Rules supplied by the settings are added after the predefined ones and before the supplied
    // placements, which may refer to them by name.
    availabilityParametersLib.Add(adAvailabilityParameters);
    FillPreDefinedPlacements();
    for (const auto& placement : advertisingPlacements) AddPlacement(placement);

    // The iterator pair converts each service pointer to the base interface that the initializer
    // accepts. Nothing may be wired after this point that a fast-starting service would need.
    ServicesInitializer::Initialize(std::vector<std::shared_ptr<General::ServicesInitialization::IInitializable>>(
        supported.begin(), supported.end()));
}

// Picks the records out by the interfaces they implement. The tests are independent, not a chain
// of alternatives, because one object may implement several. When two records share an interface
// the later one wins, except for reward settings, which are merged.
void AdvertisingManager::SortAbTestData(const std::vector<std::shared_ptr<IAdvertisingAbTestData>>& abTestData) {
    std::map<std::string, AbTestRvSettings> rewards;
    for (const auto& record : abTestData) {
        if (auto typed = std::dynamic_pointer_cast<IInterstitialForGameStateAbTestData>(record)) {
            interstitialForGameStateAbTestData = typed;
        }
        if (auto typed = std::dynamic_pointer_cast<IInterstitialForPlacementsAbTestData>(record)) {
            interstitialForPlacementsAbTestData = typed;
        }
        if (auto typed = std::dynamic_pointer_cast<IInGameAdvertisingAbTestData>(record)) {
            inGameAdvertisingAbTestData = typed;
        }
        if (auto typed = std::dynamic_pointer_cast<ICrossPromoAdvertisingAbTestData>(record)) {
            crossPromoAdvertisingAbTestData = typed;
        }
        if (auto typed = std::dynamic_pointer_cast<IAbTestRewardSettingsData>(record)) {
            for (const auto& placement : typed->GetRewardsSettings()) {
                // emplace does not overwrite, so a placement name that occurs twice, within one
                // record or across two, is detected here and stops the start instead of silently
                // choosing one schedule.
                if (!rewards.emplace(placement.PlacementName, placement.RvSettings).second) {
                    throw Core::DuplicateKeyError(placement.PlacementName);
                }
            }
        }
    }
    // Replaces the whole controller, even when no reward record was found. The map is then empty,
    // and every placement lookup ends in an ArgumentException.
    adsRewardedVideoPlacementsController = AdsRewardedVideoPlacementsController(std::move(rewards));
}

// A missing record is not noticed during start-up: the exception comes when a rule or a show
// request first reads it.
IInGameAdvertisingAbTestData& AdvertisingManager::InGameAdvertisingAbTestData() const {
    if (!inGameAdvertisingAbTestData) {
        throw Core::NotImplementedException("Empty value for inGameAdvertisingAbTestData.");
    }
    return *inGameAdvertisingAbTestData;
}

IAdvertisingNecessaryInfo& AdvertisingManager::AdvertisingNecessaryInfo() const {
    if (!advertisingNecessaryInfo) {
        throw Core::NotImplementedException(
            "Empty value for advertisingNecessaryInfo. You should call Initialize before use them.");
    }
    return *advertisingNecessaryInfo;
}

// Throws like the getters above, so code that can do without cross-promotion tests the field
// itself, as the CrossPromoAbTestDataExist rule does.
ICrossPromoAdvertisingAbTestData& AdvertisingManager::CrossPromoAdvertisingAbTestData() const {
    if (!crossPromoAdvertisingAbTestData) throw Core::NotImplementedException("Empty value for advertisingAbTestData.");
    return *crossPromoAdvertisingAbTestData;
}

int AdvertisingManager::CurrentLevel() const { return AdvertisingNecessaryInfo().CurrentPlayerLevel(); }

// Measured from the moment the last interstitial or rewarded video was hidden, as set in
// Controller_OnAdHide. Banners do not affect it.
double AdvertisingManager::SecondsSinceLastFullScreenAd() const {
    return (Core::DateTime::Now() - lastInterstitialShowDateTime).TotalSeconds();
}

// Without a timer the player counts as active, so the inactivity rule fails for any positive
// delay.
float AdvertisingManager::InactivityTime() const {
    auto timer = InactivityTimer::InstanceIfExist();
    return timer ? timer->InactivityTime() : 0.0f;
}

// Registers the named conditions that placements refer to. The lambdas only capture this or a
// record here; levels, times and remote values are read when a placement is checked, so a missing
// record does not fail the registration itself.
void AdvertisingManager::FillPreDefinedAvailabilityParameters() {
    BaseAdvertisingManager::FillPreDefinedAvailabilityParameters();
    auto& lib = availabilityParametersLib;
    // One condition shared by rewarded videos, banners and interstitials; it ignores the placement
    // name.
    auto personalDataNotDeleted = [this](const std::string&) {
        return !AdvertisingNecessaryInfo().IsPersonalDataDeleted();
    };
    lib.Add(
        AdAvailabilityParameter(AdModule::RewardedVideo, Parameter::PersonalDataNotDeleted, personalDataNotDeleted));
    lib.Add(AdAvailabilityParameter(AdModule::Banner, Parameter::PersonalDataNotDeleted, personalDataNotDeleted));
    lib.Add(AdAvailabilityParameter(AdModule::Banner, Parameter::MinLevelForBannerShowing, [this](const std::string&) {
        // The comparison is strict: with a minimum of 5 the banner first passes at level 6. The
        // interstitial level rule works the same way.
        return InGameAdvertisingAbTestData().MinLevelForBannerShowing() < CurrentLevel();
    }));
    lib.Add(AdAvailabilityParameter(
        AdModule::Interstitial, Parameter::CrossPromoAbTestDataExist,
        [this](const std::string&) { return crossPromoAdvertisingAbTestData != nullptr; }, MinPriority + 2));
    lib.Add(AdAvailabilityParameter(
        AdModule::Interstitial, Parameter::UpdateCrossPromoDailyData,
        [this](const std::string&) {
            // This rule never blocks; it is there for its side effect, keeping the daily counter
            // current for the daily limit rule. The update therefore runs on availability checks
            // too, even when no ad is shown afterwards.
            crossPromoController.UpdateInterstitialDailyData();
            return true;
        },
        MinPriority + 1));
    lib.Add(AdAvailabilityParameter(AdModule::Interstitial, Parameter::CrossPromoPresentationOffset,
                                    [this](const std::string&) {
                                        const auto& record = CrossPromoAdvertisingAbTestData();
                                        // n is the distance of the coming interstitial from the
                                        // first one meant for cross-promotion. With a first number
                                        // of 3 and an offset of 2, two shown give n = 0 and pass,
                                        // three give 1 and fail, four give 2 and pass: the third,
                                        // fifth and seventh qualify.
                                        int n = interstitialTimesShown + 1 - record.XPromoFirstInterstitialShowNumber();
                                        if (n < 0) return false;
                                        int offset = record.XPromoIntersititalPresentationOffset();
                                        // Zero means just once, at the first number, and must be
                                        // handled before the remainder below, where it would
                                        // divide by zero. An offset of -1 admits every
                                        // interstitial from the first number on.
                                        if (offset == 0) return n == 0;
                                        if (offset == -1) return true;
                                        return n % offset == 0;
                                    }));
    lib.Add(
        AdAvailabilityParameter(AdModule::Interstitial, Parameter::CrossPromoDailyLimit, [this](const std::string&) {
            // Strictly below the limit: a maximum of 3 passes while 0, 1 or 2 were shown, and a
            // maximum of 0 blocks cross-promotion interstitials altogether.
            return crossPromoController.CountInterstitialShownPerDay() <
                   CrossPromoAdvertisingAbTestData().XPromoInterstitialMaxPerDay();
        }));
    lib.Add(AdAvailabilityParameter(AdModule::Interstitial, Parameter::PersonalDataNotDeleted, personalDataNotDeleted));
    lib.Add(AdAvailabilityParameter(
        AdModule::Interstitial, Parameter::DelayBetweenInterstitials, [this](const std::string&) {
            // Inclusive: with a delay of 60, an interstitial is allowed from exactly 60 seconds
            // after the last hide.
            return SecondsSinceLastFullScreenAd() >= InGameAdvertisingAbTestData().DelayBetweenInterstitials();
        }));
    lib.Add(AdAvailabilityParameter(
        AdModule::Interstitial, Parameter::MinLevelForIntestitialShowing, [this](const std::string&) {
            return InGameAdvertisingAbTestData().MinLevelForInterstitialShowing() < CurrentLevel();
        }));
    // Switch rules read the live record each time, so a new remote value applies at the next request.
    auto addSwitch = [&lib](const char* name, auto record, auto read) {
        // The lambda holds its own shared pointer, so the record outlives a later change of the
        // manager's field. The getter arrives as a member pointer, which lets one helper serve
        // both record types.
        lib.Add(AdAvailabilityParameter(AdModule::Interstitial, name,
                                        [record, read](const std::string&) { return ((*record).*read)(); }));
    };
    // Without this record the five switches are not registered at all. FillPreDefinedPlacements
    // makes the same test, so no predefined placement names a rule that does not exist; keep the
    // two tests in step.
    if (auto record = interstitialForPlacementsAbTestData) {
        using R = IInterstitialForPlacementsAbTestData;
        addSwitch(Parameter::GalleryOpenInterstitialAvailable, record, &R::IsNeedShowGalleryOpenInterstitials);
        addSwitch(Parameter::GalleryCloseInterstitialAvailable, record, &R::IsNeedShowGalleryCloseInterstitials);
        addSwitch(Parameter::SettingsOpenInterstitialAvailable, record, &R::IsNeedShowSettingsOpenInterstitials);
        addSwitch(Parameter::SettingsCloseInterstitialAvailable, record, &R::IsNeedShowSettingsCloseInterstitials);
        addSwitch(Parameter::NineChestInterstitialAvailable, record, &R::IsNeedShow9ChestInterstitial);
    } else {
        CustomDebug::LogWarning("Optional Interstitial Necessity Ab Test Data For Placements is not initialized.");
    }
    // Paired in the same way with the game-state placements in FillPreDefinedPlacements.
    if (auto record = interstitialForGameStateAbTestData) {
        using R = IInterstitialForGameStateAbTestData;
        addSwitch(Parameter::AfterBackgroundInterstitialAvailable, record, &R::IsNeedShowInterstitialAfterBackground);
        addSwitch(Parameter::BeforeResultInterstitialAvailable, record, &R::IsNeedShowInterstitialBeforeResult);
        addSwitch(Parameter::AfterResultInterstitialAvailable, record, &R::IsNeedShowInterstitialAfterResult);
        addSwitch(Parameter::InGameRestartInterstitialAvailable, record, &R::IsNeedShowInGameRestartInterstitial);
        addSwitch(Parameter::InterstitialBetweenLevelSegmentsAvailable, record, &R::IsNeedShowInterstitialAfterSegment);
    } else {
        CustomDebug::LogWarning("Optional Interstitial Necessity Ab Test Data For Game State is not initialized.");
    }
    // The two inactivity rules are registered unconditionally, because they read the in-game
    // record and not one of the optional ones.
    lib.Add(AdAvailabilityParameter(
        AdModule::Interstitial, Parameter::InactivityInterstitialAvailable,
        [this](const std::string&) { return InGameAdvertisingAbTestData().IsNeedShowInactivityInterstitial(); }));
    lib.Add(AdAvailabilityParameter(
        AdModule::Interstitial, Parameter::DelayBetweenInactivityInterstitials, [this](const std::string&) {
            // Compares idle time, not the time since the last ad; the delay between interstitials
            // is a separate rule on the parent placement.
            return InactivityTime() >= InGameAdvertisingAbTestData().DelayBetweenInactivityInterstitials();
        }));
}

// Builds the placements from the rules registered before. Parents are added ahead of the children
// that name them, and a child lists only the conditions it adds.
void AdvertisingManager::FillPreDefinedPlacements() {
    BaseAdvertisingManager::FillPreDefinedPlacements();
    const AdModule interstitial = AdModule::Interstitial;
    AddPlacement(AdPlacementModel(
        AdModule::Banner, Placement::DefaultPlacement,
        {Parameter::PersonalDataNotDeleted, Parameter::MinLevelForBannerShowing, Parameter::DefaultParameter}));
    AddPlacement(AdPlacementModel(AdModule::RewardedVideo, Placement::DefaultPlacement,
                                  {Parameter::PersonalDataNotDeleted, Parameter::DefaultParameter}));
    // The cross-promotion placement lists its own counters and limits, and neither the
    // interstitial delay nor the minimum level is among them.
    AddPlacement(AdPlacementModel(interstitial, Placement::DefaultCrossPromoPlacement,
                                  {Parameter::CrossPromoAbTestDataExist, Parameter::UpdateCrossPromoDailyData,
                                   Parameter::CrossPromoPresentationOffset, Parameter::CrossPromoDailyLimit,
                                   Parameter::DefaultCrossPromoAvailability}));
    AddPlacement(AdPlacementModel(interstitial, Placement::DefaultPlacementWithoutTimeAndMinLevelLimit,
                                  {Parameter::PersonalDataNotDeleted}, [this](const std::string& placement) {
                                      // When a cross-promotion interstitial can be shown, the
                                      // placement passes without asking the default rule.
                                      // Otherwise that rule decides, looked up by name at the time
                                      // of the check.
                                      if (IsCrossPromoInterstitialAvailable()) return true;
                                      return availabilityParametersLib
                                          .GetAdAvailabilityParameter(AdModule::Interstitial,
                                                                      Parameter::DefaultParameter)
                                          ->IsAvailable(placement);
                                  }));
    // Adds the time and level limits to the parent above. Most children below hang on this
    // placement, so a change to its rules affects them too.
    AddPlacement(AdPlacementModel(interstitial, Placement::DefaultPlacement,
                                  Placement::DefaultPlacementWithoutTimeAndMinLevelLimit,
                                  {Parameter::DelayBetweenInterstitials, Parameter::MinLevelForIntestitialShowing}));
    auto child = [&](const char* name, const char* parent, const char* rule) {
        AddPlacement(AdPlacementModel(interstitial, name, parent, {rule}));
    };
    if (interstitialForPlacementsAbTestData) {
        // Nine chests hangs on the parent without limits, so its placement names neither the delay
        // nor the minimum level. The delay is still compared in TryShowAdByModule when the request
        // takes the network path.
        child(Placement::NineChests, Placement::DefaultPlacementWithoutTimeAndMinLevelLimit,
              Parameter::NineChestInterstitialAvailable);
        child(Placement::GalleryOpen, Placement::DefaultPlacement, Parameter::GalleryOpenInterstitialAvailable);
        child(Placement::GalleryClose, Placement::DefaultPlacement, Parameter::GalleryCloseInterstitialAvailable);
        child(Placement::SettingsOpen, Placement::DefaultPlacement, Parameter::SettingsOpenInterstitialAvailable);
        child(Placement::SettingsClose, Placement::DefaultPlacement, Parameter::SettingsCloseInterstitialAvailable);
    }
    if (interstitialForGameStateAbTestData) {
        child(Placement::Background, Placement::DefaultPlacement, Parameter::AfterBackgroundInterstitialAvailable);
        child(Placement::InGameRestart, Placement::DefaultPlacement, Parameter::InGameRestartInterstitialAvailable);
        child(Placement::BeforeResult, Placement::DefaultPlacement, Parameter::BeforeResultInterstitialAvailable);
        child(Placement::AfterResult, Placement::DefaultPlacement, Parameter::AfterResultInterstitialAvailable);
        child(Placement::NextLevelSegment, Placement::DefaultPlacement,
              Parameter::InterstitialBetweenLevelSegmentsAvailable);
    }
    // Both conditions come on top of the default placement: the remote switch must be on and the
    // player idle for long enough. It is added regardless of the optional records, like its rules.
    AddPlacement(
        AdPlacementModel(interstitial, Placement::Inactivity, Placement::DefaultPlacement,
                         {Parameter::InactivityInterstitialAvailable, Parameter::DelayBetweenInactivityInterstitials}));
}

// Interstitials get a routing step of their own; other kinds go straight to the base class. A
// cross-promotion interstitial is preferred, and the network path is tried only when none is
// available and the delay has passed.
void AdvertisingManager::TryShowAdByModule(AdModule module, const std::string& placement, ResultCallback callback) {
    if (module != AdModule::Interstitial) {
        BaseAdvertisingManager::TryShowAdByModule(module, placement, std::move(callback));
        return;
    }
    // The cross-promotion path closes the network path for this request either way.
    if (IsCrossPromoInterstitialAvailable()) {
        // Available cross-promotion does not override the placement: its own switch and limits
        // still have to pass, or the caller gets NotAvailable.
        if (IsAdModuleByPlacementAvailable(AdModule::Interstitial, placement)) {
            // The banner is taken down before the full-screen ad starts. Nobody waits for the
            // result of hiding it, hence the null callback.
            bannerController.HideBanner(nullptr);
            crossPromoController.ShowInterstitial(placement, std::move(callback));
        } else if (callback) {
            callback(AdActionResultType::NotAvailable);
        }
        return;
    }
    // Applied to every network interstitial, including placements whose own rules name no delay. A
    // request that comes too early is answered NotAvailable without reaching the base class.
    if (SecondsSinceLastFullScreenAd() >= InGameAdvertisingAbTestData().DelayBetweenInterstitials()) {
        BaseAdvertisingManager::TryShowAdByModule(module, placement, std::move(callback));
        return;
    }
    if (callback) callback(AdActionResultType::NotAvailable);
}

// Uses the player's current level, so it throws when the necessary info is absent, as well as for
// an unknown placement or a level of 0 or less.
RewardedVideoPlacementSettings AdvertisingManager::GetPlacementSettings(const std::string& placement) {
    return adsRewardedVideoPlacementsController.GetPlacementSettings(placement, CurrentLevel());
}

void AdvertisingManager::Controller_OnAdShow(AdModule module, AdActionResultType result, int delay,
                                             const std::string& error, const std::string& adIdentifier,
                                             const std::string& placement) {
    BaseAdvertisingManager::Controller_OnAdShow(module, result, delay, error, adIdentifier, placement);
    // A failed show must neither count nor mute: the counter would shift the cross-promotion
    // rhythm, and without a hide event nothing would turn the sound back on.
    if (result != AdActionResultType::Success) return;
    // Feeds the presentation offset rule, which works out the number of the next interstitial from
    // this count.
    if (module == AdModule::Interstitial) ++interstitialTimesShown;
    if (module == AdModule::Interstitial || module == AdModule::RewardedVideo) PublishSoundState(true);
}

void AdvertisingManager::Controller_OnAdHide(AdModule module, AdActionResultType result, const std::string& error,
                                             const std::string& adIdentifier) {
    BaseAdvertisingManager::Controller_OnAdHide(module, result, error, adIdentifier);
    // Banners neither restart the delay nor change the sound.
    if (module != AdModule::Interstitial && module != AdModule::RewardedVideo) return;
    // The delay starts when the ad closes, so the time spent watching it does not count. A
    // rewarded video restarts it too: with a delay of 60, one closed at second 100 holds
    // interstitials back until second 160.
    lastInterstitialShowDateTime = Core::DateTime::Now();
    // Sent whatever the result, so an ad that closes with an error also gives the sound back.
    PublishSoundState(false);
}

void AdvertisingManager::OnApplicationEnteredBackground(bool enteredBackground) {
    // The event fires in both directions; the offer is made on the return to the foreground.
    if (enteredBackground) return;
    // The scheduler is kept in a member so that the destructor can cancel the call on the same
    // instance.
    if (!backgroundScheduler) backgroundScheduler = General::Scheduler::Instance();
    // The offer is handed to the scheduler with zero delay instead of being made inside the state
    // event, and is registered under this object so that it can be withdrawn.
    backgroundScheduler->CallMethodWithDelay(this, General::Abstraction::IScheduler::Callback([this] {
                                                 TryShowAdByModule(AdModule::Interstitial, Placement::Background);
                                             }),
                                             0.0f, true);
}

// May be called again: the new condition replaces the old one and the handler is still subscribed
// just once. If no timer can be obtained, nothing changes.
void AdvertisingManager::CreateInactivityTimer(std::function<bool()> checkCondition) {
    auto timer = InactivityTimer::Instance();
    if (!timer) return;
    // Without this step a second call would leave two handlers, and each timer update would offer
    // the ad twice.
    if (subscribedToInactivity) timer->OnUpdateInactivityTimer.Unsubscribe(inactivityToken);
    inactivityToken = timer->OnUpdateInactivityTimer.Subscribe([this] { InactivityTimer_OnUpdateInactivityTimer(); });
    subscribedToInactivity = true;
    timer->UpdateTimerCondition = std::move(checkCondition);
}

void AdvertisingManager::InactivityTimer_OnUpdateInactivityTimer() {
    // Checked first because the callback below resets the idle time on any answer. Without the
    // check, an update at 5 idle seconds with a delay of 30 would be answered NotAvailable and
    // reset the timer, so the delay would never be reached.
    if (!IsAdModuleByPlacementAvailable(AdModule::Interstitial, Placement::Inactivity)) return;
    TryShowAdByModule(AdModule::Interstitial, Placement::Inactivity, [](AdActionResultType) {
        // The reset ignores the result, so after a failed show the player must also be idle for
        // the full delay before the next offer. The timer is looked up anew because the answer can
        // come much later, when it may no longer exist.
        if (auto timer = InactivityTimer::InstanceIfExist()) timer->ResetInactivityTimer();
    });
}

}  // namespace Modules::Advertising
