// Sounds of the game by key, honouring the player's saved sound and music switches.
#pragma once

#include <string>

#include "engine/objects/Ref.h"
#include "game/audio/AudioSourceWrapper.h"
#include "game/audio/SoundsManager.h"

class PlayerDataService;

class SoundService {
public:
    // Creates the sounds manager from its template (Paths::Sounds::SoundsManager); without the template an
    // engine error is logged and every sound is silent.
    // The manager's ad handlers read the saved switches through this service while it lives.
    explicit SoundService(PlayerDataService& playerData);
    ~SoundService();
    SoundService(const SoundService&) = delete;
    SoundService& operator=(const SoundService&) = delete;

    // None while the saved sound switch is off, for a key without a config, or while sounds are muted.
    Engine::Ref<AudioSourceWrapper> PlaySound(const std::string& key);
    // Stops and releases that sound; none does nothing.
    void StopSound(const Engine::Ref<AudioSourceWrapper>& player);
    // Plays even with the music switch off, at volume 0, so switching it on makes it heard.
    Engine::Ref<AudioSourceWrapper> PlayBackgroundMusic(const std::string& key);

    bool IsSoundEnabled() const;
    void SetIsSoundEnabled(bool value);
    bool IsMusicEnabled() const;
    void SetIsMusicEnabled(bool value);
    // Both combine the argument with the saved switch.
    void MuteSounds(bool areEnabled);
    void MuteMusic(bool isEnabled);

    Engine::Ref<SoundsManager> Manager() const { return soundsManager; }

private:
    PlayerDataService& playerData;
    Engine::Ref<SoundsManager> soundsManager;
};
