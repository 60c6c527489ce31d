// Event windows are half-open at the start, so one moment belongs to exactly one step.
#include "engine/animation/AnimationPlayback.h"

#include <cmath>
#include <cstdint>

#include "engine/math/Mathf.h"

namespace Engine::Detail {

namespace {

// A step spanning more cycles than this (a tiny looping clip and a long frame) fires only its last cycles'
// events rather than spinning.
constexpr int64_t kMaxCyclesPerStep = 64;

}  // namespace

WrapMode ResolveWrapMode(WrapMode requested, const AnimationClip& clip) {
    WrapMode mode = requested == WrapMode::Default ? clip.wrapMode() : requested;
    return mode == WrapMode::Default ? WrapMode::Once : mode;
}

float ClipTime(float stateTime, float length, WrapMode resolvedMode) {
    if (length <= 0.0f) return 0.0f;
    switch (resolvedMode) {
        case WrapMode::Loop: {
            const float repeated = Mathf::Repeat(stateTime, length);
            return repeated >= length ? 0.0f : repeated;
        }
        case WrapMode::PingPong:
            return Mathf::PingPong(stateTime, length);
        default:
            return Mathf::Clamp(stateTime, 0.0f, length);
    }
}

void ForEachEventPassed(const AnimationClip& clip, float from, float to, WrapMode resolvedMode,
                        const std::function<bool(const AnimationEvent&)>& fire) {
    const auto& events = clip.events();
    if (events.empty() || !(to >= from)) return;
    const float length = clip.length();
    auto passed = [from, to](float at) { return (at > from || (from == 0.0f && at == 0.0f)) && at <= to; };
    auto inClip = [length](const AnimationEvent& event) { return event.time >= 0.0f && event.time <= length; };

    const bool cyclic = (resolvedMode == WrapMode::Loop || resolvedMode == WrapMode::PingPong) && length > 0.0f;
    if (!cyclic) {
        for (const AnimationEvent& event : events) {
            if (inClip(event) && passed(event.time) && !fire(event)) return;
        }
        return;
    }

    const bool pingPong = resolvedMode == WrapMode::PingPong;
    const double period = pingPong ? 2.0 * length : length;
    const auto last = static_cast<int64_t>(std::floor(to / period));
    auto first = static_cast<int64_t>(std::floor(from / period));
    if (last - first > kMaxCyclesPerStep) first = last - kMaxCyclesPerStep;
    for (int64_t cycle = first; cycle <= last; ++cycle) {
        const double base = static_cast<double>(cycle) * period;
        for (const AnimationEvent& event : events) {
            if (inClip(event) && passed(static_cast<float>(base + event.time)) && !fire(event)) return;
        }
        if (!pingPong) continue;
        // Coming back: the turning point and the start belong to the forward passes.
        for (auto it = events.rbegin(); it != events.rend(); ++it) {
            if (it->time <= 0.0f || it->time >= length) continue;
            if (passed(static_cast<float>(base + 2.0 * length - it->time)) && !fire(*it)) return;
        }
    }
}

}  // namespace Engine::Detail
