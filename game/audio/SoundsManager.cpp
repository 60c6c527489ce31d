// Starting, capping, muting and releasing the game's sound players.
#include "game/audio/SoundsManager.h"

#include <algorithm>

#include "ads/advertising/AdvertisingManager.h"
#include "engine/loop/Time.h"
#include "engine/resources/Instantiate.h"
#include "framework/helpers/Obsolete/ObjectPoolHelper.h"
#include "game/audio/SoundsKeys.h"

// Starts a player per accepted request and files it in two lists, one by age for the overall cap
// and one by key for the per-key limits. Stopping only queues a player; Update advances the active
// ones, adds the finished ones to the queue, then takes the queued ones out of both lists and
// releases them. Two switches, one for effects and one for music, decide what may start and at
// what volume active players sound. While enabled, the manager also turns these switches with the
// ad events, after consulting the saved settings.
Engine::Ref<AudioSourceWrapper> SoundsManager::Play(const std::string& key) {
    return PlaySound(key, transform()->position());
}

Engine::Ref<AudioSourceWrapper> SoundsManager::PlaySound(const std::string& key, Engine::Vector3 position) {
    // With a cap of 24 and 24 active, 24 + 1 > 24 queues the newest. The empty check keeps back()
    // valid when the cap is 0, so a first sound can still start.
    if (static_cast<int>(activeSounds.size()) + 1 > maxSoundsCount && !activeSounds.empty()) {
        StopSound(activeSounds.back());
    }
    auto byKey = activeSoundsByKey.find(key);
    if (byKey != activeSoundsByKey.end() && !byKey->second.empty()) {
        auto limit = soundsLimiter.find(key);
        // Counts the player about to start: with a limit of 2, one active gives 2 < 2 and goes on,
        // two give 2 < 3 and return the newest.
        if (limit != soundsLimiter.end() && limit->second < static_cast<int>(byKey->second.size()) + 1) {
            return byKey->second.back();
        }
    }
    auto config = soundConfigs.find(key);
    if (config == soundConfigs.end() || !config->second) return {};
    // The config's kind picks the switch that applies. These checks come before Instantiate, so a
    // refused request creates no object.
    if (config->second->isSound ? !isSoundEnabled : !isMusicEnabled) return {};
    if (!audioSourceWrapperTemplate) return {};

    Engine::Ref<AudioSourceWrapper> player = Engine::Instantiate(audioSourceWrapperTemplate);
    if (!player) return {};
    player->transform()->SetPosition(position);
    player->Initialize(*config->second, key);
    player->Play(true);
    // Both lists must hold the player: the first drives its updates, the second its key's limit.
    // Appending keeps the newest at the back.
    activeSounds.push_back(player);
    activeSoundsByKey[key].push_back(player);
    return player;
}

// The player stays in both lists until Update, so it still counts towards the cap and its key's
// limit for the rest of the frame.
bool SoundsManager::StopSound(const Engine::Ref<AudioSourceWrapper>& player) {
    if (!player) return false;
    if (std::find(activeSounds.begin(), activeSounds.end(), player) == activeSounds.end()) return false;
    // Stopping the same player twice before the next Update queues it once, and both calls return
    // true.
    if (std::find(soundsToRemove.begin(), soundsToRemove.end(), player) == soundsToRemove.end()) {
        soundsToRemove.push_back(player);
    }
    return true;
}

void SoundsManager::Update() {
    const float delta = Engine::Time::deltaTime();
    for (const auto& player : activeSounds) {
        if (!player) {
            // Destroyed by someone else: release the entry.
            soundsToRemove.push_back(player);
            continue;
        }
        player->CustomUpdate(delta);
        // Only queued here, because erasing from activeSounds inside this loop would invalidate
        // its iterators.
        if (player->IsDone()) soundsToRemove.push_back(player);
    }
    for (const auto& player : soundsToRemove) {
        // Dead handles compare equal to each other, so drop them by liveness, live ones by identity.
        auto same = [&](const Engine::Ref<AudioSourceWrapper>& other) { return player ? other == player : !other; };
        activeSounds.erase(std::remove_if(activeSounds.begin(), activeSounds.end(), same), activeSounds.end());
        // The queue does not carry keys, so every key's list is searched. Emptied lists stay in
        // the map, which is why PlaySound also checks for an empty one.
        for (auto& [key, players] : activeSoundsByKey) {
            players.erase(std::remove_if(players.begin(), players.end(), same), players.end());
        }
        // Back to its pool when it came from one; otherwise destroyed, which ends its sound.
        if (player) Modules::General::Obsolete::ObjectPoolHelper::ReturnToPool(player->gameObject());
    }
    soundsToRemove.clear();
}

void SoundsManager::MuteSounds(bool areEnabled) { Mute(areEnabled, true); }
void SoundsManager::MuteMusic(bool isEnabled) { Mute(isEnabled, false); }

// The switch governs later starts, the loop the players already active. Muted players stay active
// at volume 0 instead of being stopped, so they can be heard again later.
void SoundsManager::Mute(bool enabled, bool sounds) {
    (sounds ? isSoundEnabled : isMusicEnabled) = enabled;
    for (const auto& player : activeSounds) {
        if (!player || player->IsSound() != sounds) continue;
        if (enabled) {
            player->ChangeVolume();
        } else {
            player->ChangeVolume(0.0f);
        }
    }
}

void SoundsManager::Pause(const Engine::Ref<AudioSourceWrapper>& player) {
    if (player) player->Pause(true);
}

void SoundsManager::Unpause(const Engine::Ref<AudioSourceWrapper>& player) {
    if (player) player->Unpause();
}

// Dead handles may still be in the list until the next Update; Pause skips them.
void SoundsManager::PauseActiveSounds() {
    for (const auto& player : activeSounds) Pause(player);
}

void SoundsManager::UnpauseActiveSounds() {
    for (const auto& player : activeSounds) Unpause(player);
}

Engine::Ref<AudioSourceWrapper> SoundsManager::PlayRandomSound() {
    auto manager = Instance();
    return manager ? manager->PlaySound(std::string(SoundsKeys::Click)) : Engine::Ref<AudioSourceWrapper>();
}

// The readers are kept and called at later ad events, so whatever they capture must live until
// they are replaced or the manager is gone.
void SoundsManager::ReadSavedSwitchesWith(std::function<bool()> soundSwitch, std::function<bool()> musicSwitch) {
    savedSoundSwitch = std::move(soundSwitch);
    savedMusicSwitch = std::move(musicSwitch);
}

void SoundsManager::OnEnable() {
    // Held until OnDisable, so the tokens are given back to the same ad manager that issued them.
    advertising = Modules::Advertising::AdvertisingManager::Instance();
    if (!advertising) return;
    adShowToken = advertising->OnAdShow().Subscribe(
        [this](AdModule module, AdActionResultType result) { OnAdShow(module, result); });
    adHideToken = advertising->OnAdHide().Subscribe(
        [this](AdModule module, AdActionResultType result) { OnAdHide(module, result); });
}

// The handlers capture a plain this pointer, so they must be unsubscribed before the manager goes
// away.
void SoundsManager::OnDisable() {
    if (!advertising) return;
    advertising->OnAdShow().Unsubscribe(adShowToken);
    advertising->OnAdHide().Unsubscribe(adHideToken);
    advertising.reset();
}

namespace {
bool IsFullScreen(Modules::Advertising::AdModule module) {
    return module == Modules::Advertising::AdModule::RewardedVideo ||
           module == Modules::Advertising::AdModule::Interstitial;
}
}  // namespace

void SoundsManager::OnAdShow(AdModule module, AdActionResultType result) {
    if (IsFullScreen(module) && result == AdActionResultType::Success) SetFollowedSwitches(false);
}

void SoundsManager::OnAdHide(AdModule module, AdActionResultType) {
    if (IsFullScreen(module)) SetFollowedSwitches(true);
}

// Read anew at each event: a switch saved as off while the ad shows is not turned back on when it
// ends. Only the manager's own switches change here, not the saved ones.
void SoundsManager::SetFollowedSwitches(bool enabled) {
    if (!savedMusicSwitch || savedMusicSwitch()) MuteMusic(enabled);
    if (!savedSoundSwitch || savedSoundSwitch()) MuteSounds(enabled);
}
