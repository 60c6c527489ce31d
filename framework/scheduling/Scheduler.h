// The framework's main-thread timer: a persistent scene component that, once per frame, merges the tasks added
// and removed since the last tick under its lock and then ticks every active task outside it.
#pragma once

#include <atomic>
#include <cstddef>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "framework/scheduling/IScheduler.h"
#include "framework/scheduling/SchedulerTask.h"

namespace Modules::General {

namespace Detail {
// The three task lists and the one lock that guards them; tasks keep a weak link to it so a one-shot task
// leaves the scheduler that ticked it.
struct SchedulerLists {
    std::mutex lockobj;
    std::list<std::shared_ptr<SchedulerTask>> schedulers;  // active, in the order they became active
    std::list<std::shared_ptr<SchedulerTask>> addList;     // added since the last tick, in call order
    std::list<std::shared_ptr<SchedulerTask>> removeList;  // removed at the next tick; may repeat a task
};
}  // namespace Detail

// Any thread may call the IScheduler operations; callbacks run only on the main thread, inside the tick, and
// outside the lock. Additions and removals take effect at the start of the next tick, additions first.
// A task whose target is an engine object is dropped once that object is destroyed, and never fires after.
class Scheduler final : public Engine::SceneComponent, public Abstraction::IScheduler {
public:
    Scheduler();

    // The cached scheduler; else the IScheduler registered in Modules::General::Services (then cached); else a
    // new persistent object "Scheduler" with a Scheduler component (cached). Once cached it is never replaced
    // by a later registration; a cached scheduler component that has been destroyed is forgotten. The first
    // call must come from the main thread. A scheduler component is handed out without ownership: do not keep
    // it across frames, ask Instance again.
    static std::shared_ptr<Abstraction::IScheduler> Instance();
    // The cached scheduler, or null; never creates one.
    static std::shared_ptr<Abstraction::IScheduler> InstanceIfExist();
    // Forgets the cached scheduler.
    static void ResetForTests();

    void ScheduleMethod(const void* target, Callback selector, float interval, bool isNeedUnscaledDeltaTime) override;
    void ScheduleMethod(const void* target, Callback selector) override;
    std::shared_ptr<SchedulerTask> CallMethodWithDelay(const void* target, Callback selector, float delay,
                                                       bool isNeedUnscaledDeltaTime) override;
    std::shared_ptr<SchedulerTask> CallMethodFromEngineThread(const void* target, Callback selector) override;
    void UnscheduleAllMethodForTarget(const void* target) override;
    void UnscheduleMethod(const void* target, const Callback& selector) override;
    void UnscheduleTask(const std::shared_ptr<SchedulerTask>& task) override;
    void PauseMethod(const void* target, const Callback& selector) override;
    void UnpauseMethod(const void* target, const Callback& selector) override;
    void PauseAllMethodForTarget(const void* target) override;
    void UnpauseAllMethodForTarget(const void* target) override;

    // One tick with these frame deltas; the engine's per-frame Update calls it with Time's deltas.
    void Tick(float deltaTime, float unscaledDeltaTime);

    // Counts for tests and diagnostics, taken under the lock.
    std::size_t ActiveTaskCount() const;
    std::size_t PendingTaskCount() const;

protected:
    void Awake() override;
    void Update() override;

private:
    friend class SchedulerTask;

    static void QueueRemoval(Detail::SchedulerLists& lists, std::shared_ptr<SchedulerTask> task);
    // Finds the engine object at the task's target address (as its engine base or as its most derived object),
    // so the task can die with it; constant time, whatever the number of objects. Main thread only: the
    // engine's object table belongs to it.
    static void ResolveTarget(SchedulerTask& task);
    std::shared_ptr<SchedulerTask> NewTask(const void* target, Callback selector, float interval, bool unscaled,
                                           bool autoRemove);
    bool OnMainThread() const;
    // Walks the active then the pending tasks of target (and, when given, of selector), under the lock.
    template <class Fn>
    void ForEachMatching(const void* target, const Callback* selector, Fn&& action);

    std::shared_ptr<Detail::SchedulerLists> lists;
    std::atomic<std::thread::id> mainThread;
};

}  // namespace Modules::General
