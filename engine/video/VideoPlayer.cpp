// Preparing, advancing and showing the frames of a video.
#include "engine/video/VideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/loop/Time.h"

namespace Engine {

namespace {
// Drives video playback from a clock in seconds. Play and Prepare only set flags; the next Update
// loads the file, creates the texture and shows frame 0, and later updates add the elapsed time
// and turn the clock into a frame number. Stop drops the file and the texture together, so the
// texture exists only while a video is loaded.
constexpr std::string_view kFileScheme = "file://";
}

void VideoPlayer::SetUrl(std::string value) {
    if (value == address) return;
    address = std::move(value);
    Stop();
}

void VideoPlayer::Prepare() {
    if (video) return;
    preparing = true;
}

void VideoPlayer::Play() {
    if (!video) {
        playWhenPrepared = true;
        Prepare();
        return;
    }
    playing = true;
}

void VideoPlayer::Pause() {
    // Also cancels a Play still waiting for the file; the preparation itself goes on.
    playWhenPrepared = false;
    playing = false;
}

void VideoPlayer::Stop() {
    preparing = false;
    playWhenPrepared = false;
    playing = false;
    video.reset();
    currentFrame = -1;
    shownFrame = -1;
    clock = 0;
    if (output) Object::Destroy(output);
    output = {};
}

void VideoPlayer::SetFrame(int64_t value) {
    if (!video) return;
    currentFrame = std::clamp<int64_t>(value, 0, static_cast<int64_t>(video->frameCount) - 1);
    // Moves the clock along, so playback goes on from here: frame 45 at 30 frames per second is
    // 1.5 s.
    clock = static_cast<double>(currentFrame) / video->frameRate;
    Show(currentFrame);
}

void VideoPlayer::Update() {
    if (preparing) {
        preparing = false;
        Load();
        // The update that loads does not advance, so playback starts from frame 0.
        return;
    }
    if (playing) Advance(Time::unscaledDeltaTime());
}

void VideoPlayer::OnDestroy() { Stop(); }

void VideoPlayer::Load() {
    std::string path = address;
    if (path.rfind(kFileScheme, 0) == 0) path = path.substr(kFileScheme.size());
    std::string error;
    auto loaded = videoSource == VideoSource::Url ? VideoFile::Read(path, error) : std::nullopt;
    if (videoSource != VideoSource::Url) error = "The player has no URL source.";
    if (!loaded) {
        playWhenPrepared = false;
        errorReceived.Raise(*this, error);
        return;
    }
    video = std::move(loaded);
    output = Object::Create<Texture2D>(video->width, video->height, TextureFormat::RGB24, false);
    currentFrame = 0;
    clock = 0;
    Show(0);
    const bool play = std::exchange(playWhenPrepared, false);
    prepareCompleted.Raise(*this);
    // A prepareCompleted handler may have called Stop, which empties the video that Advance reads
    // unchecked.
    if (play && video) playing = true;
}

void VideoPlayer::Advance(double seconds) {
    clock += seconds;
    const double duration = static_cast<double>(video->frameCount) / video->frameRate;
    if (clock >= duration) {
        if (looping) {
            // Keeps the overshoot: with 60 frames at 30 per second, a clock of 2.5 s becomes 0.5
            // s, frame 15.
            clock = std::fmod(clock, duration);
        } else {
            clock = duration;
            playing = false;
        }
        currentFrame = looping ? static_cast<int64_t>(clock * video->frameRate) : video->frameCount - 1;
        Show(currentFrame);
        // Raised last, with nothing touched afterwards, so a handler may stop or seek the player.
        loopPointReached.Raise(*this);
        return;
    }
    currentFrame = static_cast<int64_t>(clock * video->frameRate);
    Show(currentFrame);
}

void VideoPlayer::Show(int64_t index) {
    // Several updates can fall within one video frame; the pixels are uploaded only when the frame
    // changes.
    if (!video || !output || index == shownFrame) return;
    shownFrame = index;
    output->LoadRawTextureData(video->Frame(static_cast<uint32_t>(index)));
    output->Apply(false);
}

}  // namespace Engine
