// The yardstick every picture benchmark reports against: seconds per memcpy of one 512 x 512 RGBA picture (1 MiB),
// measured once per run so the ratios compare within the same machine state.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

namespace BenchBaseline {

inline constexpr size_t kMemcpyBytes = 512 * 512 * 4;

// The median of many short batches: on a shared machine a pause of the process lands in a few batches and
// leaves the median alone, where one long average would absorb it.
inline double MemcpySeconds() {
    using Clock = std::chrono::steady_clock;
    static const double seconds = [] {
        std::vector<uint8_t> from(kMemcpyBytes, 7);
        std::vector<uint8_t> to(kMemcpyBytes);
        for (int i = 0; i < 20; ++i) std::memcpy(to.data(), from.data(), kMemcpyBytes);
        constexpr int kCopiesPerBatch = 8;
        std::vector<double> batches;
        const Clock::time_point start = Clock::now();
        do {
            const Clock::time_point batchStart = Clock::now();
            for (int i = 0; i < kCopiesPerBatch; ++i) {
                std::memcpy(to.data(), from.data(), kMemcpyBytes);
                benchmark::DoNotOptimize(to.data());
                benchmark::ClobberMemory();
            }
            batches.push_back(std::chrono::duration<double>(Clock::now() - batchStart).count() / kCopiesPerBatch);
        } while (Clock::now() - start < std::chrono::milliseconds(300));
        std::nth_element(batches.begin(), batches.begin() + batches.size() / 2, batches.end());
        return batches[batches.size() / 2];
    }();
    return seconds;
}

}  // namespace BenchBaseline
