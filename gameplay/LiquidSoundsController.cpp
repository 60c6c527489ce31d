// Loading, starting, handing over and pausing a liquid's pouring sounds.
#include "gameplay/LiquidSoundsController.h"

#include "engine/loop/Time.h"
#include "game/flow/Data.h"
#include "game/flow/Services.h"
#include "gameplay/CoffeeService.h"

namespace {

// Started and paused at once, so it is ready to play from its beginning; none with the sound off.
Engine::Ref<AudioSourceWrapper> StartPaused(const std::string& key) {
    auto sound = Services::Sound();
    if (!sound) return {};
    auto player = sound->PlaySound(key);
    if (player) player->Pause(true);
    return player;
}

void StopAndRelease(Engine::Ref<AudioSourceWrapper>& player) {
    // Silenced now; the sounds manager frees the player at its next frame step.
    if (player) player->Stop(true);
    if (auto sound = Services::Sound()) sound->StopSound(player);
    player = {};
}

}  // namespace

Engine::Ref<AudioSourceWrapper> LiquidSoundsController::CurrentSound() const {
    switch (current) {
        case Current::Start:
            return audioWraper;
        case Current::Loop:
            return audioWraperLooped;
        case Current::None:
            break;
    }
    return {};
}

void LiquidSoundsController::Awake() {
    if (auto coffee = Services::Coffee()) LoadSounds(coffee->CurrentLiquidType());
}

void LiquidSoundsController::LoadSounds(LiquidType liquid) {
    auto liquids = Data::Liquid();
    auto info = liquids ? liquids->GetLiquidInfoByType(liquid) : nullptr;
    if (!info) return;
    startKey = info->SoundKey();
    audioWraper = StartPaused(startKey);
    if (audioWraper) targetWraperLength = audioWraper->GetLength();
    audioWraperLooped = StartPaused(info->LoopSoundKey());
    // A liquid whose start sound did not load still pours with its loop.
    current = audioWraper ? Current::Start : (audioWraperLooped ? Current::Loop : Current::None);
}

void LiquidSoundsController::SwitchLiquidType(LiquidType liquid) {
    targetWraperLength = 0.0f;
    liquidPlayCounter = 0.0f;
    current = Current::None;
    ReleaseSounds();
    startKey.clear();
    LoadSounds(liquid);
}

bool LiquidSoundsController::EnsureStartSound() {
    if (audioWraper) return true;
    if (startKey.empty()) return false;
    audioWraper = StartPaused(startKey);
    if (!audioWraper) return false;
    targetWraperLength = audioWraper->GetLength();
    return true;
}

void LiquidSoundsController::PlaySound() {
    // A loop the sounds manager has let go (its cap makes way for newer sounds) leaves the start sound to pour.
    if (current == Current::Loop && !audioWraperLooped && !startKey.empty()) {
        current = Current::Start;
        liquidPlayCounter = 0.0f;
    }
    if (current == Current::Start) EnsureStartSound();
    auto sound = CurrentSound();
    if (!sound) return;
    sound->Stop(true);
    isPlaying = true;
    sound->Play(false);
}

void LiquidSoundsController::Update() {
    if (!isPlaying || current != Current::Start) return;
    liquidPlayCounter += Engine::Time::deltaTime();
    if (liquidPlayCounter < targetWraperLength) return;
    // Without a loop the start sound simply plays out: it ends at this very length.
    if (!audioWraperLooped) return;
    if (audioWraper) audioWraper->Pause(false);
    audioWraperLooped->Stop(true);
    current = Current::Loop;
    audioWraperLooped->Play(false);
}

void LiquidSoundsController::PauseSound() {
    auto sound = CurrentSound();
    if (!sound || !sound->IsPlaying()) return;
    isPlaying = false;
    sound->Pause(false);
    // The start sound played to its end during its fade-out, so the sounds manager has let it go: start it anew.
    if (current == Current::Loop && EnsureStartSound()) {
        liquidPlayCounter = 0.0f;
        current = Current::Start;
    }
}

void LiquidSoundsController::ReleaseSounds() {
    StopAndRelease(audioWraper);
    StopAndRelease(audioWraperLooped);
}

void LiquidSoundsController::OnDestroy() { ReleaseSounds(); }
