// Combinators over several tasks: WhenAll waits for every one, WhenAny for the first.
#pragma once

#include <atomic>
#include <cstddef>
#include <exception>
#include <memory>
#include <type_traits>
#include <vector>

#include "core/errors/Exception.h"
#include "core/tasks/Task.h"
#include "core/tasks/TaskCompletionSource.h"

namespace Core {

namespace Detail {

inline void RequireNoNullTask(bool hasNull) {
    if (hasNull) throw ArgumentException("The tasks argument included a null value.", "tasks");
}

template <class T, class R, class MakeResult>
Task<R> WhenAllImpl(const std::vector<Task<T>>& tasks, MakeResult makeResult) {
    bool hasNull = false;
    for (const Task<T>& task : tasks) hasNull = hasNull || !task;
    RequireNoNullTask(hasNull);

    struct Join {
        std::vector<Task<T>> tasks;
        std::atomic<std::size_t> remaining;
        TaskCompletionSource<R> completion;
    };
    auto join = std::make_shared<Join>();
    join->tasks = tasks;
    join->remaining.store(tasks.size(), std::memory_order_relaxed);
    Task<R> result = join->completion.Task();

    // The last task to end settles the join, reading every outcome in task order; acq_rel on the count makes
    // the other tasks' outcomes visible to it.
    auto settle = [join, makeResult] {
        std::vector<std::exception_ptr> faults;
        bool anyCanceled = false;
        for (const Task<T>& task : join->tasks) {
            if (task.IsFaulted()) faults.push_back(task.Exception());
            anyCanceled = anyCanceled || task.IsCanceled();
        }
        if (!faults.empty()) {
            join->completion.TrySetException(std::make_exception_ptr(AggregateException(std::move(faults))));
        } else if (anyCanceled) {
            join->completion.TrySetCanceled();
        } else {
            Detail::SettleWith(*join->completion.Task().SharedState(), [&] { return makeResult(join->tasks); });
        }
    };
    if (tasks.empty()) {
        settle();
        return result;
    }
    for (const Task<T>& task : tasks) {
        task.SharedState()->AddContinuation([join, settle] {
            if (join->remaining.fetch_sub(1, std::memory_order_acq_rel) == 1) settle();
        });
    }
    return result;
}

}  // namespace Detail

// Ends when every task has ended: faulted with an AggregateException holding each fault in task order when any
// faulted, else cancelled when any was cancelled, else completed. An empty list completes at once. A null task
// throws ArgumentException at once.
inline Task<void> WhenAll(const std::vector<Task<void>>& tasks) {
    return Detail::WhenAllImpl<void, void>(tasks, [](const std::vector<Task<void>>&) {});
}

// As above; the result holds every value in task order.
template <class T>
requires(!std::is_void_v<T>) Task<std::vector<T>> WhenAll(const std::vector<Task<T>>& tasks) {
    return Detail::WhenAllImpl<T, std::vector<T>>(tasks, [](const std::vector<Task<T>>& done) {
        std::vector<T> values;
        values.reserve(done.size());
        for (const Task<T>& task : done) values.push_back(task.Result());
        return values;
    });
}

// Ends, always successfully, with the first of the tasks to end (whatever its outcome). An empty list or a null
// task throws ArgumentException at once.
template <class T>
Task<Task<T>> WhenAny(const std::vector<Task<T>>& tasks) {
    if (tasks.empty()) throw ArgumentException("The tasks argument contains no tasks.", "tasks");
    bool hasNull = false;
    for (const Task<T>& task : tasks) hasNull = hasNull || !task;
    Detail::RequireNoNullTask(hasNull);

    TaskCompletionSource<Task<T>> first;
    for (const Task<T>& task : tasks) {
        std::weak_ptr<Detail::TaskState<T>> weak = task.SharedState();
        task.SharedState()->AddContinuation([first, weak] { first.TrySetResult(Task<T>(weak.lock())); });
    }
    return first.Task();
}

}  // namespace Core
