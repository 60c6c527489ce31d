// The finished drink's moment: a shine, the cup's result animation (a jump or a turn) with haptics while the
// animation says so, and the floating messages cleared on the way.
#pragma once

#include <string_view>

#include "engine/animation/AnimationEvent.h"
#include "engine/animation/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/objects/Transform.h"
#include "engine/tween/Sequence.h"

class CupEffectsController : public Engine::SceneComponent, public Engine::AnimationEventReceiver {
public:
    static constexpr std::string_view CupResultJumpTrigger = "CupResultJump";
    static constexpr std::string_view CupResultRotationTrigger = "CupResultRotation";

    // Answers the result animations' events VibrationStart and VibrationEnd.
    CupEffectsController();
    CupEffectsController(const CupEffectsController&) = delete;

    // Set on the template: the animator of the cup's model, on this object.
    Engine::Ref<Engine::Animator> controller;

    // The shine under effectRoot now, and the trigger chosen by the parity of the whole seconds of real time since
    // start-up (even: the jump); the returned sequence plays the shine, sets the trigger, hides every floating
    // message 1.5 s in and ends 0.5 s later, stopping the haptics and removing the shine.
    Engine::Sequence PlayResultAnimation(const Engine::Ref<Engine::Transform>& effectRoot);
    // The trigger the last PlayResultAnimation chose; empty before.
    std::string_view LastTrigger() const { return lastTrigger; }

    void VibrationStart() { shouldPlayVibration = true; }
    void VibrationEnd() { shouldPlayVibration = false; }
    bool ShouldPlayVibration() const { return shouldPlayVibration; }

protected:
    // A selection haptic each frame while the animation asks for it (the vibration service spaces them).
    void Update() override;

private:
    bool shouldPlayVibration = false;
    std::string_view lastTrigger;
};
