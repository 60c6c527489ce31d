// Plays a clip on an object: the play position runs on the real frame clock, and CollectVoices hands the mixer
// (AudioOutput on the desktop) everything that is heard.
#pragma once

#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/objects/SceneComponent.h"

namespace Engine {

class AudioSource;

// How a 3D source fades with distance between minDistance and maxDistance.
enum class AudioRolloffMode { Logarithmic = 0, Linear = 1, Custom = 2 };

// One clip being heard: the source's own clip or one of its one-shots.
struct AudioVoice {
    Ref<AudioSource> source;
    Ref<AudioClip> clip;
    float time = 0.0f;    // seconds into the clip
    float volume = 0.0f;  // the source's volume (times the one-shot's scale); 0 while muted
    float pitch = 1.0f;
    float panStereo = 0.0f;
    bool loop = false;
    bool oneShot = false;
};

class AudioSource final : public SceneComponent {
public:
    // A clip fired by PlayOneShot, heard until it has played through once.
    struct OneShot {
        Ref<AudioClip> clip;
        float volumeScale = 1.0f;
        float time = 0.0f;
    };

    AudioSource() = default;
    // The original's clip and settings, stopped at position 0 without one-shots, as a new source (so an inactive
    // copy is never heard).
    AudioSource(const AudioSource& original);

    Ref<AudioClip> clip() const { return clipRef; }
    // Stops the source; the position goes back to 0 (one-shots play on).
    void SetClip(Ref<AudioClip> value);
    Ref<AudioMixerGroup> outputAudioMixerGroup() const { return outputGroup; }
    void SetOutputAudioMixerGroup(Ref<AudioMixerGroup> value) { outputGroup = std::move(value); }

    // Each setter clamps to the range given; NaN throws ArgumentOutOfRangeException("value").
    bool loop() const noexcept { return looping; }
    void SetLoop(bool value) noexcept { looping = value; }
    int priority() const noexcept { return priorityValue; }  // 0 (most important) .. 256
    void SetPriority(int value);
    float volume() const noexcept { return volumeValue; }  // 0..1
    void SetVolume(float value);
    float pitch() const noexcept { return pitchValue; }  // -3..3; the rate the position moves at, negative backwards
    void SetPitch(float value);
    float panStereo() const noexcept { return pan; }  // -1 (left) .. 1 (right)
    void SetPanStereo(float value);
    float spatialBlend() const noexcept { return blend; }  // 0 (2D) .. 1 (3D)
    void SetSpatialBlend(float value);
    float dopplerLevel() const noexcept { return doppler; }  // 0..5
    void SetDopplerLevel(float value);
    float spread() const noexcept { return spreadDegrees; }  // 0..360 degrees
    void SetSpread(float value);
    AudioRolloffMode rolloffMode() const noexcept { return rolloff; }
    void SetRolloffMode(AudioRolloffMode value) noexcept { rolloff = value; }
    float minDistance() const noexcept { return minDist; }  // 0 and above
    void SetMinDistance(float value);
    float maxDistance() const noexcept { return maxDist; }  // 0 and above
    void SetMaxDistance(float value);
    bool mute() const noexcept { return muted; }
    void SetMute(bool value) noexcept { muted = value; }
    // Play() each time the source becomes enabled on an active object, when it has a clip.
    bool playOnAwake() const noexcept { return autoPlay; }
    void SetPlayOnAwake(bool value) noexcept { autoPlay = value; }

    // Plays the clip: from the current position when stopped (0, unless time was set meanwhile), from the
    // start (or, with a negative pitch, from the end) when already playing or paused. Without a clip nothing
    // plays; on a disabled source or an inactive object a warning is logged and nothing plays.
    void Play();
    // Holds the position, and the one-shots' too; only a playing source pauses.
    void Pause();
    // Goes on from the held position; only a paused source resumes.
    void UnPause();
    // Stops the clip and every one-shot; the position goes back to 0.
    void Stop();
    // Plays clip once over whatever the source plays, at volume x volumeScale; it does not change clip, time or
    // isPlaying. None logs an engine error and plays nothing.
    void PlayOneShot(Ref<AudioClip> oneShotClip, float volumeScale = 1.0f);

    // The source's own clip is playing (not paused, not stopped); one-shots do not count.
    bool isPlaying() const noexcept { return state == State::Playing; }
    // Seconds into the clip. Each frame a playing source moves it by the unscaled frame time x pitch: a
    // non-looping clip stops at its end (position 0), a looping one wraps.
    float time() const noexcept { return position; }
    // Clamped to 0..clip length; without a clip the position stays 0. NaN throws ArgumentOutOfRangeException.
    void SetTime(float seconds);
    const std::vector<OneShot>& oneShots() const noexcept { return shots; }

    // The mixer's view: appends a voice for every live source that is playing and for each of its one-shots,
    // sources in creation order. Reuses out's storage (clear it first; nothing is allocated once it is big
    // enough).
    static void CollectVoices(std::vector<AudioVoice>& out);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    enum class State { Stopped, Playing, Paused };

    void Advance(float seconds);

    Ref<AudioClip> clipRef;
    Ref<AudioMixerGroup> outputGroup;
    std::vector<OneShot> shots;
    State state = State::Stopped;
    float position = 0.0f;
    bool looping = false;
    int priorityValue = 128;
    float volumeValue = 1.0f;
    float pitchValue = 1.0f;
    float pan = 0.0f;
    float blend = 0.0f;
    float doppler = 1.0f;
    float spreadDegrees = 0.0f;
    AudioRolloffMode rolloff = AudioRolloffMode::Logarithmic;
    float minDist = 1.0f;
    float maxDist = 500.0f;
    bool muted = false;
    bool autoPlay = true;
};

}  // namespace Engine
