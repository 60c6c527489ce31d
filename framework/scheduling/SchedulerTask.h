// One timed call of the scheduler: its owner, callback, interval and clock, shared by reference between the
// scheduler's lists and the caller that received it.
#pragma once

#include <atomic>
#include <list>
#include <memory>

#include "core/events/Delegate.h"
#include "engine/objects/Ref.h"

namespace Modules::General {

class Scheduler;

namespace Detail {
struct SchedulerLists;
}

// Seconds are 32-bit floats, as the scheduler's arithmetic is defined on them. Interval, Elapsed and Paused
// may be changed by any thread's scheduler call while the main thread ticks, so they are atomic; the rest is
// fixed at construction.
class SchedulerTask : public std::enable_shared_from_this<SchedulerTask> {
public:
    using Callback = Core::Delegate<void()>;

    // A repeating task.
    SchedulerTask(const void* target, Callback method, float interval, bool isNeedUnscaledDeltaTime);
    SchedulerTask(const void* target, Callback method, float interval, bool isNeedUnscaledDeltaTime, bool autoRemove);
    SchedulerTask(const SchedulerTask&) = delete;
    SchedulerTask& operator=(const SchedulerTask&) = delete;

    // Identifies the owner by address; never dereferenced. A task without one never fires.
    const void* Target() const noexcept { return target; }
    const Callback& Method() const noexcept { return method; }
    // Seconds between firings; for a one-shot task, the delay.
    float Interval() const noexcept { return interval.load(std::memory_order_relaxed); }
    void SetInterval(float value) noexcept { interval.store(value, std::memory_order_relaxed); }
    // Seconds gathered since the task was added or last fired.
    float Elapsed() const noexcept { return elapsed.load(std::memory_order_relaxed); }
    void SetElapsed(float value) noexcept { elapsed.store(value, std::memory_order_relaxed); }
    // True for one-shot tasks: the task leaves its scheduler at the tick after it fired.
    bool AutoRemove() const noexcept { return autoRemove; }
    // A paused task keeps its Elapsed and does not advance.
    bool Paused() const noexcept { return paused.load(std::memory_order_relaxed); }
    void SetPaused(bool value) noexcept { paused.store(value, std::memory_order_relaxed); }
    // True: advanced with the unscaled frame time; false: with the scaled one.
    bool IsNeedUnscaledDeltaTime() const noexcept { return unscaled; }

    // One tick: nothing without a live target, a callback, or while paused; otherwise Elapsed grows by
    // deltaTime, and once it reaches Interval it loses one Interval (the rest carries over, so a long frame is
    // caught up one firing per tick) and the callback runs. A one-shot task first queues its own removal on the
    // scheduler that made it, so it is gone even when the callback throws.
    void CustomUpdate(float deltaTime);

    // Interval - Elapsed, kept within [0, Interval] by testing the minimum first, so a negative interval gives 0.
    float GetRemainingTime() const noexcept;

    // True when the target is missing, or is an engine object that has been destroyed.
    bool IsTargetAbsent() const noexcept;

private:
    friend class Scheduler;

    const void* target;
    Callback method;
    std::atomic<float> interval;
    std::atomic<float> elapsed{0.0f};
    bool autoRemove;
    std::atomic<bool> paused{false};
    bool unscaled;

    // Whether the task was made by the scheduler holding these lists (also after they are gone).
    bool MadeBy(const std::shared_ptr<Detail::SchedulerLists>& lists) const noexcept {
        return !owner.owner_before(lists) && !lists.owner_before(owner);
    }

    // Set by the scheduler that made the task, on the main thread.
    std::weak_ptr<Detail::SchedulerLists> owner;
    // Its node in the owner's active list while active; guarded by the owner's lock.
    std::list<std::shared_ptr<SchedulerTask>>::iterator activePosition;
    bool active = false;
    bool targetResolved = false;  // whether the target's engine-object check has been made
    std::weak_ptr<Engine::Detail::Liveness> targetLife;
    bool targetIsEngineObject = false;
};

}  // namespace Modules::General
