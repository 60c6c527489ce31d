// The producer side of a Task: whoever holds it decides the outcome, once.
#pragma once

#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "core/errors/Exception.h"
#include "core/tasks/Task.h"

namespace Core {

// Set* throw InvalidOperationException when the task already ended; TrySet* return false instead (first wins).
// Continuations of the task run inside the call that completes it, on the calling thread.
template <class T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : state(std::make_shared<Detail::TaskState<T>>()) {}

    ::Core::Task<T> Task() const { return ::Core::Task<T>(state); }

    template <class U = T>
    requires(!std::is_void_v<U>) bool TrySetResult(std::type_identity_t<U> value) const {
        return state->TrySetResult(std::move(value));
    }
    bool TrySetResult() const requires std::is_void_v<T> { return state->TrySetResult(); }
    template <class U = T>
    requires(!std::is_void_v<U>) void SetResult(std::type_identity_t<U> value) const {
        if (!state->TrySetResult(std::move(value))) ThrowAlreadyCompleted();
    }
    void SetResult() const requires std::is_void_v<T> {
        if (!state->TrySetResult()) ThrowAlreadyCompleted();
    }

    bool TrySetException(std::exception_ptr error) const {
        if (!error) throw ArgumentNullException("exception");
        return state->TryFault(std::move(error));
    }
    template <class E>
    requires std::is_base_of_v<std::exception, std::decay_t<E>>
    bool TrySetException(E&& error) const { return TrySetException(std::make_exception_ptr(std::forward<E>(error))); }
    template <class E>
    void SetException(E&& error) const {
        if (!TrySetException(std::forward<E>(error))) ThrowAlreadyCompleted();
    }

    bool TrySetCanceled() const { return state->TryCancel(); }
    void SetCanceled() const {
        if (!state->TryCancel()) ThrowAlreadyCompleted();
    }

private:
    [[noreturn]] static void ThrowAlreadyCompleted() {
        throw InvalidOperationException(
            "An attempt was made to transition a task to a final state when it had already completed.");
    }

    std::shared_ptr<Detail::TaskState<T>> state;
};

}  // namespace Core
