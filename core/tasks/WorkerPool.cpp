#include "core/tasks/WorkerPool.h"

#include "core/errors/Exception.h"
#include "core/tasks/UnhandledException.h"

namespace Core {

namespace {
// The pool whose thread this is, so WaitIdle can refuse to wait for itself.
thread_local const WorkerPool* currentPool = nullptr;
}  // namespace

WorkerPool::WorkerPool(std::size_t threadCount) {
    if (threadCount == 0) throw ArgumentOutOfRangeException("threadCount", "A pool needs at least one thread.");
    threads.reserve(threadCount);
    for (std::size_t i = 0; i < threadCount; ++i) threads.emplace_back([this] { WorkLoop(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
    }
    workAvailable.notify_all();
    for (std::thread& thread : threads) {
        if (thread.get_id() == std::this_thread::get_id()) {
            thread.detach();  // destroyed from its own work: it cannot join itself
        } else {
            thread.join();
        }
    }
}

WorkerPool& WorkerPool::Default() {
    static WorkerPool pool(4);
    return pool;
}

void WorkerPool::Run(std::function<void()> work) {
    if (!work) throw ArgumentNullException("work");
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (stopping) throw ObjectDisposedException("WorkerPool", "The worker pool is shutting down.");
        queue.push_back(std::move(work));
    }
    workAvailable.notify_one();
}

void WorkerPool::WaitIdle() {
    if (currentPool == this) throw InvalidOperationException("WaitIdle() cannot be called from the pool's own work.");
    std::unique_lock<std::mutex> lock(mutex);
    idle.wait(lock, [this] { return queue.empty() && running == 0; });
}

void WorkerPool::WorkLoop() {
    currentPool = this;
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
        workAvailable.wait(lock, [this] { return stopping || !queue.empty(); });
        if (queue.empty()) return;  // stopping, and everything queued is done
        std::function<void()> work = std::move(queue.front());
        queue.pop_front();
        ++running;
        lock.unlock();
        try {
            work();
        } catch (...) {
            ReportUnhandledException(std::current_exception());
        }
        work = nullptr;  // captures are released before the pool counts the work as done
        lock.lock();
        --running;
        if (queue.empty() && running == 0) idle.notify_all();
    }
}

}  // namespace Core
