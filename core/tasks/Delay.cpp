#include "core/tasks/Delay.h"

#include <memory>
#include <mutex>

#include "core/errors/Exception.h"
#include "core/tasks/MainThreadContext.h"
#include "core/tasks/TaskCompletionSource.h"

namespace Core {

namespace {

// Ties the timer and the token registration together so whichever comes second undoes the other.
struct DelayOperation {
    TaskCompletionSource<void> completion;
    uint64_t timerId = 0;
    std::mutex mutex;
    CancellationTokenRegistration registration;
    bool registrationDone = false;  // guarded by mutex; set once the registration no longer matters

    void Elapse() {
        if (!completion.TrySetResult()) return;
        CancellationTokenRegistration finished;
        {
            std::lock_guard<std::mutex> lock(mutex);
            registrationDone = true;
            finished = std::move(registration);
        }
        // Unregistered so that a long-lived token does not keep every finished delay.
        finished.Dispose();
    }

    void Cancel() {
        if (completion.TrySetCanceled() && timerId != 0) MainThreadContext::Instance().CancelTimer(timerId);
    }

    void KeepRegistration(CancellationTokenRegistration made) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (!registrationDone) {
                registration = std::move(made);
                return;
            }
        }
        made.Dispose();
    }
};

}  // namespace

Task<void> Delay(int millisecondsDelay, CancellationToken token) {
    if (millisecondsDelay < -1) {
        throw ArgumentOutOfRangeException(
            "millisecondsDelay",
            "The value needs to be either -1 (signifying an infinite timeout), 0 or a positive integer.");
    }
    if (token.IsCancellationRequested()) return Task<void>::FromCanceled();

    auto operation = std::make_shared<DelayOperation>();
    Task<void> task = operation->completion.Task();
    if (millisecondsDelay != -1) {
        operation->timerId =
            MainThreadContext::Instance().ScheduleTimer(millisecondsDelay, [operation] { operation->Elapse(); });
    }
    if (token.CanBeCanceled()) {
        // The timer id is written before Register, whose lock publishes it to the cancelling thread.
        operation->KeepRegistration(token.Register([operation] { operation->Cancel(); }));
    }
    return task;
}

}  // namespace Core
