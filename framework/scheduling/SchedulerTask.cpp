// The per-tick arithmetic of one task.
#include "framework/scheduling/SchedulerTask.h"

#include <utility>

#include "framework/scheduling/Scheduler.h"

namespace Modules::General {

SchedulerTask::SchedulerTask(const void* target, Callback method, float interval, bool isNeedUnscaledDeltaTime)
    : SchedulerTask(target, std::move(method), interval, isNeedUnscaledDeltaTime, false) {}

SchedulerTask::SchedulerTask(const void* target, Callback method, float interval, bool isNeedUnscaledDeltaTime,
                             bool autoRemove)
    : target(target),
      method(std::move(method)),
      interval(interval),
      autoRemove(autoRemove),
      unscaled(isNeedUnscaledDeltaTime) {}

bool SchedulerTask::IsTargetAbsent() const noexcept {
    if (target == nullptr) return true;
    // Nothing tracks the lifetime of other targets, so they count as present until their tasks are
    // unscheduled.
    if (!targetIsEngineObject) return false;
    auto life = targetLife.lock();
    return !life || !life->alive;
}

void SchedulerTask::CustomUpdate(float deltaTime) {
    if (IsTargetAbsent() || !method || Paused()) return;
    float gathered = Elapsed() + deltaTime;
    const float every = Interval();
    if (gathered < every) {
        SetElapsed(gathered);
        return;
    }
    // With interval 1, elapsed 0.75 and a tick of 1.5, the task fires and keeps 1.25. A next tick
    // of 0.25 fires again and keeps 0.5.
    gathered -= every;
    // Stored before the callback runs, so a callback that reschedules this task and resets Elapsed
    // is not overwritten.
    SetElapsed(gathered);
    if (autoRemove) {
        // QueueRemoval releases the lists' lock before the callback starts, so the callback can
        // call the scheduler without deadlock.
        if (auto lists = owner.lock()) Scheduler::QueueRemoval(*lists, shared_from_this());
    }
    method();
}

float SchedulerTask::GetRemainingTime() const noexcept {
    // Read once, so both limits use the same value even if another thread changes the interval
    // meanwhile.
    const float every = Interval();
    float remaining = every - Elapsed();
    if (remaining < 0.0f) {
        remaining = 0.0f;
    } else if (remaining > every) {
        remaining = every;
    }
    return remaining;
}

}  // namespace Modules::General
