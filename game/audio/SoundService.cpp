// The sound service over the sounds manager.
#include "game/audio/SoundService.h"

#include "engine/loop/Debug.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "game/flow/Paths.h"
#include "game/progress/PlayerDataService.h"

// Passes play, stop and mute requests to one SoundsManager, made from a template and kept across
// scene loads, while the player's saved switches decide what is heard. If the template or its
// component is missing, an error is logged and soundsManager stays empty; later calls check for
// that, so switches are still saved. The manager is given callbacks that refer to playerData,
// which must therefore outlive this service.
SoundService::SoundService(PlayerDataService& playerData) : playerData(playerData) {
    auto manager = Engine::Resources::Load<Engine::GameObject>(Paths::Sounds::SoundsManager);
    if (!manager) {
        Engine::Debug::LogError("[SoundService]: no sounds manager template at \"" +
                                std::string(Paths::Sounds::SoundsManager) + "\"; every sound is silent.");
        return;
    }
    auto instance = Engine::Instantiate(manager);
    Engine::Object::DontDestroyOnLoad(instance);
    soundsManager = instance->GetComponent<SoundsManager>();
    if (!soundsManager) {
        Engine::Debug::LogError("[SoundService]: the sounds manager template has no SoundsManager.");
        return;
    }
    soundsManager->ReadSavedSwitchesWith([&playerData] { return playerData.IsSoundEnabled(); },
                                         [&playerData] { return playerData.IsMusicEnabled(); });
}

SoundService::~SoundService() {
    // The manager can outlive the service, so its callbacks into playerData are replaced with
    // empty ones.
    if (auto manager = soundsManager.Get()) manager->ReadSavedSwitchesWith({}, {});
}

Engine::Ref<AudioSourceWrapper> SoundService::PlaySound(const std::string& key) {
    if (!playerData.IsSoundEnabled() || !soundsManager) return {};
    return soundsManager->Play(key);
}

void SoundService::StopSound(const Engine::Ref<AudioSourceWrapper>& player) {
    if (soundsManager) soundsManager->Stop(player);
}

Engine::Ref<AudioSourceWrapper> SoundService::PlayBackgroundMusic(const std::string& key) {
    if (!soundsManager) return {};
    auto player = soundsManager->Play(key);
    // Unlike PlaySound, switched-off music still starts and is returned, only at volume 0; the
    // player's configured volume is untouched, so ChangeVolume() can bring it back.
    if (player && !playerData.IsMusicEnabled()) player->ChangeVolume(0.0f);
    return player;
}

bool SoundService::IsSoundEnabled() const { return playerData.IsSoundEnabled(); }
void SoundService::SetIsSoundEnabled(bool value) {
    playerData.SetIsSoundEnabled(value);
    // True means audible here, despite the method's name.
    if (soundsManager) soundsManager->MuteSounds(value);
}
bool SoundService::IsMusicEnabled() const { return playerData.IsMusicEnabled(); }
void SoundService::SetIsMusicEnabled(bool value) {
    playerData.SetIsMusicEnabled(value);
    if (soundsManager) soundsManager->MuteMusic(value);
}

// A temporary mute that leaves the saved switch alone: true with the switch off still passes
// false.
void SoundService::MuteSounds(bool areEnabled) {
    if (soundsManager) soundsManager->MuteSounds(areEnabled && playerData.IsSoundEnabled());
}
void SoundService::MuteMusic(bool isEnabled) {
    if (soundsManager) soundsManager->MuteMusic(isEnabled && playerData.IsMusicEnabled());
}
