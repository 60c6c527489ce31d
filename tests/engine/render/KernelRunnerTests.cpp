// The row runner: every row once, errors back to the caller, nested calls inline.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

#include "engine/render/KernelRunner.h"

using Engine::KernelRunner;

namespace {

// Sets the runner's thread count for one test body and returns it to 0, the default choice, on
// every way out, including a failed ASSERT or an exception. The count is static state, so without
// the reset later tests would inherit it. The destructor doesn't bring back the previous count, so
// an inner scope would also end an outer one's setting.
class ThreadCountScope {
public:
    explicit ThreadCountScope(int count) { KernelRunner::SetThreadCount(count); }
    ~ThreadCountScope() { KernelRunner::SetThreadCount(0); }
};

}  // namespace

TEST(KernelRunner, EveryRowRunsExactlyOnceOnAnyThreadCount) {
    for (int threads : {1, 2, 3, 8}) {
        ThreadCountScope scope(threads);
        for (int rows : {1, 7, 31, 1000}) {
            // Ten spare counters surround the range: with 7 rows the calls cover 5 to 11, while
            // slots 0 to 4 and 12 to 16 must stay 0.
            std::vector<std::atomic<int>> visits(rows + 10);
            KernelRunner::ParallelRows(5, 5 + rows, KernelRunner::kParallelThreshold, [&](int begin, int end) {
                // Bands may run on different threads, hence the atomic counters.
                for (int row = begin; row < end; ++row) visits[row].fetch_add(1);
            });
            for (int row = 0; row < rows + 10; ++row) {
                const bool inRange = row >= 5 && row < 5 + rows;
                EXPECT_EQ(visits[row].load(), inRange ? 1 : 0) << threads << " threads, " << rows << " rows";
            }
        }
    }
}

TEST(KernelRunner, TheFirstErrorIsRethrownAfterTheOtherRowsFinish) {
    ThreadCountScope scope(4);
    std::atomic<int> running{0};
    EXPECT_THROW(KernelRunner::ParallelRows(0, 64, KernelRunner::kParallelThreshold,
                                            [&](int begin, int end) {
                                                running.fetch_add(1);
                                                // However the 64 rows are split, one band holds row
                                                // 10, and its throw skips the decrement below.
                                                if (begin <= 10 && 10 < end) throw std::out_of_range("row 10");
                                                running.fetch_sub(1);
                                            }),
                 std::out_of_range);
    // Only the failed band is still counted: no band runs after the call returned.
    EXPECT_EQ(running.load(), 1);
}

TEST(KernelRunner, NestedCallsRunInsideTheOuterBand) {
    ThreadCountScope scope(4);
    // One counter for each outer and inner pair: outer 3, inner 5 is slot 101.
    std::vector<std::atomic<int>> visits(32 * 32);
    KernelRunner::ParallelRows(0, 32, KernelRunner::kParallelThreshold, [&](int begin, int end) {
        for (int outer = begin; outer < end; ++outer) {
            KernelRunner::ParallelRows(0, 32, KernelRunner::kParallelThreshold, [&](int innerBegin, int innerEnd) {
                for (int inner = innerBegin; inner < innerEnd; ++inner) visits[outer * 32 + inner].fetch_add(1);
            });
        }
    });
    for (auto& count : visits) EXPECT_EQ(count.load(), 1);
}

TEST(KernelRunner, ThreadCountDefaultsToTheHardwareAtMostEight) {
    ThreadCountScope scope(0);
    EXPECT_GE(KernelRunner::threadCount(), 1);
    EXPECT_LE(KernelRunner::threadCount(), 8);
    KernelRunner::SetThreadCount(3);
    EXPECT_EQ(KernelRunner::threadCount(), 3);
}
