// The ad video player's requests and the engine player's events.
#include "ads/crosspromo/ui/AdVideoPlayer.h"

#include "ads/crosspromo/CrossPromoDebug.h"
#include "core/text/Format.h"

namespace CrossPromo {

namespace {
// Wraps the engine's asynchronous video player behind open, play, pause and stop requests. OpenUrl
// starts preparation; a Play that comes too early is remembered in isPlayInvoked and carried out
// by OnPrepareCompleted. The handlers are subscribed in OnEnable and removed in OnDisable, and
// pass the engine's events on as the class's own. Stop is the common reset, used by OpenUrl, by
// errors and by OnDestroy.
void Log(const std::string& message) { CrossPromoDebug::Log(CrossPromoDebug::Tags::VideoPlayer, message); }
}  // namespace

// Looks up only what is still null, so a component found once is reused and a missing one is
// sought again on the next call.
void AdVideoPlayer::Find() const {
    if (!player) player = gameObject()->GetComponent<Engine::VideoPlayer>();
    if (!output) output = gameObject()->GetComponent<Engine::UI::RawImage>();
    if (!fitter) fitter = gameObject()->GetComponent<Engine::UI::AspectRatioFitter>();
}

Engine::Ref<Engine::VideoPlayer> AdVideoPlayer::EnginePlayer() const {
    Find();
    return player;
}

bool AdVideoPlayer::IsPlaying() const {
    auto engine = EnginePlayer();
    return engine && engine->isPlaying();
}

bool AdVideoPlayer::IsReady() const {
    auto engine = EnginePlayer();
    return engine && engine->isPrepared();
}

float AdVideoPlayer::Progress() const {
    auto engine = EnginePlayer();
    // The frame count test prevents a division by zero; frame 150 of 300 gives 0.5.
    if (!engine || !engine->isPrepared() || engine->frameCount() == 0) return 0.0f;
    return static_cast<float>(engine->frame()) / static_cast<float>(engine->frameCount());
}

void AdVideoPlayer::OnEnable() {
    auto engine = EnginePlayer();
    if (!engine) return;
    engine->SetAspectRatio(Engine::VideoAspectRatio::FitInside);
    prepareToken = engine->prepareCompleted.Subscribe([this](Engine::VideoPlayer& p) { OnPrepareCompleted(p); });
    errorToken = engine->errorReceived.Subscribe(
        [this](Engine::VideoPlayer&, const std::string& message) { OnErrorReceived(message); });
    loopToken = engine->loopPointReached.Subscribe([this](Engine::VideoPlayer&) { OnLoopPointReached(); });
}

void AdVideoPlayer::OnDisable() {
    if (!player) return;
    player->prepareCompleted.Unsubscribe(prepareToken);
    player->errorReceived.Unsubscribe(errorToken);
    player->loopPointReached.Unsubscribe(loopToken);
}

void AdVideoPlayer::OnDestroy() { Stop(); }

void AdVideoPlayer::OpenUrl(const std::string& url) {
    // Clears a pending play request, so Play has to follow OpenUrl, not precede it.
    Stop();
    Log("OpenUrl: " + url);
    auto engine = EnginePlayer();
    if (!engine) return;
    engine->SetSource(Engine::VideoSource::Url);
    engine->SetUrl(url);
    engine->Prepare();
}

void AdVideoPlayer::Play() {
    if (IsPlaying()) return;
    if (!IsReady()) {
        isPlayInvoked = true;
        return;
    }
    isPlayInvoked = false;
    // Also reset when playback resumes after Pause.
    IsWatched = false;
    ShowOutput(true);
    EnginePlayer()->Play();
    Log("PLAY");
    VideoPlayStarted.Raise();
}

void AdVideoPlayer::Pause() {
    if (auto engine = EnginePlayer()) engine->Pause();
    Log("PAUSE");
    VideoPlayPaused.Raise();
}

void AdVideoPlayer::Stop() {
    isPlayInvoked = false;
    ShowOutput(false);
    if (auto engine = EnginePlayer()) engine->Stop();
    Log("STOP");
    VideoPlayStopped.Raise();
}

void AdVideoPlayer::ShowOutput(bool shown) const {
    Find();
    if (output) output->SetEnabled(shown);
}

void AdVideoPlayer::OnPrepareCompleted(Engine::VideoPlayer& engine) {
    Log(Core::Format("OnVideoPrepareCompleted: resolution {0}x{1}", std::to_string(engine.width()),
                     std::to_string(engine.height())));
    Find();
    if (output) output->SetTexture(engine.texture());
    // A height of 0 would divide by zero, so the ratio is then left as it was; 1920x1080 gives
    // about 1.78.
    if (fitter && engine.height() > 0) {
        fitter->SetAspectRatio(static_cast<float>(engine.width()) / static_cast<float>(engine.height()));
    }
    // Runs before the event below, so for a waiting request VideoPlayStarted is raised ahead of
    // PrepareCompleted.
    if (isPlayInvoked) Play();
    PrepareCompleted.Raise(*this);
}

void AdVideoPlayer::OnErrorReceived(const std::string& message) {
    Log("OnErrorReceived: " + message);
    // Stopping first hides the output, and VideoPlayStopped is raised ahead of ErrorReceived.
    Stop();
    ErrorReceived.Raise(*this, message);
}

void AdVideoPlayer::OnLoopPointReached() {
    // Set before the event, so its listeners read true.
    IsWatched = true;
    LoopPointReached.Raise(*this);
}

}  // namespace CrossPromo
