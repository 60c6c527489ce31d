// Background threads for work that must not hold up the frame; they never touch engine objects.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/tasks/CancellationToken.h"
#include "core/tasks/Task.h"

namespace Core {

// A fixed set of threads taking work first in, first out. Worker threads have no SynchronizationContext, so
// code awaiting there resumes on whichever thread completes the awaited task.
class WorkerPool {
public:
    explicit WorkerPool(std::size_t threadCount);
    // Finishes the queued work, then joins the threads.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // The process-wide pool (four threads), made at first use.
    static WorkerPool& Default();

    // Fire and forget. An exception from work is caught and handed to ReportUnhandledException.
    void Run(std::function<void()> work);
    // Blocks until the queue is empty and no work is running, including work queued meanwhile. Throws
    // InvalidOperationException on one of this pool's own threads, where it could never return.
    void WaitIdle();
    std::size_t ThreadCount() const noexcept { return threads.size(); }

private:
    void WorkLoop();

    std::mutex mutex;
    std::condition_variable workAvailable;
    std::condition_variable idle;
    std::deque<std::function<void()>> queue;
    std::size_t running = 0;
    bool stopping = false;
    std::vector<std::thread> threads;
};

// Runs func() on a pool thread and gives its outcome as a task: the value, the fault, or cancelled when func
// throws OperationCanceledException or when the token is cancelled before func starts.
template <class F>
requires std::is_invocable_v < std::decay_t<F>
& > auto RunOnWorker(WorkerPool& pool, F&& func, CancellationToken token = CancellationToken::None) {
    using R = std::remove_cvref_t<std::invoke_result_t<std::decay_t<F>&>>;
    auto state = std::make_shared<Detail::TaskState<R>>();
    pool.Run([state, token, fn = std::decay_t<F>(std::forward<F>(func))]() mutable {
        if (token.IsCancellationRequested()) {
            state->TryCancel();
            return;
        }
        Detail::SettleWith(*state, fn);
    });
    return Task<R>(std::move(state));
}

template <class F>
requires std::is_invocable_v < std::decay_t<F>
& > auto RunOnWorker(F&& func, CancellationToken token = CancellationToken::None) {
    return RunOnWorker(WorkerPool::Default(), std::forward<F>(func), std::move(token));
}

}  // namespace Core
