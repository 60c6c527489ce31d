// The pouring sound of the current liquid: its start sound, then its loop, played while a stroke lasts and paused
// between strokes.
#pragma once

#include <string>

#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "game/audio/AudioSourceWrapper.h"
#include "gameplay/LiquidType.h"

class LiquidSoundsController : public Engine::SceneComponent {
public:
    // Stops the old liquid's sounds at once and loads the new liquid's paused; whether a stroke is on is kept.
    void SwitchLiquidType(LiquidType liquid);
    // A stroke begins: the current sound starts from its beginning with a fade-in.
    void PlaySound();
    // A stroke ends: the current sound fades out; after the loop the next stroke starts with the start sound
    // again, while a start sound cut short keeps its played time, so the loop follows sooner.
    void PauseSound();

    // The one that plays or will play next; none without sounds (sound off, or no liquid info).
    Engine::Ref<AudioSourceWrapper> CurrentSound() const;
    Engine::Ref<AudioSourceWrapper> StartSound() const { return audioWraper; }
    Engine::Ref<AudioSourceWrapper> LoopSound() const { return audioWraperLooped; }
    bool IsPlaying() const { return isPlaying; }
    // Seconds: the start sound's clip length, and how long it has played this far.
    float TargetLength() const { return targetWraperLength; }
    float PlayCounter() const { return liquidPlayCounter; }

protected:
    // Loads the sounds of the coffee service's current liquid.
    void Awake() override;
    // Hands the start sound over to the loop once it has played its clip length.
    void Update() override;
    void OnDestroy() override;

private:
    enum class Current { None, Start, Loop };

    void LoadSounds(LiquidType liquid);
    void ReleaseSounds();
    // The start sound, started again (paused) when the sounds manager has let it go after it played to its end.
    bool EnsureStartSound();

    Engine::Ref<AudioSourceWrapper> audioWraper;
    Engine::Ref<AudioSourceWrapper> audioWraperLooped;
    // Which of the two is current; kept as a role because handles of two released sounds compare equal.
    Current current = Current::None;
    std::string startKey;
    float targetWraperLength = 0.0f;
    float liquidPlayCounter = 0.0f;
    bool isPlaying = false;
};
