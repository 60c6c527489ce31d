// The framework's main-thread timer as services see it: one-shot and repeating calls, callable from any thread.
#pragma once

#include <memory>

#include "core/events/Delegate.h"
#include "core/types/TypeOf.h"

namespace Modules::General {
class SchedulerTask;
}  // namespace Modules::General

namespace Modules::General::Abstraction {

// A target identifies the owner of its tasks by address only (never dereferenced); a task without a target
// never fires. Callbacks are equal when they call the same function on the same object (Core::Bind), so a
// method can be unscheduled by naming it again. Every callback runs on the main thread, inside the scheduler's
// tick; operations take effect from the next tick.
class IScheduler {
public:
    using Callback = Core::Delegate<void()>;

    virtual ~IScheduler() = default;

    // A repeating task every interval seconds (0: every tick); scheduling the same target and callback again
    // restarts that task with the new interval.
    virtual void ScheduleMethod(const void* target, Callback selector, float interval,
                                bool isNeedUnscaledDeltaTime) = 0;
    // Every tick, in scaled time.
    virtual void ScheduleMethod(const void* target, Callback selector) = 0;
    // A one-shot task after delay seconds of scaled (or unscaled) time; each call adds a new task.
    virtual std::shared_ptr<SchedulerTask> CallMethodWithDelay(const void* target, Callback selector, float delay,
                                                               bool isNeedUnscaledDeltaTime) = 0;
    // CallMethodWithDelay(target, selector, 0, false): the callback runs on the main thread at the next tick.
    virtual std::shared_ptr<SchedulerTask> CallMethodFromEngineThread(const void* target, Callback selector) = 0;
    virtual void UnscheduleAllMethodForTarget(const void* target) = 0;
    virtual void UnscheduleMethod(const void* target, const Callback& selector) = 0;
    virtual void UnscheduleTask(const std::shared_ptr<SchedulerTask>& task) = 0;
    virtual void PauseMethod(const void* target, const Callback& selector) = 0;
    virtual void UnpauseMethod(const void* target, const Callback& selector) = 0;
    virtual void PauseAllMethodForTarget(const void* target) = 0;
    virtual void UnpauseAllMethodForTarget(const void* target) = 0;
};

BREWDOCK_INTERFACE(IScheduler, "Modules.General.Abstraction", "IScheduler") {}

}  // namespace Modules::General::Abstraction
