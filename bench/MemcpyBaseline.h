// The yardstick every picture benchmark reports against: seconds per memcpy of one 512 x 512 RGBA picture (1 MiB),
// or of another picture's bytes, measured once per run so the ratios compare within the same machine state.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

namespace BenchBaseline {

inline constexpr size_t kMemcpyBytes = 512 * 512 * 4;

// Seconds per memcpy of Bytes bytes, measured once per run.
template <size_t Bytes>
double MemcpySecondsOf() {
    using Clock = std::chrono::steady_clock;
    static const double seconds = [] {
        std::vector<uint8_t> from(Bytes, 7);
        std::vector<uint8_t> to(Bytes);
        for (int i = 0; i < 20; ++i) std::memcpy(to.data(), from.data(), Bytes);
        long long copies = 0;
        const Clock::time_point start = Clock::now();
        Clock::duration elapsed{};
        do {
            std::memcpy(to.data(), from.data(), Bytes);
            benchmark::DoNotOptimize(to.data());
            benchmark::ClobberMemory();
            ++copies;
            elapsed = Clock::now() - start;
        } while (elapsed < std::chrono::milliseconds(300));
        return std::chrono::duration<double>(elapsed).count() / static_cast<double>(copies);
    }();
    return seconds;
}

inline double MemcpySeconds() { return MemcpySecondsOf<kMemcpyBytes>(); }

}  // namespace BenchBaseline
