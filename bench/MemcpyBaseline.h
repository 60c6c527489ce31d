// The yardstick every picture benchmark reports against: seconds per memcpy of one 512 x 512 RGBA picture (1 MiB),
// or of another picture's bytes, measured once per run so the ratios compare within the same machine state.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

namespace BenchBaseline {

inline constexpr size_t kMemcpyBytes = 512 * 512 * 4;

// Seconds per memcpy of Bytes bytes: the fastest of many short batches, measured once per run. On a shared machine
// pauses and slow stretches only ever lengthen a batch, so the fastest one is the copy's own speed, where one long
// average would absorb them.
template <size_t Bytes>
double MemcpySecondsOf() {
    using Clock = std::chrono::steady_clock;
    static const double seconds = [] {
        std::vector<uint8_t> from(Bytes, 7);
        std::vector<uint8_t> to(Bytes);
        for (int i = 0; i < 20; ++i) std::memcpy(to.data(), from.data(), Bytes);
        constexpr int kCopiesPerBatch = 8;
        std::vector<double> batches;
        const Clock::time_point start = Clock::now();
        do {
            const Clock::time_point batchStart = Clock::now();
            for (int i = 0; i < kCopiesPerBatch; ++i) {
                std::memcpy(to.data(), from.data(), Bytes);
                benchmark::DoNotOptimize(to.data());
                benchmark::ClobberMemory();
            }
            batches.push_back(std::chrono::duration<double>(Clock::now() - batchStart).count() / kCopiesPerBatch);
        } while (Clock::now() - start < std::chrono::milliseconds(300));
        return *std::min_element(batches.begin(), batches.end());
    }();
    return seconds;
}

inline double MemcpySeconds() { return MemcpySecondsOf<kMemcpyBytes>(); }

// Runs body once per benchmark iteration and reports "ratio_to_memcpy": the median iteration over the memcpy of
// Bytes (MemcpySeconds unless given), so the few iterations a busy machine interrupts do not move it; and
// "fastest_ratio_to_memcpy": the fastest iteration over it, measured like the yardstick itself, which a machine busy
// all along slows least.
template <size_t Bytes = kMemcpyBytes, class Body>
void MeasureAgainstMemcpy(benchmark::State& state, Body&& body) {
    using Clock = std::chrono::steady_clock;
    const double yardstick = MemcpySecondsOf<Bytes>();
    std::vector<double> iterations;
    iterations.reserve(static_cast<size_t>(state.max_iterations));
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        body();
        benchmark::ClobberMemory();
        iterations.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
    if (iterations.empty()) return;
    state.counters["fastest_ratio_to_memcpy"] = *std::min_element(iterations.begin(), iterations.end()) / yardstick;
    std::nth_element(iterations.begin(), iterations.begin() + iterations.size() / 2, iterations.end());
    state.counters["ratio_to_memcpy"] = iterations[iterations.size() / 2] / yardstick;
}

}  // namespace BenchBaseline
