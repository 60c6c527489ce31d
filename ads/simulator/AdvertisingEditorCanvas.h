// The simulator's screen: a banner rectangle and a full-screen placeholder with a countdown and a close button;
// the developer closes a placeholder with the button or a configured key and so picks the game's result.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ads/simulator/AdvertisingEditorSettingsTypes.h"
#include "ads/simulator/BannerView.h"
#include "ads/simulator/SimpleTimer.h"
#include "core/events/Event.h"
#include "engine/objects/SceneComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/helpers/ResourceAsset.h"

namespace Modules::Advertising {

// Main thread; made once, at the first show, from the template "AdvertisingEditorCanvas".
class AdvertisingEditorCanvas final : public Engine::SceneComponent {
public:
    static constexpr std::string_view TemplatePath = "AdvertisingEditorCanvas";
    // Arguments of the module's show event: result, delay, error text, ad identifier.
    using ShowCallback = std::function<void(AdActionResultType, int, const std::string&, const std::string&)>;

    static General::ResourceSceneObject<AdvertisingEditorCanvas>& Template();
    // A placeholder closed with a result, a frame after its close; every simulator module hears it.
    static Core::Event<AdModule, AdActionResultType>& OnEditorAdHide();
    static void ResetForTests();

    // Each show answers its callback at the next frame with (Success, 0, "", "adIdentifier").
    void ShowBanner(const std::string& placementName, const CustomBannerSettings& bannerSettings,
                    ShowCallback showCallback);
    void ShowInterstitial(const std::string& placementName, const VideoSettings& videoSettings,
                          const AdModuleSettings& moduleSettings, ShowCallback showCallback);
    void ShowRewardedVideo(const std::string& placementName, const VideoSettings& videoSettings,
                           const AdModuleSettings& moduleSettings, ShowCallback showCallback);
    void HideAdView(AdModule module, AdActionResultType resultStatus);
    bool IsAdModuleShowing(AdModule module) const;

    // Template references.
    Engine::Ref<Engine::UI::Button> closeButton;
    Engine::Ref<BannerView> bannerView;
    Engine::Ref<Engine::GameObject> fullScreenAdView;
    Engine::Ref<Engine::UI::Text> fullScreenAdText;
    Engine::Ref<Engine::UI::Text> timerText;
    Engine::Ref<Engine::UI::Text> placementText;
    Engine::Ref<Engine::GameObject> eventSystemTemplate;
    Engine::Ref<Engine::UI::CanvasScaler> canvasScaler;

    float RemainingTime() const { return timer.RemainingTime(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ShowFullScreen(AdModule module, const std::string& placementName, const VideoSettings& videoSettings,
                        const AdModuleSettings& moduleSettings, ShowCallback showCallback);
    void NextFrame(std::function<void()> step);
    void OnCloseButtonClick();
    void CheckHotKeys();

    SimpleTimer timer;
    SimpleTimer interstitialCloseButtonTimer;
    AdModule currentModule = AdModule::None;
    std::map<AdModule, std::vector<AdCloseStatusHotKey>> moduleHotKeys;
    bool shouldTimersUseUnscaledDeltaTime = false;
    Core::SubscriptionToken closeListener;
};

}  // namespace Modules::Advertising
