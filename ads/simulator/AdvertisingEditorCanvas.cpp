// The simulator screen's shows, closes, countdown and hot keys.
#include "ads/simulator/AdvertisingEditorCanvas.h"

#include <cmath>

#include "core/enums/EnumNames.h"
#include "core/text/Format.h"
#include "engine/input/Input.h"
#include "engine/loop/Screen.h"
#include "engine/loop/Time.h"
#include "engine/resources/Instantiate.h"
#include "engine/ui/events/EventSystem.h"
#include "framework/helpers/CustomDebug.h"
#include "framework/scheduling/Scheduler.h"

namespace Modules::Advertising {

// Imitates ads on a canvas: a show call fills and opens a view, then reports success a frame
// later. Update runs the countdown and checks the hot keys, and a close by button or key goes
// through HideAdView, which hides the view and raises the static OnEditorAdHide a frame later with
// the result. The module shown last is the one that closes and hot keys act on. The views and
// texts are optional references, so a template lacking some of them still reports its shows.
General::ResourceSceneObject<AdvertisingEditorCanvas>& AdvertisingEditorCanvas::Template() {
    static General::ResourceSceneObject<AdvertisingEditorCanvas> holder{std::string(TemplatePath)};
    return holder;
}

Core::Event<AdModule, AdActionResultType>& AdvertisingEditorCanvas::OnEditorAdHide() {
    static Core::Event<AdModule, AdActionResultType> event;
    return event;
}

void AdvertisingEditorCanvas::ResetForTests() {
    OnEditorAdHide().Clear();
    // A new holder replaces the old one, so a test does not reuse a canvas the previous holder
    // kept.
    Template() = General::ResourceSceneObject<AdvertisingEditorCanvas>{std::string(TemplatePath)};
}

void AdvertisingEditorCanvas::Awake() {
    if (fullScreenAdView) fullScreenAdView->SetActive(false);
    if (bannerView) bannerView->gameObject()->SetActive(false);
    // The close button needs an event system to receive clicks; one is created under this canvas
    // only when the scene has none.
    if (!Engine::EventSystems::EventSystem::current() && eventSystemTemplate) {
        Engine::Instantiate(eventSystemTemplate, transform());
    }
    if (canvasScaler) {
        // The reference resolution is the screen size at this moment; a later resize is not
        // followed here.
        canvasScaler->SetReferenceResolution(
            Engine::Vector2(static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height())));
    }
}

void AdvertisingEditorCanvas::OnEnable() {
    // The token is kept so that OnDisable can remove exactly this listener; without that pairing,
    // each enable would add another and one click would close several times.
    if (closeButton) closeListener = closeButton->onClick().AddListener([this] { OnCloseButtonClick(); });
}

void AdvertisingEditorCanvas::OnDisable() {
    if (closeButton) closeButton->onClick().RemoveListener(closeListener);
    closeListener = {};
}

void AdvertisingEditorCanvas::ShowBanner(const std::string& placementName, const CustomBannerSettings& bannerSettings,
                                         ShowCallback showCallback) {
    currentModule = AdModule::Banner;
    moduleHotKeys[AdModule::Banner] = bannerSettings.hotKeys;
    if (bannerView) bannerView->Show(bannerSettings, Core::Format("BANNER: {0}", placementName));
    // Success is reported a frame later, so the caller's show call has returned before its
    // callback runs. The callback is called unchecked and must not be empty.
    NextFrame([showCallback] { showCallback(AdActionResultType::Success, 0, "", "adIdentifier"); });
}

void AdvertisingEditorCanvas::ShowInterstitial(const std::string& placementName, const VideoSettings& videoSettings,
                                               const AdModuleSettings& moduleSettings, ShowCallback showCallback) {
    ShowFullScreen(AdModule::Interstitial, placementName, videoSettings, moduleSettings, std::move(showCallback));
}

void AdvertisingEditorCanvas::ShowRewardedVideo(const std::string& placementName, const VideoSettings& videoSettings,
                                                const AdModuleSettings& moduleSettings, ShowCallback showCallback) {
    ShowFullScreen(AdModule::RewardedVideo, placementName, videoSettings, moduleSettings, std::move(showCallback));
}

// The interstitial's close button waits for its delay; the rewarded video's shows at once, so an early close
// is possible and yields Skip.
void AdvertisingEditorCanvas::ShowFullScreen(AdModule module, const std::string& placementName,
                                             const VideoSettings& videoSettings, const AdModuleSettings& moduleSettings,
                                             ShowCallback showCallback) {
    currentModule = module;
    // Keys are stored per module, but CheckHotKeys reads only those of currentModule, so a
    // full-screen show takes over from a banner's keys.
    moduleHotKeys[module] = moduleSettings.hotKeys;
    bool interstitial = module == AdModule::Interstitial;
    if (closeButton) closeButton->gameObject()->SetActive(!interstitial);
    shouldTimersUseUnscaledDeltaTime = videoSettings.shouldUseUnscaledDeltaTime;
    // This countdown has no completion action: at zero the ad stays open, and only the result of
    // pressing the close button changes from Skip to Success.
    timer.ResetTimer(videoSettings.fullScreenAdDuration, nullptr);
    if (interstitial) {
        // Runs beside the ad's own countdown: with a delay of 2 and a duration of 5 the button
        // appears after 2 seconds, and a click before 5 still yields Skip.
        interstitialCloseButtonTimer.ResetTimer(videoSettings.interstitialCloseButtonDelay, [this] {
            if (closeButton) closeButton->gameObject()->SetActive(true);
        });
    }
    if (fullScreenAdView) fullScreenAdView->SetActive(true);
    if (fullScreenAdText) fullScreenAdText->SetText(Core::EnumName(module));
    if (placementText) placementText->SetText(placementName);
    NextFrame([showCallback] { showCallback(AdActionResultType::Success, 0, "", "adIdentifier"); });
}

void AdvertisingEditorCanvas::Update() {
    // Unscaled time keeps both countdowns running while the game's time scale is zero, as it may
    // be during a full-screen ad.
    float delta = shouldTimersUseUnscaledDeltaTime ? Engine::Time::unscaledDeltaTime() : Engine::Time::deltaTime();
    interstitialCloseButtonTimer.CustomUpdate(delta);
    timer.CustomUpdate(delta);
    // Rounded up, so 4.2 seconds left reads 5, and 0 appears only once the time has run out.
    if (timerText) timerText->SetText(std::to_string(static_cast<int>(std::ceil(timer.RemainingTime()))));
    CheckHotKeys();
}

void AdvertisingEditorCanvas::CheckHotKeys() {
    auto keys = moduleHotKeys.find(currentModule);
    // A key has no effect once its view is hidden, so pressing it again later does not report a
    // second close.
    if (keys == moduleHotKeys.end() || !IsAdModuleShowing(currentModule)) return;
    for (const auto& hotKey : keys->second) {
        if (!Engine::Input::GetKeyDown(hotKey.hotkey)) continue;
        // The button stays without effect until the canvas is enabled again.
        if (closeButton) closeButton->onClick().RemoveListener(closeListener);
        // The result comes from the hot key's own setting and not from the countdown, so either
        // outcome can be tried at any moment.
        HideAdView(currentModule, hotKey.closeResultType);
        timer.ResetTimer(0.0f, nullptr);
    }
}

void AdvertisingEditorCanvas::OnCloseButtonClick() {
    // The remaining time is read before the reset below, which would otherwise make every close
    // look complete. With 2.3 seconds left the result is Skip; at 0 it is Success.
    HideAdView(currentModule, timer.RemainingTime() <= 0.0f ? AdActionResultType::Success : AdActionResultType::Skip);
    timer.ResetTimer(0.0f, nullptr);
}

void AdvertisingEditorCanvas::HideAdView(AdModule module, AdActionResultType resultStatus) {
    switch (module) {
        case AdModule::RewardedVideo:
        case AdModule::Interstitial:
            if (fullScreenAdView) fullScreenAdView->SetActive(false);
            break;
        case AdModule::Banner:
            if (bannerView) bannerView->Hide();
            break;
        default:
            General::CustomDebug::LogError("Try to hide advertising with unknown type!");
            // Returns before the event is scheduled, so an unknown module reports no close to the
            // subscribers.
            return;
    }
    // Module and result are captured by value because a new show may change currentModule before
    // the step runs.
    NextFrame([module, resultStatus] { OnEditorAdHide().Raise(module, resultStatus); });
}

bool AdvertisingEditorCanvas::IsAdModuleShowing(AdModule module) const {
    switch (module) {
        case AdModule::RewardedVideo:
        case AdModule::Interstitial:
            return fullScreenAdView && fullScreenAdView->activeSelf();
        case AdModule::Banner:
            return bannerView && bannerView->IsShowing();
        default:
            General::CustomDebug::LogErrorFormat("Unknown ad type {0}", Core::EnumName(module));
            return false;
    }
}

// Queues the step on the engine thread through the scheduler, so show and hide reports arrive
// after the call that caused them, in the same way as for a real ad's delayed answer.
void AdvertisingEditorCanvas::NextFrame(std::function<void()> step) {
    General::Scheduler::Instance()->CallMethodFromEngineThread(
        this, General::Abstraction::IScheduler::Callback([step = std::move(step)] { step(); }));
}

}  // namespace Modules::Advertising
