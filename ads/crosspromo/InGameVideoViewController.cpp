// The video window's activation, its preparation of the next video, its store tap and its close.
#include "ads/crosspromo/InGameVideoViewController.h"

#include "ads/crosspromo/CrossPromoDebug.h"
#include "ads/crosspromo/CrossPromoService.h"
#include "ads/crosspromo/ui/StoreLink.h"
#include "core/tasks/Delay.h"
#include "engine/loop/Application.h"
#include "telemetry/http/TaskExtensions.h"

namespace CrossPromo {

// Drives one video ad at a time through the window's status: waiting for content, preparing the
// player, ready, playing, and back to none in CloseAd. OnEnable asks to play; without a ready
// video, Play only records the wish in isPlayInvoked and calls PrepareAd, and the player's
// completion event later returns through ShowAndPlay to Play. CloseAd, reached from a player error
// or from OnDisable, hands the result to the content and, after an error, asks for the next ad.
// The window's own events go out through Post with copied arguments.
template <class... Args>
void InGameVideoViewController::Post(Core::Event<InGameVideoViewController&, Args...>& event, Args... args) {
    // The event is a member of the window and is captured by reference, so self must be checked
    // before the event is touched; a window destroyed in between drops the call.
    Engine::Ref<InGameVideoViewController> self(this);
    Modules::Http::TaskExtensions::GetSynchronizationContext().Post([self, &event, args...] {
        if (self) event.Raise(*self.Get(), args...);
    });
}

void InGameVideoViewController::Awake() {
    if (!view) BuildParts();
}

// ApplyLayout dereferences the A/B data without a test and relies on this check having passed. The
// level bound is inclusive: with a start level of 5, level 5 shows and level 4 does not.
bool InGameVideoViewController::MayShow() const {
    auto service = CrossPromoService::Instance();
    const auto& gameData = service->GameData();
    const auto& abTestData = service->AbTestData();
    if (!gameData || !abTestData) return false;
    if (Engine::Application::internetReachability() == Engine::NetworkReachability::NotReachable) return false;
    if (gameData->IsPersonalDataDeleted()) return false;
    const auto* layout = abTestData->CrossPromoInGameSettings().Find(placement);
    if (!layout || !*layout) return false;
    return gameData->CurrentPlayerLevel() >= abTestData->XPromoInGameStartLevel();
}

void InGameVideoViewController::OnEnable() {
    if (!MayShow()) {
        SetVisible(false);
        return;
    }
    // Each activation needs a fresh source, since CloseAd(true) cancels and drops the last one. It
    // must exist before ShowAndPlay, because PrepareAd does nothing without it.
    prepareAdCancellation = std::make_shared<Core::CancellationTokenSource>();
    if (preloader) preloader->SetActive(true);
    ShowAndPlay();
    if (button) buttonToken = button->onClick().AddListener([this] { OnStoreTap(); });
    if (playButton) playButtonToken = playButton->onClick().AddListener([this] { OnStoreTap(); });
    if (videoPlayer) {
        prepareToken = videoPlayer->PrepareCompleted.Subscribe([this](AdVideoPlayer&) { OnPrepareCompleted(); });
        errorToken =
            videoPlayer->ErrorReceived.Subscribe([this](AdVideoPlayer&, const std::string&) { OnVideoError(); });
    }
    ApplyLayout();
}

void InGameVideoViewController::OnDisable() {
    if (button) button->onClick().RemoveListener(buttonToken);
    if (playButton) playButton->onClick().RemoveListener(playButtonToken);
    if (videoPlayer) {
        videoPlayer->PrepareCompleted.Unsubscribe(prepareToken);
        videoPlayer->ErrorReceived.Unsubscribe(errorToken);
    }
    // Comes after the handlers are removed, so an event the player raises while being stopped does
    // not re-enter this window.
    CloseAd(true);
}

void InGameVideoViewController::ShowAndPlay() {
    if (!adSource) {
        adSource = std::dynamic_pointer_cast<Sources::InGameVideoAdSource>(
            CrossPromoService::Instance()->GetAdSource(AdType::InGameVideo));
    }
    // While preparing or ready the window already holds its own ad, so it counts as available even
    // if the source has no further one.
    const bool available = status == InGameVideoViewStatus::PreparingVideoPlayer ||
                           status == InGameVideoViewStatus::Ready || (adSource && adSource->IsAdAvailable());
    if (available) {
        Play();
    } else {
        SetVisible(false);
    }
}

void InGameVideoViewController::Play() {
    if (status == InGameVideoViewStatus::Playing) return;
    if (status != InGameVideoViewStatus::Ready) {
        // If a preparation is already under way, PrepareAd returns at once and this flag alone
        // carries the request to OnPrepareCompleted.
        isPlayInvoked = true;
        PrepareAd(0);
        return;
    }
    isClicked = false;
    isPlayInvoked = false;
    if (appNameText && adContent) appNameText->SetText(adContent->AdData()->AppName().value_or(""));
    SetVisible(true);
    if (preloader) preloader->SetActive(false);
    status = InGameVideoViewStatus::Playing;
    if (adSource) adSource->RaiseAdStartedEvent();
    Post(AdStarted);
    if (videoPlayer) videoPlayer->Play();
}

void InGameVideoViewController::PrepareAd(int delayMilliseconds) {
    if (status != InGameVideoViewStatus::NoAdAvailable || !prepareAdCancellation) return;
    // The status stays NoAdAvailable through the initial delay and the wait for a source, so only
    // the task shows that a preparation is running. Without this test two coroutines could each
    // take an ad.
    if (prepareAdTask && !prepareAdTask.IsCompleted()) return;
    prepareAdTask = PrepareAdAsync(delayMilliseconds, prepareAdCancellation->Token());
}

// Every wait ends at once, cancelled, when the window becomes inactive; nothing after it then runs.
Core::Task<void> InGameVideoViewController::PrepareAdAsync(int delayMilliseconds, Core::CancellationToken token) {
    status = InGameVideoViewStatus::NoAdAvailable;
    if (delayMilliseconds > 0) co_await Core::Delay(delayMilliseconds, token);
    while (!adSource) {
        adSource = std::dynamic_pointer_cast<Sources::InGameVideoAdSource>(
            CrossPromoService::Instance()->GetAdSource(AdType::InGameVideo));
        if (!adSource) co_await Core::Delay(SourcePollMilliseconds, token);
    }
    status = InGameVideoViewStatus::WaitingForAdAvailable;
    const std::string placementName = PlacementName(placement);
    while (!adContent) {
        if (adSource->IsAdAvailable()) {
            // An available ad does not settle it: a null checkout leads to another wait of 250 ms
            // and a new try.
            if (auto taken = adSource->CheckoutAdContentToShowInternal(placementName)) {
                taken->Placement = placementName;
                adContent = taken;
                break;
            }
        }
        co_await Core::Delay(ContentPollMilliseconds, token);
    }
    // Set before OpenUrl, since OnPrepareCompleted ignores a completion in any other status.
    status = InGameVideoViewStatus::PreparingVideoPlayer;
    SetVisible(true);
    if (videoPlayer) {
        videoPlayer->gameObject()->SetActive(true);
        const auto& file = adContent->VideoFile();
        videoPlayer->OpenUrl(file ? file->Path().value_or("") : "");
    }
}

void InGameVideoViewController::OnPrepareCompleted() {
    if (status != InGameVideoViewStatus::PreparingVideoPlayer) return;
    // Must precede ShowAndPlay: in any status but Ready or Playing, Play would merely record the
    // request again.
    status = InGameVideoViewStatus::Ready;
    if (isPlayInvoked) ShowAndPlay();
    if (!AdReady.IsEmpty()) Post(AdReady);
}

void InGameVideoViewController::OnVideoError() {
    if (status == InGameVideoViewStatus::NoAdAvailable) return;
    // Lasts only until CloseAd puts back NoAdAvailable, the status PrepareAd requires before it
    // starts the next ad with a 100 ms delay.
    status = InGameVideoViewStatus::Failed;
    CloseAd(false);
}

void InGameVideoViewController::OnStoreTap() {
    if (!adContent) return;
    isClicked = true;
    OpenStorePage(adContent->AdData()->StoreId().value_or(""));
    Post(AdClicked);
    auto abTestData = CrossPromoService::Instance()->AbTestData();
    // Hiding does not close the ad: the content is kept, and the click is reported when CloseAd
    // runs.
    if (abTestData && abTestData->XPromoInGameCloseOnClick()) SetVisible(false);
}

void InGameVideoViewController::SetVisible(bool visible) {
    // isVisible starts true, so a first SetVisible(true) changes nothing and posts nothing.
    if (visible == isVisible) return;
    isVisible = visible;
    if (content) content->gameObject()->SetActive(visible);
    if (background) background->gameObject()->SetActive(visible);
    // The header and footer sit beside the content, in the window's margins: a hidden window hides its title and
    // "PLAY" too.
    if (header) header->gameObject()->SetActive(visible);
    if (footer) footer->gameObject()->SetActive(visible);
    if (!OnVisibilityChanged.IsEmpty()) Post(OnVisibilityChanged, isVisible);
}

void InGameVideoViewController::CloseAd(bool destroying) {
    isPlayInvoked = false;
    status = InGameVideoViewStatus::NoAdAvailable;
    if (destroying && prepareAdCancellation) {
        // Emptied before cancelling, so code that runs during Cancel finds no source and PrepareAd
        // refuses to start.
        auto cancellation = std::exchange(prepareAdCancellation, nullptr);
        cancellation->Cancel();
    }
    if (adContent) {
        // Read before Stop, while the playback position still stands. A progress of 0.5 counts
        // only if the player's own IsWatched is set; 0.81 counts by itself.
        const bool watched = videoPlayer && (videoPlayer->IsWatched || videoPlayer->Progress() > WatchedProgress);
        if (videoPlayer) videoPlayer->Stop();
        SetVisible(false);
        // The member is emptied before the result is handed over, so a nested CloseAd finds no ad
        // and reports no second result.
        auto closed = std::exchange(adContent, nullptr);
        AdImpressionResult result(AdImpressionStatus::Ok, closed->Placement);
        result.IsWatched = watched;
        result.IsClicked = isClicked;
        closed->SetImpressionResult(result);
        Post(AdClosed, result);
    }
    if (!destroying) PrepareAd(NextAdDelayMilliseconds);
}

}  // namespace CrossPromo
