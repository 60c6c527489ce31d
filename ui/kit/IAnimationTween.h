// A tween of an interface element that can play to, or jump to, its start or target value.
#pragma once

#include "engine/tween/Tween.h"
#include "ui/kit/AnimationTargetValueType.h"

class IAnimationTween {
public:
    virtual ~IAnimationTween() = default;

    // A new tween to the value of that type, with the settings' duration, delay and easing.
    virtual Engine::Tween Animate(AnimationTargetValueType type) = 0;
    // Sets the value of that type at once.
    virtual void ForceSetTargetValue(AnimationTargetValueType type) = 0;
};
