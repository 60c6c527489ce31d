// The scheduler's lists, its tick and its static accessor.
#include "framework/scheduling/Scheduler.h"

#include <utility>

#include "engine/loop/Time.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"
#include "framework/helpers/CustomDebug.h"
#include "framework/ioc/Services.h"

namespace Modules::General {

namespace {

// The one cached scheduler. The lock guards only these fields, never a lookup or a creation.
struct InstanceCache {
    std::mutex mutex;
    std::shared_ptr<Abstraction::IScheduler> instance;
    bool isComponent = false;
    Engine::Ref<Scheduler> component;
};

InstanceCache& Cache() {
    static InstanceCache cache;
    return cache;
}

// The cached scheduler, or null; a destroyed scheduler component is forgotten rather than handed out.
std::shared_ptr<Abstraction::IScheduler> Cached() {
    InstanceCache& cache = Cache();
    std::lock_guard lock(cache.mutex);
    if (cache.isComponent && !cache.component) {
        cache.instance.reset();
        cache.isComponent = false;
    }
    return cache.instance;
}

std::shared_ptr<Abstraction::IScheduler> NotOwning(Scheduler* component) {
    return std::shared_ptr<Abstraction::IScheduler>(component, [](Abstraction::IScheduler*) {});
}

}  // namespace

Scheduler::Scheduler() : lists(std::make_shared<Detail::SchedulerLists>()) {}

void Scheduler::Awake() { mainThread.store(std::this_thread::get_id()); }

void Scheduler::Update() { Tick(Engine::Time::deltaTime(), Engine::Time::unscaledDeltaTime()); }

bool Scheduler::OnMainThread() const { return mainThread.load() == std::this_thread::get_id(); }

void Scheduler::ResolveTarget(SchedulerTask& task) {
    task.targetResolved = true;
    if (task.Target() == nullptr) return;
    if (Engine::Object* object = Engine::Detail::FindObjectAt(task.Target())) {
        task.targetLife = Engine::Detail::LivenessOf(*object);
        task.targetIsEngineObject = true;
    }
}

// ---- The static accessor ----

std::shared_ptr<Abstraction::IScheduler> Scheduler::Instance() {
    if (auto cached = Cached()) return cached;

    if (auto registered = Modules::General::Services::GetService<Abstraction::IScheduler>()) {
        InstanceCache& cache = Cache();
        std::lock_guard lock(cache.mutex);
        if (!cache.instance) {
            cache.instance = registered;
            cache.component = Engine::Ref<Scheduler>(dynamic_cast<Scheduler*>(registered.get()));
            cache.isComponent = static_cast<bool>(cache.component);
        }
        return cache.instance;
    }

    Engine::Ref<Engine::GameObject> holder = Engine::GameObject::Create("Scheduler");
    Engine::Object::DontDestroyOnLoad(holder);
    Engine::Ref<Scheduler> created = holder->AddComponent<Scheduler>();
    InstanceCache& cache = Cache();
    std::lock_guard lock(cache.mutex);
    if (!cache.instance) {
        cache.instance = NotOwning(created.Get());
        cache.component = created;
        cache.isComponent = true;
    }
    return cache.instance;
}

std::shared_ptr<Abstraction::IScheduler> Scheduler::InstanceIfExist() { return Cached(); }

void Scheduler::ResetForTests() {
    InstanceCache& cache = Cache();
    std::lock_guard lock(cache.mutex);
    cache.instance.reset();
    cache.component.Reset();
    cache.isComponent = false;
}

// ---- The tick ----

void Scheduler::Tick(float deltaTime, float unscaledDeltaTime) {
    {
        // The merge is all the lock covers: each task remembers its place in the active list, so a removal
        // costs the same however many tasks are active.
        std::lock_guard lock(lists->lockobj);
        if (!lists->addList.empty()) {
            for (auto position = lists->addList.begin(); position != lists->addList.end(); ++position) {
                (*position)->activePosition = position;  // splicing keeps the position valid
                (*position)->active = true;
            }
            lists->schedulers.splice(lists->schedulers.end(), lists->addList);
        }
        if (!lists->removeList.empty()) {
            for (const auto& removed : lists->removeList) {
                // Another scheduler's task is in no list of this one; its place is guarded by its own lock.
                if (!removed->MadeBy(lists) || !removed->active) continue;
                lists->schedulers.erase(removed->activePosition);
                removed->active = false;
            }
            lists->removeList.clear();
        }
    }
    // Only this tick changes the structure of the active list, so it is walked without the lock; callbacks may
    // add, remove and pause tasks, which the lock-holding operations record for the next tick.
    for (const auto& task : lists->schedulers) {
        // Tasks made off the main thread learn here, before their first tick, whether an engine object owns them.
        if (!task->targetResolved) ResolveTarget(*task);
        if (task->targetIsEngineObject && task->IsTargetAbsent()) {
            QueueRemoval(*lists, task);
            continue;
        }
        task->CustomUpdate(task->IsNeedUnscaledDeltaTime() ? unscaledDeltaTime : deltaTime);
    }
}

void Scheduler::QueueRemoval(Detail::SchedulerLists& lists, std::shared_ptr<SchedulerTask> task) {
    std::lock_guard lock(lists.lockobj);
    lists.removeList.push_back(std::move(task));
}

// ---- Operations ----

std::shared_ptr<SchedulerTask> Scheduler::NewTask(const void* target, Callback selector, float interval, bool unscaled,
                                                  bool autoRemove) {
    auto task = std::make_shared<SchedulerTask>(target, std::move(selector), interval, unscaled, autoRemove);
    task->owner = lists;
    // On the main thread the target is checked now, so a target destroyed before the next tick is still
    // recognised; other threads' tasks are checked when the tick merges them.
    if (OnMainThread()) ResolveTarget(*task);
    return task;
}

template <class Fn>
void Scheduler::ForEachMatching(const void* target, const Callback* selector, Fn&& action) {
    for (auto* list : {&lists->schedulers, &lists->addList}) {
        for (const auto& task : *list) {
            if (task->Target() != target) continue;
            if (selector && !(task->Method() == *selector)) continue;
            action(task);
        }
    }
}

void Scheduler::ScheduleMethod(const void* target, Callback selector, float interval, bool isNeedUnscaledDeltaTime) {
    std::lock_guard lock(lists->lockobj);
    bool matched = false;
    ForEachMatching(target, &selector, [&](const std::shared_ptr<SchedulerTask>& task) {
        matched = true;
        CustomDebug::LogFormat("Scheduler: update interval for method {0} from: {1} to: {2}", "System.Action",
                               task->Interval(), interval);
        task->SetInterval(interval);
        task->SetElapsed(0.0f);
    });
    if (!matched)
        lists->addList.push_back(NewTask(target, std::move(selector), interval, isNeedUnscaledDeltaTime, false));
}

void Scheduler::ScheduleMethod(const void* target, Callback selector) {
    ScheduleMethod(target, std::move(selector), 0.0f, false);
}

std::shared_ptr<SchedulerTask> Scheduler::CallMethodWithDelay(const void* target, Callback selector, float delay,
                                                              bool isNeedUnscaledDeltaTime) {
    auto task = NewTask(target, std::move(selector), delay, isNeedUnscaledDeltaTime, true);
    std::lock_guard lock(lists->lockobj);
    lists->addList.push_back(task);
    return task;
}

std::shared_ptr<SchedulerTask> Scheduler::CallMethodFromEngineThread(const void* target, Callback selector) {
    return CallMethodWithDelay(target, std::move(selector), 0.0f, false);
}

void Scheduler::UnscheduleAllMethodForTarget(const void* target) {
    std::lock_guard lock(lists->lockobj);
    ForEachMatching(target, nullptr, [&](const auto& task) { lists->removeList.push_back(task); });
}

void Scheduler::UnscheduleMethod(const void* target, const Callback& selector) {
    std::lock_guard lock(lists->lockobj);
    ForEachMatching(target, &selector, [&](const auto& task) { lists->removeList.push_back(task); });
}

void Scheduler::UnscheduleTask(const std::shared_ptr<SchedulerTask>& task) {
    if (!task) return;
    QueueRemoval(*lists, task);
}

void Scheduler::PauseMethod(const void* target, const Callback& selector) {
    std::lock_guard lock(lists->lockobj);
    ForEachMatching(target, &selector, [](const auto& task) { task->SetPaused(true); });
}

void Scheduler::UnpauseMethod(const void* target, const Callback& selector) {
    std::lock_guard lock(lists->lockobj);
    ForEachMatching(target, &selector, [](const auto& task) { task->SetPaused(false); });
}

void Scheduler::PauseAllMethodForTarget(const void* target) {
    std::lock_guard lock(lists->lockobj);
    ForEachMatching(target, nullptr, [](const auto& task) { task->SetPaused(true); });
}

void Scheduler::UnpauseAllMethodForTarget(const void* target) {
    std::lock_guard lock(lists->lockobj);
    ForEachMatching(target, nullptr, [](const auto& task) { task->SetPaused(false); });
}

std::size_t Scheduler::ActiveTaskCount() const {
    std::lock_guard lock(lists->lockobj);
    return lists->schedulers.size();
}

std::size_t Scheduler::PendingTaskCount() const {
    std::lock_guard lock(lists->lockobj);
    return lists->addList.size();
}

}  // namespace Modules::General
