// The twist phase's owner of the stick: makes and removes it, keeps the twist values last handed to the surface,
// passes the stick's hits on to the surface, and announces the stick's paths to the gestures screen.
#pragma once

#include "core/events/Event.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/physics/RaycastHit.h"

class CoffeeSurfaceController;
class StickController;

class StickTwister {
public:
    // A new path is ready to run; a path started; a path ended with the stick waiting for the next one.
    static inline Core::Event<> OnStickTrajectoryChanged;
    static inline Core::Event<> OnStickStartMoving;
    static inline Core::Event<> OnStickEndMoving;

    // Twist power 1, radius 7, speed 7, no path yet (-1).
    StickTwister() = default;
    StickTwister(const StickTwister&) = delete;
    StickTwister& operator=(const StickTwister&) = delete;

    // Keeps the surface, sounds "stick_switch" and makes the stick (the pitchers data's stick template, which
    // must exist) under stickSpawnRoot at the surface's height.
    void Initialize(const Engine::Ref<CoffeeSurfaceController>& controller,
                    const Engine::Ref<Engine::Transform>& stickSpawnRoot);
    // Destroys the stick at once and forgets it; nothing without one.
    void Dispose();

    // A value approximately equal to the stored one changes nothing; another is stored and handed to the surface.
    float CurrentTwistPower() const { return currentTwistPower; }
    void SetCurrentTwistPower(float value);
    float CurrentTwistRadius() const { return currentTwistRadius; }
    void SetCurrentTwistRadius(float value);
    float CurrentTwistSpeed() const { return currentTwistSpeed; }
    void SetCurrentTwistSpeed(float value);
    // The path to run next; a change raises OnStickTrajectoryChanged.
    int CurrentStickTrajectory() const { return currentStickTrajectory; }
    void SetCurrentStickTrajectory(int value);

    // The stick's (or the automatic pitcher's) contact with the drink this frame.
    void TwistCoffee(const Engine::RaycastHit& hit);
    // Ends the surface's stroke.
    void StopTwist();
    // The stick runs its next path; nothing without a stick. Called by the gestures screen.
    void RunStickTrajectory();
    void InvokeStickStartMoving() { OnStickStartMoving.Raise(); }
    void InvokeStickEndMoving() { OnStickEndMoving.Raise(); }

    Engine::Ref<::StickController> StickController() const { return stickController; }
    Engine::Ref<CoffeeSurfaceController> Surface() const { return coffeeSurfaceController; }

    // Empties the three events (tests).
    static void ResetForTests();

private:
    Engine::Ref<CoffeeSurfaceController> coffeeSurfaceController;
    Engine::Ref<::StickController> stickController;
    float currentTwistPower = 1.0f;
    float currentTwistRadius = 7.0f;
    float currentTwistSpeed = 7.0f;
    int currentStickTrajectory = -1;
};
