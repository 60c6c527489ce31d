// Plays sounds by key on players of its own, capping them overall and per key and releasing finished ones each
// frame, and keeps music and sounds silent while a full-screen ad shows; one instance, made from its template by
// the sound service.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/advertising/IAdvertisingManager.h"
#include "core/events/Event.h"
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
    Engine::Ref<AudioSourceWrapper> Play(const std::string& key, Engine::Vector3 position) {
        return PlaySound(key, position);
    }
    // At the origin.
    Engine::Ref<AudioSourceWrapper> PlayBackgroundMusic(const std::string& key) { return PlaySound(key); }
    Engine::Ref<AudioSourceWrapper> PlaySound(const std::string& key) { return PlaySound(key, Engine::Vector3::zero); }
    // "click" at the origin through the scene's manager (made, silent, when there is none).
    static Engine::Ref<AudioSourceWrapper> PlayRandomSound();
    // None for a silent key or while its kind is muted; the key's newest player when its limit is reached.
    // Over the overall cap the newest active player is stopped first (it goes at the next frame step).
    Engine::Ref<AudioSourceWrapper> PlaySound(const std::string& key, Engine::Vector3 position);
    bool Stop(const Engine::Ref<AudioSourceWrapper>& player) { return StopSound(player); }
    // True when the player was active; it is released at the next frame step.
    bool StopSound(const Engine::Ref<AudioSourceWrapper>& player);
    // Whether new sound effects (music) may start; playing ones go silent or back to their configured volume.
    void MuteSounds(bool areEnabled);
    void MuteMusic(bool isEnabled);

    // At once, without a fade; none does nothing.
    void Pause(const Engine::Ref<AudioSourceWrapper>& player);
    void Unpause(const Engine::Ref<AudioSourceWrapper>& player);
    void PauseActiveSounds();
    void UnpauseActiveSounds();

    // How the ad handlers read the player's saved sound and music switches, checked at each ad event; a switch
    // without a reader counts as on. A switch that is off is left alone, so it stays off after the ad.
    void ReadSavedSwitchesWith(std::function<bool()> soundSwitch, std::function<bool()> musicSwitch);

    const std::vector<Engine::Ref<AudioSourceWrapper>>& ActiveSounds() const { return activeSounds; }

protected:
    void Update() override;
    // While enabled it follows the registered ad manager's show and hide events; with none registered it
    // follows nothing.
    void OnEnable() override;
    void OnDisable() override;

private:
    using AdModule = Modules::Advertising::AdModule;
    using AdActionResultType = Modules::Advertising::AdActionResultType;

    void Mute(bool enabled, bool sounds);
    // A rewarded video or interstitial that has started showing silences what the player left on; its end (with
    // any result) brings it back. Banners and failed shows change nothing.
    void OnAdShow(AdModule module, AdActionResultType result);
    void OnAdHide(AdModule module, AdActionResultType result);
    void SetFollowedSwitches(bool enabled);

    std::vector<Engine::Ref<AudioSourceWrapper>> activeSounds;  // oldest first
    std::vector<Engine::Ref<AudioSourceWrapper>> soundsToRemove;
    std::map<std::string, std::vector<Engine::Ref<AudioSourceWrapper>>> activeSoundsByKey;
    bool isSoundEnabled = true;
    bool isMusicEnabled = true;
    std::function<bool()> savedSoundSwitch;
    std::function<bool()> savedMusicSwitch;
    std::shared_ptr<Modules::General::Abstraction::IAdvertisingManager> advertising;  // followed while enabled
    Core::SubscriptionToken adShowToken;
    Core::SubscriptionToken adHideToken;
};
