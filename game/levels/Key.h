// The level's key object over the drink: flies its path with the cup, bobs and turns, and plays its collect and
// hide animations. Its tweens die with it.
#pragma once

#include "engine/math/Vector3.h"
#include "engine/objects/SceneComponent.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/levels/KeyTrajectoryType.h"

class Key : public Engine::SceneComponent {
public:
    static constexpr float TakenDuration = 0.4f;  // seconds of the turn, shrink and flight when collected
    static constexpr float TakenScale = 0.7f;
    static constexpr float HideDuration = 0.35f;
    static inline const Engine::Vector3 TakenEulerAngles{309.51f, 195.655f, 310.885f};

    // Starts the looping flight along the path and the idle motion. A type without a path in the keys data fails
    // with the keys data's error, before anything moves.
    void Move(KeyTrajectoryType trajectory);
    // (Re)starts the bobbing and the turning from the key's current height, as the keys data's settings ask.
    void SetFloatingAnimation();
    // The collect animation: no collider, off the cup in place, turned and shrunk, confetti and shine, the collect
    // sounds, and a flight to flightPosition (world) after which the key is destroyed. Returns that flight.
    Engine::Tween Taken(Engine::Vector3 flightPosition);
    // Shrinks to nothing, then destroys the key.
    void HideAnimation();

    Engine::Tween MoveTween() const { return moveTween; }
    Engine::Sequence FloatingSequence() const { return floatingSequence; }
    Engine::Tween RotationTween() const { return rotationTween; }

protected:
    void OnDisable() override { StopTweens(); }
    void OnDestroy() override { StopTweens(); }

private:
    void StopTweens();

    Engine::Tween moveTween;
    Engine::Sequence floatingSequence;
    Engine::Tween rotationTween;
    Engine::Tween hideTween;
};
