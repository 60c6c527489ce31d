// Task<T>: the shared outcome of an operation that ends once, with a value, a fault or a cancellation.
#pragma once

#include <chrono>
#include <condition_variable>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/errors/Exception.h"
#include "core/tasks/SynchronizationContext.h"
#include "core/tasks/UnhandledException.h"

namespace Core {

enum class TaskStatus { Pending, RanToCompletion, Canceled, Faulted };

// What a cancelled task throws from Result() or co_await when it carries no cancellation error of its own.
class TaskCanceledException : public OperationCanceledException {
public:
    explicit TaskCanceledException(std::string message = "A task was canceled.")
        : OperationCanceledException(std::move(message)) {}
    const char* TypeName() const noexcept override { return "System.Threading.Tasks.TaskCanceledException"; }
};

template <class T = void>
class Task;

namespace Detail {

// Outcome and continuations, guarded by one mutex. The status is published with release after the value or
// error is written, so a reader that sees a final status (acquire) may read them without the lock: they never
// change again.
class TaskStateBase {
public:
    using Continuation = std::function<void()>;

    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;

    TaskStatus Status() const noexcept { return status.load(std::memory_order_acquire); }
    bool IsDone() const noexcept { return Status() != TaskStatus::Pending; }
    // The fault, or the cancellation error; meaningful only once the status is final.
    const std::exception_ptr& Error() const noexcept { return error; }

    bool TryFault(std::exception_ptr fault) {
        return Finish(TaskStatus::Faulted, [&] { error = std::move(fault); });
    }
    bool TryCancel(std::exception_ptr reason = nullptr) {
        return Finish(TaskStatus::Canceled,
                      [&] { error = reason ? std::move(reason) : std::make_exception_ptr(TaskCanceledException()); });
    }

    // Stores the continuation to run once at completion; false, leaving it untouched, when already done.
    bool TryAddContinuation(Continuation& continuation) {
        std::lock_guard<std::mutex> lock(mutex);
        if (status.load(std::memory_order_relaxed) != TaskStatus::Pending) return false;
        continuations.push_back(std::move(continuation));
        return true;
    }
    // As TryAddContinuation, but runs it at once on this thread when already done.
    void AddContinuation(Continuation continuation) {
        if (!TryAddContinuation(continuation)) RunGuarded(continuation);
    }

    void Wait() const {
        std::unique_lock<std::mutex> lock(mutex);
        done.wait(lock, [this] { return status.load(std::memory_order_relaxed) != TaskStatus::Pending; });
    }
    bool WaitFor(int64_t milliseconds) const {
        std::unique_lock<std::mutex> lock(mutex);
        return done.wait_for(lock, std::chrono::milliseconds(milliseconds),
                             [this] { return status.load(std::memory_order_relaxed) != TaskStatus::Pending; });
    }
    // Waits, then rethrows the fault or the cancellation error.
    void WaitAndThrowIfUnsuccessful() const {
        if (!IsDone()) Wait();
        if (Status() != TaskStatus::RanToCompletion) std::rethrow_exception(error);
    }

protected:
    // First completion wins. Continuations run after the lock is released, on the completing thread, in the
    // order they were added.
    template <class Write>
    bool Finish(TaskStatus outcome, Write&& write) {
        std::vector<Continuation> ready;
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (status.load(std::memory_order_relaxed) != TaskStatus::Pending) return false;
            write();
            status.store(outcome, std::memory_order_release);
            ready.swap(continuations);
        }
        done.notify_all();
        for (Continuation& continuation : ready) RunGuarded(continuation);
        return true;
    }

    static void RunGuarded(Continuation& continuation) noexcept {
        try {
            continuation();
        } catch (...) {
            ReportUnhandledException(std::current_exception());
        }
    }

private:
    mutable std::mutex mutex;
    mutable std::condition_variable done;
    std::atomic<TaskStatus> status{TaskStatus::Pending};
    std::exception_ptr error;
    std::vector<Continuation> continuations;
};

template <class T>
class TaskState final : public TaskStateBase {
public:
    template <class U>
    bool TrySetResult(U&& result) {
        return Finish(TaskStatus::RanToCompletion, [&] { value.emplace(std::forward<U>(result)); });
    }
    const T& Value() const { return *value; }

private:
    std::optional<T> value;
};

template <>
class TaskState<void> final : public TaskStateBase {
public:
    bool TrySetResult() {
        return Finish(TaskStatus::RanToCompletion, [] {});
    }
};

// Runs body and settles target with its outcome; an OperationCanceledException cancels instead of faulting.
template <class R, class Body>
void SettleWith(TaskState<R>& target, Body&& body) noexcept {
    try {
        if constexpr (std::is_void_v<R>) {
            body();
            target.TrySetResult();
        } else {
            target.TrySetResult(body());
        }
    } catch (const OperationCanceledException&) {
        target.TryCancel(std::current_exception());
    } catch (...) {
        target.TryFault(std::current_exception());
    }
}

template <class Fn, class T, bool TakesTask>
struct ContinuationResult {
    using Type = std::remove_cvref_t<std::invoke_result_t<Fn&, Task<T>>>;
};
template <class Fn, class T>
struct ContinuationResult<Fn, T, false> {
    using Type = std::remove_cvref_t<std::invoke_result_t<Fn&>>;
};

template <class T>
class TaskAwaiter {
public:
    TaskAwaiter(std::shared_ptr<TaskState<T>> state, bool continueOnCapturedContext)
        : state(std::move(state)), continueOnCapturedContext(continueOnCapturedContext) {}

    // A task already done continues at once, without a post.
    bool await_ready() const noexcept { return state->IsDone(); }

    // The context is captured here, on the awaiting thread. Completion on that same context resumes inline;
    // elsewhere the resumption is posted to it.
    bool await_suspend(std::coroutine_handle<> handle) {
        SynchronizationContext* context = continueOnCapturedContext ? SynchronizationContext::Current() : nullptr;
        TaskStateBase::Continuation resume = [handle, context] {
            if (context == nullptr || SynchronizationContext::Current() == context) {
                handle.resume();
            } else {
                context->Post([handle] { handle.resume(); });
            }
        };
        // False: the task ended in the meantime, so the coroutine goes on without suspending.
        return state->TryAddContinuation(resume);
    }

    T await_resume() const {
        state->WaitAndThrowIfUnsuccessful();
        if constexpr (!std::is_void_v<T>) return state->Value();
    }

private:
    std::shared_ptr<TaskState<T>> state;
    bool continueOnCapturedContext;
};

template <class T>
class ConfiguredTaskAwaitable {
public:
    ConfiguredTaskAwaitable(std::shared_ptr<TaskState<T>> state, bool continueOnCapturedContext)
        : state(std::move(state)), continueOnCapturedContext(continueOnCapturedContext) {}
    TaskAwaiter<T> operator co_await() const { return TaskAwaiter<T>(state, continueOnCapturedContext); }

private:
    std::shared_ptr<TaskState<T>> state;
    bool continueOnCapturedContext;
};

// A coroutine returning Task<T> starts at once and runs until its first real suspension; its frame frees
// itself when it ends. A thrown OperationCanceledException cancels the task, any other exception faults it.
template <class T>
class TaskPromiseBase {
public:
    TaskPromiseBase() : state(std::make_shared<TaskState<T>>()) {}
    Task<T> get_return_object() noexcept { return Task<T>(state); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept {
        try {
            throw;
        } catch (const OperationCanceledException&) {
            state->TryCancel(std::current_exception());
        } catch (...) {
            state->TryFault(std::current_exception());
        }
    }

protected:
    std::shared_ptr<TaskState<T>> state;
};

template <class T>
class TaskPromise final : public TaskPromiseBase<T> {
public:
    void return_value(T value) { this->state->TrySetResult(std::move(value)); }
};

template <>
class TaskPromise<void> final : public TaskPromiseBase<void> {
public:
    void return_void() { state->TrySetResult(); }
};

}  // namespace Detail

// A handle to shared state: copies observe the same outcome. A default-constructed Task is null (tests false);
// using one throws NullReferenceException.
template <class T>
class Task {
public:
    using ValueType = T;
    using promise_type = Detail::TaskPromise<T>;

    Task() noexcept = default;
    explicit Task(std::shared_ptr<Detail::TaskState<T>> state) noexcept : state(std::move(state)) {}

    explicit operator bool() const noexcept { return state != nullptr; }

    TaskStatus Status() const { return Checked().Status(); }
    bool IsCompleted() const { return Status() != TaskStatus::Pending; }  // any final status
    bool IsCompletedSuccessfully() const { return Status() == TaskStatus::RanToCompletion; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
    // The fault itself (not wrapped); nullptr unless faulted.
    std::exception_ptr Exception() const { return IsFaulted() ? state->Error() : nullptr; }

    // Blocks until the task ends (on the main thread that deadlocks if the task needs a later Pump), then
    // returns the value, rethrows the fault as thrown, or throws the cancellation (an OperationCanceledException).
    T Result() const {
        Checked().WaitAndThrowIfUnsuccessful();
        if constexpr (!std::is_void_v<T>) return state->Value();
    }
    // Blocks until the task ends; never throws its outcome.
    void Wait() const { Checked().Wait(); }
    // False when the time ran out first.
    bool Wait(int64_t milliseconds) const { return Checked().WaitFor(milliseconds); }

    // Runs callback(task) or callback() once this task ends in any way: at once when it already has, else on
    // the completing thread, or posted to context when one is given (SynchronizationContext::Current() to come
    // back to the calling thread). Returns the task of the callback's own outcome.
    template <class F>
    auto ContinueWith(F&& callback, SynchronizationContext* context = nullptr) const {
        using Fn = std::decay_t<F>;
        constexpr bool takesTask = std::is_invocable_v<Fn&, Task>;
        static_assert(takesTask || std::is_invocable_v<Fn&>, "ContinueWith takes a callable of (Task) or ()");
        using R = typename Detail::ContinuationResult<Fn, T, takesTask>::Type;

        auto next = std::make_shared<Detail::TaskState<R>>();
        auto fn = std::make_shared<Fn>(std::forward<F>(callback));
        // Weak, so a task that never ends does not keep itself alive through its own continuation; while the
        // continuation runs, whoever completes the task holds it.
        std::weak_ptr<Detail::TaskState<T>> weak = CheckedPointer();
        state->AddContinuation([weak, next, fn, context] {
            auto body = [antecedent = Task(weak.lock()), next, fn] {
                Detail::SettleWith(*next, [&]() -> R {
                    if constexpr (takesTask) {
                        return (*fn)(antecedent);
                    } else {
                        return (*fn)();
                    }
                });
            };
            if (context != nullptr) {
                context->Post(std::move(body));
            } else {
                body();
            }
        });
        return Task<R>(std::move(next));
    }

    Detail::TaskAwaiter<T> operator co_await() const { return Detail::TaskAwaiter<T>(CheckedPointer(), true); }
    // ConfigureAwait(false): resume on the completing thread even when the awaiting thread has a context.
    Detail::ConfiguredTaskAwaitable<T> ConfigureAwait(bool continueOnCapturedContext) const {
        return Detail::ConfiguredTaskAwaitable<T>(CheckedPointer(), continueOnCapturedContext);
    }

    template <class U = T>
    requires(!std::is_void_v<U>) static Task FromResult(std::type_identity_t<U> value) {
        auto done = std::make_shared<Detail::TaskState<T>>();
        done->TrySetResult(std::move(value));
        return Task(std::move(done));
    }
    static Task CompletedTask() requires std::is_void_v<T> {
        auto done = std::make_shared<Detail::TaskState<void>>();
        done->TrySetResult();
        return Task(std::move(done));
    }
    static Task FromException(std::exception_ptr error) {
        if (!error) throw ArgumentNullException("exception");
        auto done = std::make_shared<Detail::TaskState<T>>();
        done->TryFault(std::move(error));
        return Task(std::move(done));
    }
    template <class E>
    requires std::is_base_of_v<std::exception, std::decay_t<E>>
    static Task FromException(E&& error) { return FromException(std::make_exception_ptr(std::forward<E>(error))); }
    static Task FromCanceled() {
        auto done = std::make_shared<Detail::TaskState<T>>();
        done->TryCancel();
        return Task(std::move(done));
    }

    friend bool operator==(const Task& a, const Task& b) noexcept { return a.state == b.state; }

    // For the library's combinators.
    const std::shared_ptr<Detail::TaskState<T>>& SharedState() const noexcept { return state; }

private:
    Detail::TaskState<T>& Checked() const {
        if (!state) throw NullReferenceException();
        return *state;
    }
    const std::shared_ptr<Detail::TaskState<T>>& CheckedPointer() const {
        Checked();
        return state;
    }

    std::shared_ptr<Detail::TaskState<T>> state;
};

inline Task<void> CompletedTask() { return Task<void>::CompletedTask(); }

template <class T>
Task<std::decay_t<T>> FromResult(T&& value) {
    return Task<std::decay_t<T>>::FromResult(std::forward<T>(value));
}

}  // namespace Core
