// The cross-promotion video window embedded in a game screen: when it becomes active and may show, it takes the
// next ready video of the in-game video source, plays it, opens the store on a tap, and reports each impression
// to the source when it closes the ad (also when it becomes inactive).
#pragma once

#include <memory>
#include <string>

#include "ads/crosspromo/AdImpressionResult.h"
#include "ads/crosspromo/InGameVideoViewStatus.h"
#include "ads/crosspromo/abtest/Placement.h"
#include "ads/crosspromo/sources/InGameVideoAdSource.h"
#include "ads/crosspromo/ui/AdVideoPlayer.h"
#include "core/tasks/CancellationToken.h"
#include "core/tasks/Task.h"
#include "engine/objects/SceneComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace CrossPromo {

class InGameVideoViewController : public Engine::SceneComponent {
public:
    static constexpr float WatchedProgress = 0.8f;  // strictly above counts as watched
    static constexpr int SourcePollMilliseconds = 100;
    static constexpr int ContentPollMilliseconds = 250;
    static constexpr int NextAdDelayMilliseconds = 100;

    // The window's parts; a window given only its place builds them when it first wakes.
    Engine::Ref<Engine::GameObject> preloader;
    Engine::Ref<Engine::RectTransform> view, header, content, footer, playButtonTransform;
    Engine::Ref<AdVideoPlayer> videoPlayer;
    Engine::Ref<Engine::UI::Image> background, headerBack, footerBack, buttonImage;
    Engine::Ref<Engine::UI::Text> title, appNameText, playButtonText;
    Engine::Ref<Engine::UI::Button> button, playButton;
    Placement placement = Placement::MainMenu;

    InGameVideoViewStatus Status() const { return status; }
    bool IsVisible() const { return isVisible; }
    bool IsClicked() const { return isClicked; }

    // Posted to the main thread, raised only while the window lives.
    Core::Event<InGameVideoViewController&, bool> OnVisibilityChanged;
    Core::Event<InGameVideoViewController&> AdReady;
    Core::Event<InGameVideoViewController&> AdStarted;
    Core::Event<InGameVideoViewController&> AdClicked;
    Core::Event<InGameVideoViewController&, AdImpressionResult> AdClosed;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool MayShow() const;
    void ShowAndPlay();
    void Play();
    void PrepareAd(int delayMilliseconds);
    Core::Task<void> PrepareAdAsync(int delayMilliseconds, Core::CancellationToken token);
    void OnPrepareCompleted();
    void OnVideoError();
    void OnStoreTap();
    void SetVisible(bool visible);
    void CloseAd(bool destroying);
    void ApplyLayout();
    void BuildParts();
    template <class... Args>
    void Post(Core::Event<InGameVideoViewController&, Args...>& event, Args... args);

    std::shared_ptr<Sources::InGameVideoAdSource> adSource;
    std::shared_ptr<Sources::InGameVideoAdContent> adContent;
    InGameVideoViewStatus status = InGameVideoViewStatus::NoAdAvailable;
    bool isClicked = false;
    bool isPlayInvoked = false;
    bool isVisible = true;
    Core::Task<void> prepareAdTask;
    std::shared_ptr<Core::CancellationTokenSource> prepareAdCancellation;
    Core::SubscriptionToken buttonToken, playButtonToken, prepareToken, errorToken;
};

}  // namespace CrossPromo
