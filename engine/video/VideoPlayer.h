// The engine's video player: plays a video file (VideoFile's format) from a URL into a texture, one frame at a
// time with the frame clock in real time, unaffected by the time scale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/events/Event.h"
#include "engine/objects/SceneComponent.h"
#include "engine/render/Texture2D.h"
#include "engine/video/VideoFile.h"

namespace Engine {

enum class VideoSource { VideoClip = 0, Url = 1 };
enum class VideoAspectRatio {
    NoScaling = 0,
    FitVertically = 1,
    FitHorizontally = 2,
    FitInside = 3,
    FitOutside = 4,
    Stretch = 5
};

class VideoPlayer final : public SceneComponent {
public:
    VideoSource source() const noexcept { return videoSource; }
    void SetSource(VideoSource value) noexcept { videoSource = value; }
    // A path or "file://" URL of a local file; setting another discards what was prepared.
    const std::string& url() const noexcept { return address; }
    void SetUrl(std::string value);
    VideoAspectRatio aspectRatio() const noexcept { return aspect; }
    void SetAspectRatio(VideoAspectRatio value) noexcept { aspect = value; }
    bool isLooping() const noexcept { return looping; }
    void SetLooping(bool value) noexcept { looping = value; }

    // Reads the file at the next frame: then prepareCompleted, or errorReceived with the reason.
    void Prepare();
    // Plays from the current frame; before preparation it prepares first and plays once prepared.
    void Play();
    void Pause();
    // Back to unprepared: frame -1, no texture.
    void Stop();

    bool isPlaying() const noexcept { return playing; }
    bool isPrepared() const noexcept { return video.has_value(); }
    // The frame shown; -1 while not prepared. Setting it seeks (clamped to the video).
    int64_t frame() const noexcept { return currentFrame; }
    void SetFrame(int64_t value);
    uint64_t frameCount() const noexcept { return video ? video->frameCount : 0; }
    float frameRate() const noexcept { return video ? static_cast<float>(video->frameRate) : 0.0f; }
    uint32_t width() const noexcept { return video ? static_cast<uint32_t>(video->width) : 0; }
    uint32_t height() const noexcept { return video ? static_cast<uint32_t>(video->height) : 0; }
    Ref<Texture2D> texture() const { return output; }

    Core::Event<VideoPlayer&> prepareCompleted;
    Core::Event<VideoPlayer&, const std::string&> errorReceived;
    // Each time the end is reached, looping or not; a player that does not loop stops on its last frame.
    Core::Event<VideoPlayer&> loopPointReached;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Load();
    void Show(int64_t index);
    void Advance(double seconds);

    VideoSource videoSource = VideoSource::VideoClip;
    VideoAspectRatio aspect = VideoAspectRatio::FitVertically;
    std::string address;
    bool looping = false;
    bool preparing = false;
    bool playWhenPrepared = false;
    bool playing = false;
    std::optional<VideoFile> video;
    Ref<Texture2D> output;
    int64_t currentFrame = -1;
    int64_t shownFrame = -1;
    double clock = 0;  // seconds into the video
};

}  // namespace Engine
