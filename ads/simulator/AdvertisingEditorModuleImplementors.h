// The simulator's three placeholder modules: loads are timed callbacks, shows go to the simulator screen, and the
// close the developer picks comes back through the screen's hide event.
#pragma once

#include <string>

#include "ads/advertising/AdModuleImplementors.h"
#include "ads/simulator/AdvertisingEditorSettings.h"
#include "core/events/Event.h"

namespace Modules::Advertising {

class IAdsInitializer {
public:
    virtual ~IAdsInitializer() = default;
    // Schedules the first simulated load.
    virtual void Initialize() = 0;
};

// The shared part: the settings, the simulated loads and the hide event of its own kind. Main thread.
template <class Base>
class AdvertisingEditorModule : public Base, public IAdsInitializer {
public:
    AdvertisingEditorModule(IAdvertisingService* service, Engine::Ref<AdvertisingEditorSettings> settings);
    ~AdvertisingEditorModule() override;

    void Initialize() override { ScheduleLoad(ModuleSettings().firstLoadDelay); }
    // The canvas's answer to a show: Success consumes the ad and raises the show event.
    void Shown(AdActionResultType result, int delay, const std::string& error, const std::string& adIdentifier);

protected:
    virtual const AdModuleSettings& ModuleSettings() const = 0;
    void ScheduleLoad(int delaySeconds);

    Engine::Ref<AdvertisingEditorSettings> settings;
    bool available = false;

private:
    void OnEditorAdHide(AdModule module, AdActionResultType result);
    Core::SubscriptionToken hideToken;
};

class AdvertisingEditorBannerModuleImplementor final : public AdvertisingEditorModule<BannerModuleImplementor> {
public:
    using AdvertisingEditorModule::AdvertisingEditorModule;
    bool IsBannerAvailable() const override { return available; }
    void ShowBanner(const std::string& placementName) override;
    void HideBanner() override;

protected:
    const AdModuleSettings& ModuleSettings() const override { return settings->EditorBannerSettings(); }
};

class AdvertisingEditorInterstitialModuleImplementor final
    : public AdvertisingEditorModule<InterstitialModuleImplementor> {
public:
    using AdvertisingEditorModule::AdvertisingEditorModule;
    bool IsInterstitialAvailable() const override { return available; }
    void ShowInterstitial(const std::string& placementName) override;

protected:
    const AdModuleSettings& ModuleSettings() const override { return settings->EditorInterstitialModuleSettings(); }
};

class AdvertisingEditorRewardedVideoModuleImplementor final
    : public AdvertisingEditorModule<RewardedVideoModuleImplementor> {
public:
    using AdvertisingEditorModule::AdvertisingEditorModule;
    bool IsVideoAvailable() const override { return available; }
    void ShowVideo(const std::string& placementName) override;

protected:
    const AdModuleSettings& ModuleSettings() const override { return settings->EditorRewardedVideoModuleSettings(); }
};

}  // namespace Modules::Advertising
