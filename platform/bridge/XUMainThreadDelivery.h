// The bridge's road to the main thread: the scheduler's one-shot calls, reachable from the Java thread.
#pragma once

#include <functional>

class XUMainThreadDelivery {
public:
    XUMainThreadDelivery() = delete;

    // Scheduler::Instance().CallMethodWithDelay(target, action, delay, unscaled) from any thread. When no
    // scheduler exists yet and the caller is not the main thread, the scheduler (a scene object) is made on
    // the main thread first, and the call is queued from there.
    static void CallWithDelay(const void* target, std::function<void()> action, float delay, bool unscaled);
    // The same with the scheduler itself as the target.
    static void CallOnScheduler(std::function<void()> action, float delay, bool unscaled);
    // Runs work on the main thread at its next pump (Core::MainThreadContext).
    static void Post(std::function<void()> work);
};
