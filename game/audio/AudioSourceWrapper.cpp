// Sound player set-up and fades.
#include "game/audio/AudioSourceWrapper.h"

#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "game/audio/SoundConfig.h"

// Drives one audio source through its life: settings are copied in from a config, then the sound
// is started, paused or stopped, either at once or by tweening its volume. Fades carry the game
// object as their target, so Play, Pause and Stop can find and complete a running one before they
// act. CustomUpdate raises didStart and IsDone reads it, so the end of a clip is noticed only if
// updates arrived while it was moving. Without a source, the methods do nothing or return a
// neutral answer.
void AudioSourceWrapper::Awake() {
    if (!source) source = gameObject()->GetComponent<Engine::AudioSource>();
}

Engine::AudioSource* AudioSourceWrapper::Source() const { return source.Get(); }

void AudioSourceWrapper::Initialize(const SoundConfig& config, const std::string& soundKey) {
    if (auto* audio = Source()) {
        audio->SetClip(config.clip);
        audio->SetOutputAudioMixerGroup(config.outputGroup);
        audio->SetLoop(config.loop);
        audio->SetPriority(config.priority);
        audio->SetVolume(config.volume);
        audio->SetPitch(config.pitch);
        audio->SetPanStereo(config.stereoPan);
        audio->SetSpatialBlend(config.spatialBlend);
        audio->SetDopplerLevel(config.dopplerLevel);
        audio->SetSpread(static_cast<float>(config.spread));
        audio->SetRolloffMode(config.rolloffMode);
        audio->SetMinDistance(config.minDistance);
        audio->SetMaxDistance(config.maxDistance);
    }
    key = soundKey;
    baseVolume = config.volume;
    isSound = config.isSound;
}

void AudioSourceWrapper::Play(bool immediate) {
    Engine::TweenManager::KillByTarget(gameObject(), true);
    auto* audio = Source();
    if (!audio) return;
    if (immediate) {
        audio->Play();
        return;
    }
    // Read after the kill, so a fade cut short has already put its volume back: paused at 0.8 and
    // caught at 0.3, the sound still fades in to 0.8.
    const float volume = audio->volume();
    audio->SetVolume(0.0f);
    audio->Play();
    // The tween's callbacks hold their own reference instead of this, and test it on each step,
    // because the source may be gone before the fade ends.
    Engine::Ref<Engine::AudioSource> target = source;
    Engine::Tween::To<float>([target] { return target ? target->volume() : 0.0f; },
                             [target](float value) {
                                 if (target) target->SetVolume(value);
                             },
                             volume, FadeDuration)
        .SetTarget(gameObject());
}

// Callers complete earlier fades first; otherwise a half-faded volume would be remembered here as
// the one to restore.
void AudioSourceWrapper::FadeOut(bool stop) {
    auto* audio = Source();
    if (!audio) return;
    const float volume = audio->volume();
    Engine::Ref<Engine::AudioSource> target = source;
    Engine::Tween::To<float>([target] { return target ? target->volume() : 0.0f; },
                             [target](float value) {
                                 if (target) target->SetVolume(value);
                             },
                             0.0f, FadeDuration)
        .SetTarget(gameObject())
        .OnComplete([target, volume, stop] {
            if (!target) return;
            if (stop) {
                target->Stop();
            } else {
                target->Pause();
            }
            // Restored only once the sound is silent; left at 0, the next fading Play would rise
            // from 0 to 0.
            target->SetVolume(volume);
        });
}

void AudioSourceWrapper::Pause(bool immediate) {
    Engine::TweenManager::KillByTarget(gameObject(), true);
    if (immediate) {
        if (auto* audio = Source()) audio->Pause();
        return;
    }
    FadeOut(false);
}

void AudioSourceWrapper::Stop(bool immediate) {
    Engine::TweenManager::KillByTarget(gameObject(), true);
    if (immediate) {
        if (auto* audio = Source()) audio->Stop();
        return;
    }
    FadeOut(true);
}

void AudioSourceWrapper::Unpause() {
    if (auto* audio = Source()) audio->UnPause();
}

void AudioSourceWrapper::ChangeVolume(std::optional<float> volume) {
    if (auto* audio = Source()) audio->SetVolume(volume.value_or(baseVolume));
}

void AudioSourceWrapper::CustomUpdate(float) {
    if (auto* audio = Source(); audio && audio->time() > 0.0f) didStart = true;
}

// Time is 0 both before the start and after the end, so didStart tells them apart: 0 gives false,
// 0.4 raises the flag, 0 again gives true.
bool AudioSourceWrapper::IsDone() const {
    auto* audio = Source();
    if (!audio) return true;
    return !audio->loop() && didStart && audio->time() <= 0.0f;
}

bool AudioSourceWrapper::IsPlaying() const {
    auto* audio = Source();
    return audio && audio->isPlaying();
}

float AudioSourceWrapper::GetLength() const {
    auto* audio = Source();
    return audio && audio->clip() ? audio->clip()->length() : 0.0f;
}
