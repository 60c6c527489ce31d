// One playing sound: an audio source configured from a sound config, with 0.2 s volume fades for play, pause and
// stop.
#pragma once

#include <optional>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"

class SoundConfig;

class AudioSourceWrapper : public Engine::SceneComponent {
public:
    static constexpr float FadeDuration = 0.2f;

    // The audio source on the player template; taken from the same object when not set.
    Engine::Ref<Engine::AudioSource> source;

    const std::string& Key() const { return key; }
    bool IsSound() const { return isSound; }

    // Copies every config setting onto the source and remembers the key, the configured volume and the kind.
    void Initialize(const SoundConfig& config, const std::string& soundKey);

    // Each first completes the fades running on this player. Immediate: at once. Otherwise Play fades in from 0
    // to the current volume; Pause and Stop fade out to 0, then pause or stop and put the volume back.
    void Play(bool immediate);
    void Pause(bool immediate);
    void Stop(bool immediate);
    void Unpause();
    // The given volume, or the configured one without a value.
    void ChangeVolume(std::optional<float> volume = std::nullopt);

    // Notes that the clip has started moving.
    void CustomUpdate(float deltaTime);
    // A non-looping clip that started and has played to its end.
    bool IsDone() const;
    bool IsPlaying() const;
    // The clip's length in seconds; 0 without a clip.
    float GetLength() const;

protected:
    void Awake() override;

private:
    Engine::AudioSource* Source() const;
    void FadeOut(bool stop);

    bool didStart = false;
    float baseVolume = 1.0f;
    std::string key;
    bool isSound = true;
};
