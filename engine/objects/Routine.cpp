// Driving a routine body: nested routines run to their end inside the step that yielded them.
#include "engine/objects/Routine.h"

#include "engine/objects/RoutineState.h"

namespace Engine {

// Self-assignment has to be skipped: destroying the frame first would leave this routine holding a
// handle to freed memory.
Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle) handle.destroy();
        handle = std::exchange(other.handle, nullptr);
    }
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

std::suspend_always Routine::promise_type::yield_value(Routine nested) {
    inner = std::make_unique<Routine>(std::move(nested));
    return {};
}

bool Routine::MoveNext() {
    if (!handle || handle.done()) return false;
    promise_type& promise = handle.promise();
    for (;;) {
        if (promise.inner) {
            bool more = false;
            try {
                more = promise.inner->MoveNext();
            } catch (...) {
                // The outer body cannot catch a nested exception: its frame is destroyed while
                // suspended at the co_yield, and the null handle then makes IsFinished true.
                promise.inner.reset();
                handle.destroy();
                handle = nullptr;
                throw;
            }
            if (more) {
                // Copied up one level at each depth, so the outermost Current() gives the
                // innermost routine's step.
                promise.current = promise.inner->Current();
                return true;
            }
            promise.inner.reset();
        }
        handle.resume();
        if (promise.error) {
            // The promise lives inside the coroutine frame, so the exception is copied out before
            // destroy frees it.
            std::exception_ptr error = promise.error;
            handle.destroy();
            handle = nullptr;
            std::rethrow_exception(error);
        }
        if (handle.done()) return false;
        // A nested routine was yielded: its first step belongs to this advance.
        if (!promise.inner) return true;
    }
}

const RoutineStep& Routine::Current() const {
    static const RoutineStep none;
    return handle ? handle.promise().current : none;
}

bool Routine::IsFinished() const noexcept { return !handle || handle.done(); }

// The body starts suspended, so step is first called by the first MoveNext, not here.
Routine Routine::FromSteps(std::function<RoutineStep()> step) {
    for (;;) {
        RoutineStep next = step();
        if (next.kind == RoutineStep::Kind::Done) co_return;
        co_yield std::move(next);
    }
}

RoutineHandle::RoutineHandle(std::shared_ptr<Detail::RoutineState> routine) noexcept
    : state(routine), id(routine ? routine->id : 0) {}

bool RoutineHandle::IsRunning() const noexcept {
    auto routine = state.lock();
    return routine && !routine->finished;
}

// The captured handle holds a weak reference, so waiting does not keep the routine's state alive.
// An empty handle is not running, so its wait ends at the first check.
RoutineStep WaitForRoutine(RoutineHandle routine) {
    return WaitUntil([routine] { return !routine.IsRunning(); });
}

}  // namespace Engine
