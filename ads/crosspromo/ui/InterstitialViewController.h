// The cross-promotion interstitial screen: plays a content's creatives in the template's order, brings up skip or
// close after the A/B delays, opens the store on a tap, and reports the show's outcome once when it closes, also
// when destroyed from outside.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "ads/crosspromo/abtest/ICrossPromoAbTestData.h"
#include "ads/crosspromo/sources/InterstitialAdContent.h"
#include "ads/crosspromo/ui/AdVideoPlayer.h"
#include "ads/crosspromo/ui/AdWebView.h"
#include "ads/crosspromo/ui/TypeOfCreative.h"
#include "engine/objects/SceneComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace CrossPromo {

class InterstitialViewController : public Engine::SceneComponent {
public:
    // A video counts as watched from this share of its frames on.
    static constexpr float WatchedProgress = 0.8f;

    Engine::Ref<Engine::UI::AspectRatioFitter> aspectFitter;
    Engine::Ref<AdVideoPlayer> videoPlayer;
    Engine::Ref<Engine::UI::Button> closeButton, skipButton, openStoreButton, videoOverlayButton, playButton;
    Engine::Ref<Engine::UI::RawImage> bannerImage;
    Engine::Ref<Engine::UI::Image> background;
    Engine::Ref<Engine::UI::Text> warningText, appNameText, appNameTextShadow;
    std::vector<TypeOfCreative> displaySequence{TypeOfCreative::Video, TypeOfCreative::PlayableAd,
                                                TypeOfCreative::Banner};

    Core::Event<InterstitialViewController&> VideoPlayComplete;

    void ShowAd(std::shared_ptr<Sources::InterstitialAdContent> content);

    bool IsClicked() const { return isClicked; }
    int CurrentQueueIndex() const { return currentQueueIndex; }
    size_t QueueCount() const { return queue.size(); }
    AdWebView& WebView() { return webView; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowCallToAction(bool shown) const;
    void PrepareVideo();
    void PreparePlayableAd();
    void PrepareEndCard();
    void ShowVideo();
    void ShowPlayableAd();
    void ShowEndCard();
    void RunCurrent();
    void ShowNextCreative(bool closeAfterLast);
    void PauseVideo();
    void OnStoreTap();
    void OnVideoEnd();
    void OnPageClosed();
    void ShowCloseButtonNow() const;
    void CloseAd(bool destroying);
    void Listen(const Engine::Ref<Engine::UI::Button>& button, std::function<void()> action);

    std::shared_ptr<ICrossPromoAbTestData> abTestData;
    std::shared_ptr<Sources::InterstitialAdContent> adContent;
    bool isClicked = false;
    AdWebView webView;
    std::vector<std::function<void()>> queue;
    int currentQueueIndex = 0;
    double buttonTimer = -1;  // real-time seconds until skip or close shows; negative while none runs
    bool timerShowsSkip = false;
    std::vector<std::pair<Engine::Ref<Engine::UI::Button>, Core::SubscriptionToken>> buttonListeners;
    Core::SubscriptionToken loopToken, pageClosedToken, openStoreToken, pageErrorToken, pageNotReadyToken;
};

}  // namespace CrossPromo
