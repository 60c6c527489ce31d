// Spreads row work over a small fixed pool of threads. Every row is processed exactly once whatever the thread
// count, so a kernel that computes each pixel from its inputs alone gives the same bytes on one thread or many.
#pragma once

#include <type_traits>

namespace Engine {

class KernelRunner {
public:
    // Threads a pass may use, the calling one included; 1 runs everything on the caller. By default the
    // hardware's thread count, at most 8.
    static int threadCount();
    // 1 forces single-threaded runs (tests); 0 or less restores the default.
    static void SetThreadCount(int count);

    // Calls work(rowBegin, rowEnd) for disjoint ranges covering [begin, end) and returns when all are done,
    // rethrowing the first exception a range threw. Small jobs (rows x workPerRow below a threshold, or
    // workPerRow 0), nested calls and single-threaded mode run on the calling thread as one range. Calls from
    // several threads take turns.
    template <class Work>
    static void ParallelRows(int begin, int end, long long workPerRow, Work&& work) {
        using Callable = std::remove_reference_t<Work>;
        Run(
            begin, end, workPerRow,
            [](void* callable, int rowBegin, int rowEnd) { (*static_cast<Callable*>(callable))(rowBegin, rowEnd); },
            const_cast<void*>(static_cast<const void*>(&work)));
    }

    // Below this many units of work (rows x workPerRow) a job stays on the calling thread.
    static constexpr long long kParallelThreshold = 32768;

private:
    using RowFunction = void (*)(void* callable, int rowBegin, int rowEnd);
    static void Run(int begin, int end, long long workPerRow, RowFunction function, void* callable);
};

}  // namespace Engine
