// The interstitial screen's queue of creatives, its buttons and its single report at the close.
#include "ads/crosspromo/ui/InterstitialViewController.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "ads/crosspromo/CrossPromoDebug.h"
#include "ads/crosspromo/CrossPromoService.h"
#include "ads/crosspromo/ui/StoreLink.h"
#include "engine/loop/Time.h"
#include "engine/render/Texture2D.h"
#include "telemetry/adjust/XUAdjustManager.h"

namespace CrossPromo {

namespace {

// Plays a queue of creatives built from the content's files in the order of displaySequence.
// ShowAd prepares them all, then runs the first; skip, a store tap, the video's end and the page's
// closing move on through ShowNextCreative. Update counts down to the skip or close button.
// Listeners live between OnEnable and OnDisable. The close button, a last page closing and
// destruction all end in CloseAd, which takes adContent away so that the result is reported once.
void Log(const std::string& message) { CrossPromoDebug::Log(CrossPromoDebug::Tags::Interstitial, message); }

// Screen parts are optional: an unset reference is skipped, so callers need no checks of their
// own.
template <class T>
void SetShown(const Engine::Ref<T>& part, bool shown) {
    if (part) part->gameObject()->SetActive(shown);
}

// A missing file and a file without a path both give an empty string.
std::string PathOf(const Sources::InterstitialAdContent::FilePtr& file) {
    return file ? file->Path().value_or("") : "";
}

// A file object can exist while nothing lies on disk, so the prepare steps ask here first. A
// directory does not count.
bool ExistsOnDisk(const Sources::InterstitialAdContent::FilePtr& file) {
    const std::string path = PathOf(file);
    return !path.empty() && std::filesystem::is_regular_file(path);
}

}  // namespace

void InterstitialViewController::ShowAd(std::shared_ptr<Sources::InterstitialAdContent> content) {
    abTestData = CrossPromoService::Instance()->AbTestData();
    adContent = std::move(content);
    isClicked = false;
    if (!adContent) return;

    const std::string appName = adContent->AdData()->AppName().value_or("");
    if (appNameText) appNameText->SetText(appName);
    if (appNameTextShadow) appNameTextShadow->SetText(appName);
    // Without A/B data the colours set by the template remain.
    if (abTestData) {
        if (appNameText) appNameText->SetColor(abTestData->XPromoInterstitialAppNameColor());
        if (appNameTextShadow) appNameTextShadow->SetColor(abTestData->XPromoInterstitialAppNameShadowColor());
        if (background) background->SetColor(abTestData->XPromoInterstitialBackgroundColor());
    }
    // Starts from a bare screen; the show method of each creative brings back the parts it needs.
    SetShown(warningText, false);
    SetShown(closeButton, false);
    SetShown(skipButton, false);
    SetShown(bannerImage, false);
    ShowCallToAction(false);

    queue.clear();
    currentQueueIndex = 0;
    // A creative joins the queue when the content has its file object; the prepare step alone
    // looks at the disk. With a video and an image but no playable page, index 0 is the video and
    // index 1 the end card.
    for (TypeOfCreative kind : displaySequence) {
        if (kind == TypeOfCreative::Video && adContent->VideoFile()) {
            PrepareVideo();
            queue.push_back([this] { ShowVideo(); });
        } else if (kind == TypeOfCreative::PlayableAd && adContent->PlayableAdFile()) {
            PreparePlayableAd();
            queue.push_back([this] { ShowPlayableAd(); });
        } else if (kind == TypeOfCreative::Banner && adContent->ImageFile()) {
            PrepareEndCard();
            queue.push_back([this] { ShowEndCard(); });
        }
    }
    // Nothing to show: the way out is there at once.
    if (queue.empty()) ShowCloseButtonNow();
    RunCurrent();
}

// Each listener added here leaves a token for OnDisable, so disabling and enabling again does not
// make one tap count twice.
void InterstitialViewController::OnEnable() {
    Listen(closeButton, [this] {
        Log("CloseButton Pressed");
        CloseAd(false);
    });
    Listen(skipButton, [this] {
        Log("SkipButton Pressed");
        PauseVideo();
        ShowNextCreative(false);
    });
    // The end card, the video area and the play button share one reaction.
    for (const auto& store : {openStoreButton, videoOverlayButton, playButton}) Listen(store, [this] { OnStoreTap(); });
    if (videoPlayer) loopToken = videoPlayer->LoopPointReached.Subscribe([this](AdVideoPlayer&) { OnVideoEnd(); });
    pageClosedToken = webView.OnClosedWebView.Subscribe([this] { OnPageClosed(); });
    openStoreToken = webView.OnOpenStore.Subscribe([this] { OnStoreTap(); });
    pageErrorToken = webView.OnErrorReceived.Subscribe([this] { ShowCloseButtonNow(); });
    pageNotReadyToken = webView.OnPageNotReady.Subscribe([this](int) { ShowCloseButtonNow(); });
}

void InterstitialViewController::OnDisable() {
    for (auto& [button, token] : buttonListeners) {
        // The reference is tested again because a button may be gone by the time the screen is
        // disabled.
        if (button) button->onClick().RemoveListener(token);
    }
    buttonListeners.clear();
    if (videoPlayer) videoPlayer->LoopPointReached.Unsubscribe(loopToken);
    webView.OnClosedWebView.Unsubscribe(pageClosedToken);
    webView.OnOpenStore.Unsubscribe(openStoreToken);
    webView.OnErrorReceived.Unsubscribe(pageErrorToken);
    webView.OnPageNotReady.Unsubscribe(pageNotReadyToken);
}

void InterstitialViewController::Listen(const Engine::Ref<Engine::UI::Button>& button, std::function<void()> action) {
    if (button) buttonListeners.emplace_back(button, button->onClick().AddListener(std::move(action)));
}

void InterstitialViewController::Update() {
    if (buttonTimer < 0) return;
    // Unscaled time keeps the countdown running while the game's time scale is zero. A delay of 3
    // seconds at half a second a frame ends on the sixth frame; a delay of 0 ends on the next
    // Update.
    buttonTimer -= Engine::Time::unscaledDeltaTime();
    // A frame's worth of float rounding must not hold the button back by one more frame.
    if (buttonTimer > 1e-4) return;
    // Back to the idle value, so the button is brought up once per countdown.
    buttonTimer = -1;
    SetShown(timerShowsSkip ? skipButton : closeButton, true);
}

// Reports the outcome when the screen is removed from outside. After a regular close adContent is
// already null and the call returns at once.
void InterstitialViewController::OnDestroy() { CloseAd(true); }

void InterstitialViewController::ShowCallToAction(bool shown) const {
    SetShown(playButton, shown);
    SetShown(openStoreButton, shown);
    SetShown(appNameText, shown);
    SetShown(appNameTextShadow, shown);
}

void InterstitialViewController::PrepareVideo() {
    if (ExistsOnDisk(adContent->VideoFile()) && videoPlayer) videoPlayer->OpenUrl(PathOf(adContent->VideoFile()));
}

// Called from ShowAd, so the page can load while the video before it plays; if it is still loading
// at its turn, the web view holds the show back.
void InterstitialViewController::PreparePlayableAd() {
    if (!ExistsOnDisk(adContent->PlayableAdFile())) return;
    webView.Create(gameObject()->GetComponent<Engine::RectTransform>());
    webView.LoadFromFile(PathOf(adContent->PlayableAdFile()));
}

void InterstitialViewController::PrepareEndCard() {
    const std::string path = PathOf(adContent->ImageFile());
    if (!ExistsOnDisk(adContent->ImageFile())) {
        Log("End Card file not found by URL: " + path);
        return;
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The 2 x 2 size is only a start: LoadImage gives the texture the picture's own size, which
    // the ratio below reads.
    auto texture = Engine::Object::Create<Engine::Texture2D>(2, 2);
    if (!texture->LoadImage(bytes)) {
        Log("End Card file not found by URL: " + path);
        return;
    }
    // The height test prevents a division by zero, and the casts keep the fraction: 1080 x 1920
    // gives 0.5625, where integer division would give 0.
    if (aspectFitter && texture->height() > 0) {
        aspectFitter->SetAspectRatio(static_cast<float>(texture->width()) / static_cast<float>(texture->height()));
    }
    if (bannerImage) bannerImage->SetTexture(texture);
}

void InterstitialViewController::ShowVideo() {
    ShowCallToAction(true);
    // Skip is offered when the content holds something besides the video, otherwise close. A video
    // with an image gets skip, a video alone gets close.
    const bool skipUsed = adContent->VideoFile() && (adContent->PlayableAdFile() || adContent->ImageFile());
    timerShowsSkip = skipUsed;
    // Without A/B data the delay is 0, so the button appears at the next Update.
    buttonTimer = !abTestData ? 0
                  : skipUsed  ? abTestData->XPromoInterstitialSkipButtonShowDelay()
                              : abTestData->XPromoInterstitialCloseButtonShowDelay();
    if (videoPlayer) videoPlayer->Play();
}

// The page brings its own way out through its close message, so the screen's buttons are hidden; a
// page error or a bad status brings close back through the events subscribed in OnEnable.
void InterstitialViewController::ShowPlayableAd() {
    SetShown(skipButton, false);
    SetShown(closeButton, false);
    ShowCallToAction(false);
    webView.Show(nullptr);
    if (videoPlayer) videoPlayer->Stop();
    // A page that never became a web view (missing on disk) has nothing to wait for.
    if (!webView.View()) ShowCloseButtonNow();
}

void InterstitialViewController::ShowEndCard() {
    ShowCallToAction(false);
    SetShown(skipButton, false);
    SetShown(closeButton, true);
    // Must follow ShowCallToAction(false): in the template the store button sits on the same
    // object as this image, so that call switches the card off.
    SetShown(bannerImage, true);
    if (videoPlayer) videoPlayer->Stop();
}

// An empty queue or an index past its end runs nothing.
void InterstitialViewController::RunCurrent() {
    if (currentQueueIndex >= 0 && currentQueueIndex < static_cast<int>(queue.size())) {
        queue[static_cast<size_t>(currentQueueIndex)]();
    }
}

// The flag decides what happens past the end. With two creatives and index 1 the step gives 2:
// true closes the ad, false leaves the screen as it stands.
void InterstitialViewController::ShowNextCreative(bool closeAfterLast) {
    ++currentQueueIndex;
    if (closeAfterLast && currentQueueIndex >= static_cast<int>(queue.size())) {
        CloseAd(false);
        return;
    }
    RunCurrent();
}

void InterstitialViewController::PauseVideo() {
    SetShown(skipButton, false);
    SetShown(closeButton, true);
    // Ends a running countdown, which could otherwise bring skip up again after it was hidden.
    buttonTimer = -1;
    if (videoPlayer) videoPlayer->Pause();
}

void InterstitialViewController::OnVideoEnd() {
    // A looped video reaches its end in every round, so it must not move the queue on.
    if (abTestData && abTestData->XPromoInterstitialIsVideoLooped()) return;
    PauseVideo();
    ShowNextCreative(false);
    // Raised after the step, so a subscriber already sees the new CurrentQueueIndex.
    VideoPlayComplete.Raise(*this);
}

// Once the ad has closed adContent is null and a late tap is ignored. Otherwise the tap counts as
// a click whatever OpenStorePage returns, and the A/B flag chooses between closing and the next
// creative.
void InterstitialViewController::OnStoreTap() {
    if (!adContent) return;
    isClicked = true;
    OpenStorePage(adContent->AdData()->StoreId().value_or(""));
    if (abTestData && abTestData->XPromoInterstitialCloseOnCLick()) {
        CloseAd(false);
    } else {
        ShowNextCreative(false);
    }
}

void InterstitialViewController::OnPageClosed() {
    ShowNextCreative(true);
    // If the page was the last creative, CloseAd has already destroyed the view and this does
    // nothing. Otherwise the page fades out over the next creative and is destroyed when the fade
    // completes.
    webView.Hide([this] { webView.DestroyWebView(); });
}

void InterstitialViewController::ShowCloseButtonNow() const {
    SetShown(skipButton, false);
    SetShown(closeButton, true);
}

void InterstitialViewController::CloseAd(bool destroying) {
    if (!adContent) return;
    // Read before the player is stopped, so the result describes the playback as the user left it.
    // A progress of exactly 0.8 counts as watched.
    const bool watched = videoPlayer && (videoPlayer->IsWatched || videoPlayer->Progress() >= WatchedProgress);
    queue.clear();
    buttonTimer = -1;
    if (videoPlayer) videoPlayer->Stop();
    webView.DestroyWebView();
    // Emptying adContent before reporting makes a later call return at the first check, such as
    // the one from OnDestroy after the Destroy below.
    auto content = std::exchange(adContent, nullptr);
    AdImpressionResult result(AdImpressionStatus::Ok, content->Placement);
    result.IsWatched = watched;
    result.IsClicked = isClicked;
    content->SetImpressionResult(result);
    auto parameters = std::make_shared<Modules::General::Abstraction::EventParameters>();
    parameters->Set("appid", content->AdData()->AppId());
    parameters->Set("creativeid", content->AdData()->PromotionName());
    Modules::Adjust::XUAdjustManager::LogRichEvent("ingameads", parameters);
    // Skipped when the call comes from OnDestroy, as the object is then already on its way out.
    if (!destroying) Engine::Object::Destroy(gameObject());
}

}  // namespace CrossPromo
