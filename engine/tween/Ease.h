// The easing kinds of the tweening library and their curves; every tween maps its time through one of them.
#pragma once

namespace Engine {

// The numbers are the ones authored data stores, so they never change; 32..36 are reserved.
enum class Ease {
    None = 0,  // not set: tweeners use Easing::Default, sequences run linearly
    Linear = 1,
    InSine = 2,
    OutSine = 3,
    InOutSine = 4,
    InQuad = 5,
    OutQuad = 6,
    InOutQuad = 7,
    InCubic = 8,
    OutCubic = 9,
    InOutCubic = 10,
    InQuart = 11,
    OutQuart = 12,
    InOutQuart = 13,
    InQuint = 14,
    OutQuint = 15,
    InOutQuint = 16,
    InExpo = 17,
    OutExpo = 18,
    InOutExpo = 19,
    InCirc = 20,
    OutCirc = 21,
    InOutCirc = 22,
    InElastic = 23,
    OutElastic = 24,
    InOutElastic = 25,
    InBack = 26,
    OutBack = 27,
    InOutBack = 28,
    InBounce = 29,
    OutBounce = 30,
    InOutBounce = 31,
    CustomCurve = 37,  // an authored curve set with SetEase(curve) shapes the time instead
};

struct Easing {
    // The ease of a tweener that was given none.
    static constexpr Ease Default = Ease::OutQuad;
    // Overshoot of the Back family: how far past the ends it swings.
    static constexpr float BackOvershoot = 1.70158f;

    // The eased progress for t in 0..1 (values outside are clamped); 0 at t = 0 and 1 at t = 1 for every kind.
    // None, CustomCurve and unknown values (bad authored data) use Default.
    static float Evaluate(Ease ease, float t);
};

}  // namespace Engine
