// Frame-stepped routines: a coroutine that yields what it waits for; its host component advances it once per
// frame and stops it when the component dies or its object is deactivated.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

// What a routine waits for before its next step.
struct RoutineStep {
    enum class Kind {
        NextFrame,            // the next frame's routine pass
        WaitSeconds,          // scaled game time (stands still while the time scale is 0)
        WaitSecondsRealtime,  // unscaled time
        WaitFrames,           // that many routine passes
        WaitUntil,            // the first routine pass at which the condition holds
        WaitForEndOfFrame,    // the end of this frame, after the GUI pass
        Done,                 // ends the routine (for step functions)
    };
    Kind kind = Kind::NextFrame;
    float seconds = 0.0f;
    int frames = 0;
    std::function<bool()> condition;
};

inline RoutineStep NextFrame() { return {}; }
inline RoutineStep WaitForSeconds(float seconds) { return {RoutineStep::Kind::WaitSeconds, seconds, 0, {}}; }
inline RoutineStep WaitForSecondsRealtime(float seconds) {
    return {RoutineStep::Kind::WaitSecondsRealtime, seconds, 0, {}};
}
inline RoutineStep WaitFrames(int frames) { return {RoutineStep::Kind::WaitFrames, 0.0f, frames, {}}; }
inline RoutineStep WaitUntil(std::function<bool()> condition) {
    return {RoutineStep::Kind::WaitUntil, 0.0f, 0, std::move(condition)};
}
inline RoutineStep WaitWhile(std::function<bool()> condition) {
    return WaitUntil([condition = std::move(condition)] { return !condition(); });
}
inline RoutineStep WaitForEndOfFrame() { return {RoutineStep::Kind::WaitForEndOfFrame, 0.0f, 0, {}}; }
inline RoutineStep RoutineDone() { return {RoutineStep::Kind::Done, 0.0f, 0, {}}; }

// The return type of a routine body: `Routine Blink() { co_yield WaitForSeconds(0.5f); ... }`. A body may also
// `co_yield` another Routine, which then runs to its end as part of this one.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() noexcept = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Runs the body to its next yield: true when it yielded (see Current()), false when it has finished.
    // An exception thrown by the body comes out of here, and the routine counts as finished.
    bool MoveNext();
    // What the last MoveNext yielded.
    const RoutineStep& Current() const;
    bool IsFinished() const noexcept;
    explicit operator bool() const noexcept { return handle != nullptr; }

    // A routine that calls step once per advance until it returns Done.
    static Routine FromSteps(std::function<RoutineStep()> step);

    struct promise_type {
        RoutineStep current;
        std::exception_ptr error;
        std::unique_ptr<Routine> inner;

        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(RoutineStep step) {
            current = std::move(step);
            return {};
        }
        std::suspend_always yield_value(Routine nested);
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };

private:
    explicit Routine(Handle handle) noexcept : handle(handle) {}
    Handle handle = nullptr;
};

namespace Detail {
struct RoutineState;
}

// Names one started routine; empty when nothing was started. Equal handles name the same start.
class RoutineHandle {
public:
    RoutineHandle() noexcept = default;
    explicit RoutineHandle(std::shared_ptr<Detail::RoutineState> state) noexcept;
    // True until the routine finishes or is stopped.
    bool IsRunning() const noexcept;
    explicit operator bool() const noexcept { return id != 0; }
    friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) noexcept { return a.id == b.id; }

private:
    friend class World;
    std::weak_ptr<Detail::RoutineState> state;
    uint64_t id = 0;
};

// Waits for a routine started elsewhere.
RoutineStep WaitForRoutine(RoutineHandle routine);

}  // namespace Engine
