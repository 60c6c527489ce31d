// Plays sounds by key on players of its own, capping them overall and per key and releasing finished ones each
// frame; one instance, made from its template by the sound service.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "framework/helpers/SingletonSceneComponent.h"
#include "game/audio/AudioSourceWrapper.h"
#include "game/audio/SoundConfig.h"

class SoundsManager : public Modules::General::SingletonSceneComponent<SoundsManager> {
public:
    // Set on the template.
    std::map<std::string, Engine::Ref<SoundConfig>> soundConfigs;  // a key without a config is silent
    Engine::Ref<AudioSourceWrapper> audioSourceWrapperTemplate;
    int maxSoundsCount = 0;
    std::map<std::string, int> soundsLimiter;  // keys without an entry have no limit

    // At the manager's own position.
    Engine::Ref<AudioSourceWrapper> Play(const std::string& key);
    // None for a silent key or while its kind is muted; the key's newest player when its limit is reached.
    // Over the overall cap the newest active player is stopped first (it goes at the next frame step).
    Engine::Ref<AudioSourceWrapper> PlaySound(const std::string& key, Engine::Vector3 position);
    bool Stop(const Engine::Ref<AudioSourceWrapper>& player) { return StopSound(player); }
    // True when the player was active; it is released at the next frame step.
    bool StopSound(const Engine::Ref<AudioSourceWrapper>& player);
    // Whether new sound effects (music) may start; playing ones go silent or back to their configured volume.
    void MuteSounds(bool areEnabled);
    void MuteMusic(bool isEnabled);

    const std::vector<Engine::Ref<AudioSourceWrapper>>& ActiveSounds() const { return activeSounds; }

protected:
    void Update() override;

private:
    void Mute(bool enabled, bool sounds);

    std::vector<Engine::Ref<AudioSourceWrapper>> activeSounds;  // oldest first
    std::vector<Engine::Ref<AudioSourceWrapper>> soundsToRemove;
    std::map<std::string, std::vector<Engine::Ref<AudioSourceWrapper>>> activeSoundsByKey;
    bool isSoundEnabled = true;
    bool isMusicEnabled = true;
};
