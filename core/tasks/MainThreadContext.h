// The main thread's context: posted work and due timers run there, once per frame, inside Pump().
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>

#include "core/tasks/SynchronizationContext.h"

namespace Core {

// Any thread may Post and schedule or cancel timers; only the main thread pumps. Timers measure against
// Core::TimerTime: real steady time, or the frames stepped in a stepped run.
class MainThreadContext final : public SynchronizationContext {
public:
    // The one instance; it is never destroyed, so work posted late in the process stays safe.
    static MainThreadContext& Instance();
    // Makes the calling thread the main thread and sets it as that thread's Current(). Call once at start-up.
    static void Install();
    // True only on the installed main thread.
    static bool IsMainThread() noexcept;
    // For tests: drops queued work and timers (their tasks never end), forgets the main thread, clears the
    // calling thread's Current() if it is this context and puts TimerTime back on the installed clock.
    static void Reset();

    // Throws ArgumentNullException("work") for an empty function.
    void Post(std::function<void()> work) override;

    // Once per frame, on the main thread: first fires the timers due by now (in due order; timers added while
    // they fire wait for the next Pump), then runs the work posted before this Pump began (work posted during it
    // runs at the next Pump). An exception from one item is reported through ReportUnhandledException and the
    // rest still run. Throws InvalidOperationException off the main thread or when called from inside Pump().
    void Pump();

    // Calls callback in the first Pump at which the clock has reached now + delayMilliseconds (so a delay of 0
    // fires at the next Pump). Returns an id for CancelTimer; ids are never reused.
    uint64_t ScheduleTimer(int64_t delayMilliseconds, std::function<void()> callback);
    // True when the timer was still waiting; it will then never fire.
    bool CancelTimer(uint64_t timerId);

    std::size_t PendingWorkCount() const;
    std::size_t PendingTimerCount() const;

private:
    MainThreadContext() = default;

    mutable std::mutex mutex;
    std::deque<std::function<void()>> queue;
    // Keyed by (due time, id): due order, and first scheduled first among equal due times.
    std::map<std::pair<int64_t, uint64_t>, std::function<void()>> timers;
    std::unordered_map<uint64_t, int64_t> timerDue;
    uint64_t nextTimerId = 1;

    std::atomic<std::thread::id> mainThread{};
    bool pumping = false;  // read and written on the main thread only
};

}  // namespace Core
