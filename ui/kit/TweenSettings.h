// The authored settings of a declarative tween of an interface element: its timing and easing, and per kind the
// start value it can jump back to.
#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Ease.h"

class TweenSettings {
public:
    virtual ~TweenSettings() = default;

    float duration = 0.3f;  // seconds
    float delay = 0.0f;     // seconds
    Engine::Ease ease = Engine::Ease::OutQuad;
    Engine::AnimationCurve curve;  // shapes the time instead when ease is CustomCurve

    // The ease, or the curve when ease is CustomCurve, on a tween handle.
    template <class Handle>
    void ApplyEase(Handle& tween) const {
        if (ease == Engine::Ease::CustomCurve)
            tween.SetEase(curve);
        else
            tween.SetEase(ease);
    }
};

// Moves the element's local x and y; it starts from startValue and goes back to where it was built.
class LocalMoveTweenSettings : public TweenSettings {
public:
    Engine::Vector2 startValue = Engine::Vector2::zero;
};

// Uniform local scale from startValue to 1.
class ScaleTweenSettings : public TweenSettings {
public:
    float startValue = 0.0f;
};

// The element's canvas-group alpha from startValue to 1.
class FadeTweenSettings : public TweenSettings {
public:
    float startValue = 0.0f;
};
