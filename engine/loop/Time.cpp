// Frame time bookkeeping; sums are kept in double so long sessions do not drift.
#include "engine/loop/Time.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/errors/Exception.h"
#include "core/time/Clock.h"

namespace Engine {

namespace {

// Keeps the game's clocks and moves them once per frame and once per fixed step. BeginFrame
// advances the real, unscaled and scaled sums, and returns the scaled delta from which the frame
// loop works out its fixed steps. Each of those is bracketed by BeginFixedStep and EndFixedStep,
// and between the two, deltaTime and time answer with the fixed clock. All of it lives in one
// shared state that Reset returns to its defaults.
struct TimeState {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    double levelLoadTime = 0.0;
    double realtime = 0.0;
    int frameCount = 0;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    bool inFixedStep = false;
    bool realTimeFrame = false;
    int64_t frameStartMs = 0;
};

TimeState& State() {
    static TimeState state;
    return state;
}

void RequirePositive(float value) {
    // The negated comparison also refuses NaN. A zero fixed step would keep the frame loop's
    // catch-up loop from ending.
    if (!(value > 0.0f) || !std::isfinite(value)) {
        throw Core::ArgumentOutOfRangeException("value", "The value must be a positive number.");
    }
}

}  // namespace

float Time::deltaTime() {
    const auto& s = State();
    return s.inFixedStep ? s.fixedDeltaTime : s.deltaTime;
}
float Time::unscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::timeScale() { return State().timeScale; }

void Time::SetTimeScale(float value) {
    // Zero is allowed and freezes scaled time, while unscaled time goes on.
    if (!(value >= 0.0f) || !std::isfinite(value)) {
        throw Core::ArgumentOutOfRangeException("value", "The time scale must be zero or positive.");
    }
    State().timeScale = value;
}

float Time::time() { return static_cast<float>(timeAsDouble()); }
double Time::timeAsDouble() {
    const auto& s = State();
    return s.inFixedStep ? s.fixedTime : s.time;
}
float Time::unscaledTime() { return static_cast<float>(State().unscaledTime); }
double Time::unscaledTimeAsDouble() { return State().unscaledTime; }
float Time::fixedTime() { return static_cast<float>(State().fixedTime); }
// Measured on the frame's scaled clock even inside a fixed step, matching what MarkLevelLoaded
// stores.
float Time::timeSinceLevelLoad() { return static_cast<float>(State().time - State().levelLoadTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(realtimeSinceStartupAsDouble()); }

double Time::realtimeSinceStartupAsDouble() {
    const auto& s = State();
    // In a stepped frame the value stands still between frames, so it does not depend on the wall
    // clock.
    if (!s.realTimeFrame) return s.realtime;
    int64_t elapsedMs = Core::Clock().SteadyMilliseconds() - s.frameStartMs;
    // The sum already reaches the start of this frame, so only the time since then is added.
    // Negative elapsed time counts as zero.
    return s.realtime + static_cast<double>(std::max<int64_t>(elapsedMs, 0)) / 1000.0;
}

int Time::frameCount() { return State().frameCount; }
float Time::fixedDeltaTime() { return State().fixedDeltaTime; }

void Time::SetFixedDeltaTime(float value) {
    RequirePositive(value);
    State().fixedDeltaTime = value;
}

float Time::maximumDeltaTime() { return State().maximumDeltaTime; }

void Time::SetMaximumDeltaTime(float value) {
    RequirePositive(value);
    State().maximumDeltaTime = value;
}

bool Time::inFixedTimeStep() { return State().inFixedStep; }

float Time::BeginFrame(float unscaledSeconds, bool realTime) {
    auto& s = State();
    s.frameCount += 1;
    s.realtime += unscaledSeconds;
    s.realTimeFrame = realTime;
    if (realTime) {
        s.frameStartMs = Core::Clock().SteadyMilliseconds();
        Core::TimerTime::EndStepping();
    } else {
        // Stepped frames carry the core timers with them, so a stepped run holds its delays and repeats exactly.
        Core::TimerTime::Step(unscaledSeconds);
    }
    s.unscaledDeltaTime = unscaledSeconds;
    s.unscaledTime += unscaledSeconds;
    // The cap comes before the scale. With the defaults a 1 s frame yields about 0.333 s, enough
    // for 16 fixed steps of 0.02 s and not 50; at a scale of 2 it yields about 0.667 s. Unscaled
    // time still takes the full second.
    s.deltaTime = std::min(unscaledSeconds, s.maximumDeltaTime) * s.timeScale;
    s.time += s.deltaTime;
    return s.deltaTime;
}

void Time::BeginFixedStep() {
    auto& s = State();
    // Advanced before the step's callbacks run, so the first step reads 0.02 and not 0.
    s.fixedTime += s.fixedDeltaTime;
    s.inFixedStep = true;
}

void Time::EndFixedStep() { State().inFixedStep = false; }

void Time::MarkLevelLoaded() { State().levelLoadTime = State().time; }

void Time::Reset() { State() = TimeState{}; }

}  // namespace Engine
