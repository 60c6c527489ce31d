// The worker pool: threads start on the first job big enough to share and wait on a condition variable
// between jobs; the calling thread works on its own job too.
#include "engine/render/KernelRunner.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

namespace {

// Splits a range of rows into bands that the calling thread and persistent helper threads take
// from a shared atomic counter. KernelRunner::Run decides whether a job is worth sharing;
// Pool::Run then publishes it under the lock, works on it too, and returns once all bands are
// finished and no helper is still inside. The first exception from a band is rethrown to the
// caller.
constexpr int kMaxThreads = 8;
// More bands than threads, so a pass whose rows cost unevenly still spreads well.
constexpr int kBandsPerThread = 4;
constexpr int kWatchMicroseconds = 200;

// True while this thread takes bands. KernelRunner::Run then handles a nested job inline; handing
// it to the pool would wait on jobTurn, which the outer job holds until it ends.
thread_local bool insideJob = false;

int DefaultThreadCount() {
    const unsigned hardware = std::thread::hardware_concurrency();
    // hardware_concurrency may return 0 when the count is unknown. The cap applies to this
    // default, not to a count set by SetThreadCount.
    return std::clamp(static_cast<int>(hardware == 0 ? 1 : hardware), 1, kMaxThreads);
}

std::atomic<int>& ConfiguredThreads() {
    // 0 stands for no explicit setting, so threadCount uses the default.
    static std::atomic<int> configured{0};
    return configured;
}

class Pool {
public:
    using RowFunction = void (*)(void*, int, int);

    ~Pool() {
        {
            std::lock_guard guard(lock);
            // Set under the lock so that a worker between testing its condition and going to sleep
            // cannot miss the wake-up.
            stopping = true;
        }
        wake.notify_all();
        for (std::thread& thread : threads) thread.join();
    }

    // Needs at least one row and one thread, or the band division below would divide by zero.
    void Run(int begin, int end, int threadCount, RowFunction function, void* callable) {
        std::lock_guard turn(jobTurn);
        const int rows = end - begin;
        const int bands = std::min(rows, threadCount * kBandsPerThread);
        // These fields are written without the lock: jobTurn keeps other callers out, and the
        // previous job ended with no participants left.
        current.function = function;
        current.callable = callable;
        current.begin = begin;
        current.end = end;
        current.bandRows = (rows + bands - 1) / bands;
        // Counted again because rounding up the band size can leave fewer bands: 100 rows on 8
        // threads ask for 32 bands, get 4 rows each and end up as 25.
        current.bandCount = (rows + current.bandRows - 1) / current.bandRows;
        current.nextBand.store(0);
        current.finishedBands.store(0);
        current.failed.store(false);
        current.error = nullptr;
        {
            std::lock_guard guard(lock);
            // One fewer than the thread count, as the caller works too.
            EnsureThreads(threadCount - 1);
            helpersWanted = threadCount - 1;
            participants = 0;
            hasJob = true;
            ++generation;
            posted.store(generation, std::memory_order_release);
        }
        wake.notify_all();
        WorkOn();
        std::unique_lock guard(lock);
        // Finished bands alone are not enough: a helper still in WorkOn could take a band number
        // from the next job's reset counter.
        finished.wait(guard, [&] { return current.finishedBands.load() == current.bandCount && participants == 0; });
        // Cleared under the lock, so a helper that wakes late does not join a job that is over.
        hasJob = false;
        guard.unlock();
        if (current.error) std::rethrow_exception(current.error);
    }

private:
    struct Current {
        RowFunction function = nullptr;
        void* callable = nullptr;
        int begin = 0;
        int end = 0;
        int bandRows = 1;
        int bandCount = 0;
        std::atomic<int> nextBand{0};
        std::atomic<int> finishedBands{0};
        std::atomic<bool> failed{false};
        std::mutex errorLock;
        std::exception_ptr error;
    };

    void EnsureThreads(int wanted) {
        // The pool only grows; after a lower thread count, the surplus workers sit jobs out
        // through helpersWanted.
        while (static_cast<int>(threads.size()) < wanted) {
            const int index = static_cast<int>(threads.size());
            threads.emplace_back([this, index] { WorkerLoop(index); });
        }
    }

    void WorkOn() {
        insideJob = true;
        for (;;) {
            const int band = current.nextBand.fetch_add(1);
            if (band >= current.bandCount) break;
            // After a failure the remaining bands are still counted but not run, so the wait in
            // Run can end.
            if (!current.failed.load()) {
                const int rowBegin = current.begin + band * current.bandRows;
                // The last band may be short: 103 rows in bands of 4 end with rows 100 to 102.
                const int rowEnd = std::min(current.end, rowBegin + current.bandRows);
                try {
                    current.function(current.callable, rowBegin, rowEnd);
                } catch (...) {
                    std::lock_guard guard(current.errorLock);
                    if (!current.error) current.error = std::current_exception();
                    current.failed.store(true);
                }
            }
            current.finishedBands.fetch_add(1);
        }
        insideJob = false;
    }

    void WorkerLoop(int index) {
        uint64_t seen = 0;
        std::unique_lock guard(lock);
        for (;;) {
            if (!(stopping || (hasJob && generation != seen))) {
                // A frame's passes follow each other closely: watch for the next one a little before sleeping, as
                // waking a sleeping thread takes longer than most passes.
                guard.unlock();
                const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(kWatchMicroseconds);
                // Polls without the lock. It does not look at stopping, so shutdown may wait until
                // this watch runs out.
                while (posted.load(std::memory_order_acquire) == seen && std::chrono::steady_clock::now() < until) {
                    std::this_thread::yield();
                }
                guard.lock();
            }
            // Tested again under the lock, since the job seen while polling may already be over.
            wake.wait(guard, [&] { return stopping || (hasJob && generation != seen); });
            if (stopping) return;
            // Recorded before the index test; otherwise a worker that is not wanted would find the
            // same job new again and spin.
            seen = generation;
            if (index >= helpersWanted) continue;
            // Counted while the lock is held and hasJob is true, so Run cannot return before this
            // helper leaves.
            ++participants;
            guard.unlock();
            WorkOn();
            guard.lock();
            --participants;
            finished.notify_all();
        }
    }

    std::mutex jobTurn;  // one job at a time
    std::mutex lock;     // guards the fields below and the hand-over of a job
    std::condition_variable wake;
    std::condition_variable finished;
    std::vector<std::thread> threads;
    Current current;
    uint64_t generation = 0;
    std::atomic<uint64_t> posted{0};  // generation, readable without the lock
    int helpersWanted = 0;
    int participants = 0;
    bool hasJob = false;
    bool stopping = false;
};

Pool& ThePool() {
    // Built by the first shared job; its destructor joins the threads at program exit.
    static Pool pool;
    return pool;
}

}  // namespace

int KernelRunner::threadCount() {
    const int configured = ConfiguredThreads().load();
    return configured > 0 ? configured : DefaultThreadCount();
}

void KernelRunner::SetThreadCount(int count) { ConfiguredThreads().store(count > 0 ? count : 0); }

void KernelRunner::Run(int begin, int end, long long workPerRow, RowFunction function, void* callable) {
    const int rows = end - begin;
    if (rows <= 0) return;
    const int threads = threadCount();
    // A cost of 0 per row always stays on the calling thread. The product is taken in 64 bits, so
    // many costly rows do not overflow an int.
    const bool share = threads > 1 && rows > 1 && !insideJob && workPerRow > 0 &&
                       static_cast<long long>(rows) * workPerRow >= kParallelThreshold;
    if (!share) {
        // The whole range goes in one call, and an exception passes straight to the caller.
        function(callable, begin, end);
        return;
    }
    ThePool().Run(begin, end, threads, function, callable);
}

}  // namespace Engine
