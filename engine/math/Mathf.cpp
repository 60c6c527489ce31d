// Out-of-line Mathf helpers: the ones with branches or loops.
#include "engine/math/Mathf.h"

namespace Engine {

// Implements the Mathf helpers that need branches or loops, from list minima to smoothing,
// rounding and colour curves. The angle functions share one scheme: a difference in degrees is
// wrapped by Repeat and then folded to the shorter way round. DeltaAngle does this for
// MoveTowardsAngle and SmoothDampAngle, which hand the unwrapped goal to their plain counterparts.
// SmoothDamp keeps its state in the caller's currentVelocity, so the same variable must be passed
// on each step.
float Mathf::Min(std::initializer_list<float> values) {
    if (values.size() == 0) return 0.0f;
    float result = *values.begin();
    for (float v : values) result = v < result ? v : result;
    return result;
}

float Mathf::Max(std::initializer_list<float> values) {
    if (values.size() == 0) return 0.0f;
    float result = *values.begin();
    for (float v : values) result = v > result ? v : result;
    return result;
}

int Mathf::Min(std::initializer_list<int> values) {
    if (values.size() == 0) return 0;
    return std::min(values);
}

// The empty check must come first, because std::max on an empty list is undefined.
int Mathf::Max(std::initializer_list<int> values) {
    if (values.size() == 0) return 0;
    return std::max(values);
}

// From 350 to 10 the wrapped difference is 20, so t = 0.5 gives 360; the result is not wrapped
// back.
float Mathf::LerpAngle(float a, float b, float t) {
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return a + delta * Clamp01(t);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // From 10 to 350 the wrapped 340 becomes -20, while exactly 180 stays positive.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    // Within reach it returns target as given, not the equivalent angle current + delta.
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // A critically damped spring integrated with a Padé approximation of exp(-omega * dt).
    smoothTime = Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTarget = target;
    float maxChange = maxSpeed * smoothTime;
    // Limits speed by limiting distance: with maxSpeed 10 and smoothTime 1, a gap of 100 is
    // treated as 10.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        // Snapping also makes the velocity below 0, so the next step starts at rest.
        output = originalTarget;
        currentVelocity = deltaTime > 0.0f ? (output - originalTarget) / deltaTime : 0.0f;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                             float deltaTime) {
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

float Mathf::Round(float f) {
    if (!std::isfinite(f)) return f;
    float lower = std::floor(f);
    float fraction = f - lower;  // exact for every float
    if (fraction < 0.5f) return lower;
    if (fraction > 0.5f) return lower + 1.0f;
    // Only exact halves get here; fmod keeps the sign, so an odd negative floor gives -1 and still
    // counts as odd.
    return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
}

int Mathf::NextPowerOfTwo(int value) {
    if (value <= 0 || value > (1 << 30)) return 0;
    // Subtracting 1 first keeps exact powers: 8 becomes 7 and returns to 8, while 5 becomes 4,
    // fills to 7 and gives 8.
    unsigned v = static_cast<unsigned>(value) - 1u;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return static_cast<int>(v + 1u);
}

int Mathf::ClosestPowerOfTwo(int value) {
    if (value <= 0) return 0;
    // NextPowerOfTwo returns 0 above 2^30, so large values must be answered before it is called.
    if (value >= (1 << 30)) return 1 << 30;
    int upper = NextPowerOfTwo(value);
    int lower = upper == value ? value : upper >> 1;
    // For 6 the neighbours 4 and 8 are equally far, and <= picks 4.
    return (value - lower) <= (upper - value) ? lower : upper;
}

float Mathf::GammaToLinearSpace(float value) {
    if (value <= 0.04045f) return value / 12.92f;
    return std::pow((value + 0.055f) / 1.055f, 2.4f);
}

float Mathf::LinearToGammaSpace(float value) {
    // Negative input is cut to 0 here, whereas GammaToLinearSpace scales it linearly.
    if (value <= 0.0f) return 0.0f;
    if (value <= 0.0031308f) return value * 12.92f;
    return 1.055f * std::pow(value, 1.0f / 2.4f) - 0.055f;
}

}  // namespace Engine
