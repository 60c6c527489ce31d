/*
 * Queues work and timers from any thread and runs them on the main thread. Pump() moves the due
 * timers and the posted work into local containers under the mutex, then runs them without it, so
 * callbacks are free to post, schedule or cancel. Each timer lives in two maps, one ordered by due
 * time for firing and one by id for cancelling, and they must change together under the lock.
 */
#include "core/tasks/MainThreadContext.h"

#include <vector>

#include "core/errors/Exception.h"
#include "core/tasks/UnhandledException.h"
#include "core/time/Clock.h"

namespace Core {

namespace {

// Being noexcept, it lets Pump() carry on with the next item after a failure.
void RunReported(std::function<void()>& work) noexcept {
    try {
        work();
    } catch (...) {
        ReportUnhandledException(std::current_exception());
    }
}

}  // namespace

MainThreadContext& MainThreadContext::Instance() {
    static MainThreadContext* const instance = new MainThreadContext();
    return *instance;
}

void MainThreadContext::Install() {
    MainThreadContext& context = Instance();
    context.mainThread.store(std::this_thread::get_id(), std::memory_order_release);
    SynchronizationContext::SetCurrent(&context);
}

bool MainThreadContext::IsMainThread() noexcept {
    return Instance().mainThread.load(std::memory_order_acquire) == std::this_thread::get_id();
}

void MainThreadContext::Reset() {
    MainThreadContext& context = Instance();
    std::deque<std::function<void()>> droppedWork;
    std::map<std::pair<int64_t, uint64_t>, std::function<void()>> droppedTimers;
    {
        std::lock_guard<std::mutex> lock(context.mutex);
        droppedWork.swap(context.queue);
        droppedTimers.swap(context.timers);
        context.timerDue.clear();
    }
    context.mainThread.store(std::thread::id(), std::memory_order_release);
    context.pumping = false;
    TimerTime::Reset();
    if (SynchronizationContext::Current() == &context) SynchronizationContext::SetCurrent(nullptr);
    // The dropped callbacks are destroyed here, outside the lock, since their captures may call back in.
}

void MainThreadContext::Post(std::function<void()> work) {
    if (!work) throw ArgumentNullException("work");
    std::lock_guard<std::mutex> lock(mutex);
    queue.push_back(std::move(work));
}

void MainThreadContext::Pump() {
    if (!IsMainThread()) throw InvalidOperationException("Pump() must be called on the main thread.");
    if (pumping) throw InvalidOperationException("Pump() is already running.");
    pumping = true;
    // Clears the flag on every way out, including an exception, so that a later Pump() is not
    // refused.
    struct PumpingFlag {
        bool& flag;
        ~PumpingFlag() { flag = false; }
    } clearOnExit{pumping};

    std::deque<std::function<void()>> work;
    std::vector<std::function<void()>> dueTimers;
    // Read once, so all timers in this pass are judged against the same moment.
    const int64_t now = TimerTime::Milliseconds();
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Leaves an empty queue behind, which is where work posted during this pass collects.
        work.swap(queue);
        // The map is sorted by due time, so the scan stops at the first timer not yet due. With
        // now at 120 and keys (100, 1), (100, 2) and (150, 3), the first two are taken in that
        // order.
        while (!timers.empty() && timers.begin()->first.first <= now) {
            auto first = timers.begin();
            // From here on CancelTimer() returns false for this id, even if its callback has not
            // started yet.
            timerDue.erase(first->first.second);
            dueTimers.push_back(std::move(first->second));
            timers.erase(first);
        }
    }
    for (auto& callback : dueTimers) RunReported(callback);
    for (auto& item : work) RunReported(item);
}

uint64_t MainThreadContext::ScheduleTimer(int64_t delayMilliseconds, std::function<void()> callback) {
    if (delayMilliseconds < 0) {
        throw ArgumentOutOfRangeException("delayMilliseconds", "The delay must not be negative.");
    }
    if (!callback) throw ArgumentNullException("callback");
    const int64_t due = TimerTime::Milliseconds() + delayMilliseconds;
    std::lock_guard<std::mutex> lock(mutex);
    // Ids start at 1, so callers can use 0 for no timer.
    const uint64_t id = nextTimerId++;
    timers.emplace(std::make_pair(due, id), std::move(callback));
    timerDue.emplace(id, due);
    return id;
}

bool MainThreadContext::CancelTimer(uint64_t timerId) {
    // Declared before the lock so that it is destroyed after the unlock, since the callback's
    // captures may call back in.
    std::function<void()> dropped;
    std::lock_guard<std::mutex> lock(mutex);
    auto found = timerDue.find(timerId);
    if (found == timerDue.end()) return false;
    // The due time completes the key, and the entry is sure to exist because both maps are kept in
    // step.
    auto entry = timers.find(std::make_pair(found->second, timerId));
    dropped = std::move(entry->second);
    timers.erase(entry);
    timerDue.erase(found);
    return true;
}

std::size_t MainThreadContext::PendingWorkCount() const {
    std::lock_guard<std::mutex> lock(mutex);
    // Work that a running Pump() has already taken is not counted.
    return queue.size();
}

std::size_t MainThreadContext::PendingTimerCount() const {
    std::lock_guard<std::mutex> lock(mutex);
    return timers.size();
}

}  // namespace Core
