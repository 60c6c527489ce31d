// The cross-promotion screens' video player: the engine player, its output image and aspect fitter on one
// object, with the play request kept until the video is prepared and a record of whether it reached its end.
#pragma once

#include <string>

#include "core/events/Event.h"
#include "engine/objects/SceneComponent.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"

namespace CrossPromo {

class AdVideoPlayer : public Engine::SceneComponent {
public:
    Core::Event<AdVideoPlayer&> PrepareCompleted;
    Core::Event<AdVideoPlayer&, const std::string&> ErrorReceived;
    Core::Event<AdVideoPlayer&> LoopPointReached;
    Core::Event<> VideoPlayStarted;
    Core::Event<> VideoPlayPaused;
    Core::Event<> VideoPlayStopped;

    bool IsWatched = false;  // reached the end since playing last started
    bool IsPlaying() const;
    bool IsReady() const;
    float Progress() const;  // current frame / frame count; 0 while not prepared

    // Stops what plays and prepares the file (an empty path for none).
    void OpenUrl(const std::string& url);
    // Before preparation the request waits for it; nothing while playing.
    void Play();
    void Pause();
    void Stop();

    Engine::Ref<Engine::VideoPlayer> EnginePlayer() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnPrepareCompleted(Engine::VideoPlayer& player);
    void OnErrorReceived(const std::string& message);
    void OnLoopPointReached();
    void ShowOutput(bool shown) const;
    void Find() const;

    mutable Engine::Ref<Engine::VideoPlayer> player;
    mutable Engine::Ref<Engine::UI::RawImage> output;
    mutable Engine::Ref<Engine::UI::AspectRatioFitter> fitter;
    bool isPlayInvoked = false;
    Core::SubscriptionToken prepareToken, errorToken, loopToken;
};

}  // namespace CrossPromo
