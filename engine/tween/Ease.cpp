// Easing curves: the standard polynomial, sine, exponential, circular, elastic, back and bounce families.
#include "engine/tween/Ease.h"

#include <cmath>

namespace Engine {

namespace {

// Maps linear progress to eased progress with closed-form curves and no stored state, so results
// depend on the arguments alone. Evaluate settles the ends of the range first, then picks a
// formula by kind. The helpers cover the power and bounce families; the In and InOut forms are
// largely mirrored or half-scaled versions of the same shapes.
constexpr float kPi = 3.14159265358979f;

// Four parabolas with the same steepness, each shifted to its own low point and raised so that
// neighbours meet at 1. For t = 0.5 the second applies: t becomes about -0.0455 and the result is
// 0.765625.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Repeated multiplication keeps the sign of a negative base, which the Back curves rely on when
// they pass t - 1.
float InPower(float t, int power) {
    float result = 1.0f;
    for (int i = 0; i < power; ++i) result *= t;
    return result;
}

// The In curve turned half a circle: t = 0.25 with power 2 gives 1 - 0.75 * 0.75 = 0.4375.
float OutPower(float t, int power) { return 1.0f - InPower(1.0f - t, power); }

// Each half runs the In curve at double speed and half height, meeting at 0.5. With power 2, t =
// 0.25 gives 0.125 and t = 0.75 gives 0.875.
float InOutPower(float t, int power) {
    if (t < 0.5f) return InPower(2.0f * t, power) / 2.0f;
    return 1.0f - InPower(2.0f - 2.0f * t, power) / 2.0f;
}

}  // namespace

float Easing::Evaluate(Ease ease, float t) {
    if (!(t > 0.0f)) return 0.0f;  // also catches NaN
    // Exact ends matter because some formulas only come close: InExpo at 0 would give 2^-10, about
    // 0.001. The range also keeps the circular square roots from going negative.
    if (t >= 1.0f) return 1.0f;
    constexpr float c1 = BackOvershoot;
    constexpr float c2 = c1 * 1.525f;
    // c3 - c1 is 1, which makes InBack end at exactly 1 in principle.
    constexpr float c3 = c1 + 1.0f;
    // One swing lasts 3 units of 10t, or 0.3 of the tween; the in-out version below lasts 4.5
    // units of 20t, or 0.225.
    constexpr float elastic = 2.0f * kPi / 3.0f;
    constexpr float elasticInOut = 2.0f * kPi / 4.5f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.0f) / 2.0f;
        case Ease::InQuad:
            return InPower(t, 2);
        case Ease::OutQuad:
            return OutPower(t, 2);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return OutPower(t, 4);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return InPower(t, 5);
        case Ease::OutQuint:
            return OutPower(t, 5);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        case Ease::InExpo:
            return std::pow(2.0f, 10.0f * t - 10.0f);
        case Ease::OutExpo:
            return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                            : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                            : (std::sqrt(1.0f - (-2.0f * t + 2.0f) * (-2.0f * t + 2.0f)) + 1.0f) / 2.0f;
        case Ease::InElastic:
            return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * elastic);
        case Ease::OutElastic:
            return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * elastic) + 1.0f;
        case Ease::InOutElastic:
            return t < 0.5f
                       ? -(std::pow(2.0f, 20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * elasticInOut)) / 2.0f
                       : (std::pow(2.0f, -20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * elasticInOut)) / 2.0f +
                             1.0f;
        case Ease::InBack:
            // Dips below zero before rising: t = 0.5 gives about -0.088, so callers must accept
            // results outside 0..1.
            return c3 * t * t * t - c1 * t * t;
        case Ease::OutBack:
            return 1.0f + c3 * InPower(t - 1.0f, 3) + c1 * InPower(t - 1.0f, 2);
        case Ease::InOutBack:
            return t < 0.5f ? (InPower(2.0f * t, 2) * ((c2 + 1.0f) * 2.0f * t - c2)) / 2.0f
                            : (InPower(2.0f * t - 2.0f, 2) * ((c2 + 1.0f) * (t * 2.0f - 2.0f) + c2) + 2.0f) / 2.0f;
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
        default:
            // Repeats the curve that Easing::Default names, so the two have to change together.
            return OutPower(t, 2);
    }
}

}  // namespace Engine
