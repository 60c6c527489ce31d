// Data asset of one sound: its clip and every audio-source setting copied onto the player when it starts.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/objects/Ref.h"
#include "engine/resources/ScriptableObject.h"

// Keeps the starting settings of one sound as public fields with matching read accessors.
// AudioSourceWrapper::Initialize reads the fields directly and copies them, so a later edit here
// reaches a player only when it is initialized again. The ranges noted beside the fields are not
// enforced: whatever is stored is passed on as it is.
class SoundConfig : public Engine::ScriptableObject {
public:
    static constexpr const char* MenuName = "Sound/SoundConfig";
    static constexpr const char* FileName = "SoundConfig";

    Engine::Ref<Engine::AudioClip> clip;
    Engine::Ref<Engine::AudioMixerGroup> outputGroup;
    bool loop = false;
    int priority = 128;         // 0 .. 256
    float volume = 1.0f;        // 0 .. 1
    float pitch = 1.0f;         // -3 .. 3
    float stereoPan = 0.0f;     // -1 .. 1
    float spatialBlend = 1.0f;  // 0 .. 1, fully 3D by default
    float dopplerLevel = 0.0f;  // 0 .. 5
    // Kept as a whole number; the player converts it to float when copying.
    int spread = 0;             // 0 .. 360
    Engine::AudioRolloffMode rolloffMode = Engine::AudioRolloffMode::Linear;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    bool isSound = true;  // a sound effect; false for music

    Engine::Ref<Engine::AudioClip> Clip() const { return clip; }
    Engine::Ref<Engine::AudioMixerGroup> OutputGroup() const { return outputGroup; }
    bool Loop() const { return loop; }
    int Priority() const { return priority; }
    float Volume() const { return volume; }
    float Pitch() const { return pitch; }
    float StereoPan() const { return stereoPan; }
    float SpatialBlend() const { return spatialBlend; }
    float DopplerLevel() const { return dopplerLevel; }
    int Spread() const { return spread; }
    Engine::AudioRolloffMode RolloffMode() const { return rolloffMode; }
    float MinDistance() const { return minDistance; }
    float MaxDistance() const { return maxDistance; }
    bool IsSound() const { return isSound; }

    // Replaces the clip alone. On a fresh asset everything else stays at its default: no loop,
    // volume 1, pitch 1, no mixer group.
    void Initialize(Engine::Ref<Engine::AudioClip> value) { clip = std::move(value); }
};
