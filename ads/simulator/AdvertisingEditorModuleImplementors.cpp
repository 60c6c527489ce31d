// The simulator modules' loads, shows and closes.
#include "ads/simulator/AdvertisingEditorModuleImplementors.h"

#include "ads/simulator/AdvertisingEditorCanvas.h"
#include "framework/scheduling/Scheduler.h"

namespace Modules::Advertising {

// Simulates ad loads, shows and closes for the three ad kinds. A timed load marks the ad available
// and raises the respond event; a show is passed to the shared canvas, whose callback comes back
// to Shown, which uses the ad up and raises the show event. A close arrives through the canvas's
// static hide event, where each module picks out its own kind, raises its hide event and schedules
// the next load. The subscription and the scheduled loads hold the module's pointer, so the
// destructor has to end both.
template <class Base>
AdvertisingEditorModule<Base>::AdvertisingEditorModule(IAdvertisingService* service,
                                                       Engine::Ref<AdvertisingEditorSettings> settings)
    : Base(service), settings(std::move(settings)) {
    hideToken = AdvertisingEditorCanvas::OnEditorAdHide().Subscribe(
        [this](AdModule module, AdActionResultType result) { OnEditorAdHide(module, result); });
}

template <class Base>
AdvertisingEditorModule<Base>::~AdvertisingEditorModule() {
    AdvertisingEditorCanvas::OnEditorAdHide().Unsubscribe(hideToken);
    // ScheduleLoad passes this as the target, so one call drops all loads still pending. With no
    // scheduler there is nothing to cancel.
    if (auto scheduler = General::Scheduler::InstanceIfExist()) scheduler->UnscheduleAllMethodForTarget(this);
}

template <class Base>
void AdvertisingEditorModule<Base>::ScheduleLoad(int delaySeconds) {
    General::Scheduler::Instance()->CallMethodWithDelay(
        this, General::Abstraction::IScheduler::Callback([this, delaySeconds] {
            // Set before the event, so a listener that asks for availability while handling it
            // already gets true.
            available = true;
            this->Invoke_OnAdRespond(delaySeconds, AdActionResultType::Success, "", "", "");
        }),
        static_cast<float>(delaySeconds), false);
}

// The show event is raised for any result, but only Success clears available; after another result
// the same ad can be shown again without a new load.
template <class Base>
void AdvertisingEditorModule<Base>::Shown(AdActionResultType result, int delay, const std::string& error,
                                          const std::string& adIdentifier) {
    if (result == AdActionResultType::Success) available = false;
    this->Invoke_OnAdShow(result, delay, error, adIdentifier);
}

template <class Base>
void AdvertisingEditorModule<Base>::OnEditorAdHide(AdModule module, AdActionResultType result) {
    // The event is shared by all simulator modules, so closes of other kinds must be dropped here
    // or they would trigger false hide events and reloads.
    if (module != this->Module()) return;
    this->Invoke_OnAdHide(result, "", "adIdentifier");
    ScheduleLoad(ModuleSettings().reloadDelay);
}

// The template's members are defined in this source file, so each base needs an explicit
// instantiation here; a new kind without one fails at link time.
template class AdvertisingEditorModule<BannerModuleImplementor>;
template class AdvertisingEditorModule<InterstitialModuleImplementor>;
template class AdvertisingEditorModule<RewardedVideoModuleImplementor>;

namespace {
// The canvas answers a show at the next frame through this.
template <class Module>
AdvertisingEditorCanvas::ShowCallback ShownBy(Module* module) {
    return [module](AdActionResultType result, int delay, const std::string& error, const std::string& id) {
        module->Shown(result, delay, error, id);
    };
}
}  // namespace

void AdvertisingEditorBannerModuleImplementor::ShowBanner(const std::string& placementName) {
    auto canvas = AdvertisingEditorCanvas::Template().Instance();
    // Without a canvas no show event is raised and the ad stays available.
    if (!canvas) return;
    canvas->ShowBanner(placementName, settings->EditorBannerSettings(), ShownBy(this));
}

// Raises no hide event itself: that event and the reload follow in OnEditorAdHide once the canvas
// reports the close.
void AdvertisingEditorBannerModuleImplementor::HideBanner() {
    if (auto canvas = AdvertisingEditorCanvas::Template().Instance()) {
        canvas->HideAdView(AdModule::Banner, AdActionResultType::Success);
    }
}

void AdvertisingEditorInterstitialModuleImplementor::ShowInterstitial(const std::string& placementName) {
    auto canvas = AdvertisingEditorCanvas::Template().Instance();
    if (!canvas) return;
    // The video timing is shared with rewarded video, while ModuleSettings() supplies this kind's
    // own hot keys.
    canvas->ShowInterstitial(placementName, settings->EditorVideoSettings(), ModuleSettings(), ShownBy(this));
}

void AdvertisingEditorRewardedVideoModuleImplementor::ShowVideo(const std::string& placementName) {
    auto canvas = AdvertisingEditorCanvas::Template().Instance();
    if (!canvas) return;
    canvas->ShowRewardedVideo(placementName, settings->EditorVideoSettings(), ModuleSettings(), ShownBy(this));
}

}  // namespace Modules::Advertising
