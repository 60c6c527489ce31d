// The yardstick every picture benchmark reports against: seconds per memcpy of one 512 x 512 RGBA picture (1 MiB),
// measured once per run so the ratios compare within the same machine state.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

namespace BenchBaseline {

inline constexpr size_t kMemcpyBytes = 512 * 512 * 4;

inline double MemcpySeconds() {
    using Clock = std::chrono::steady_clock;
    static const double seconds = [] {
        std::vector<uint8_t> from(kMemcpyBytes, 7);
        std::vector<uint8_t> to(kMemcpyBytes);
        for (int i = 0; i < 20; ++i) std::memcpy(to.data(), from.data(), kMemcpyBytes);
        long long copies = 0;
        const Clock::time_point start = Clock::now();
        Clock::duration elapsed{};
        do {
            std::memcpy(to.data(), from.data(), kMemcpyBytes);
            benchmark::DoNotOptimize(to.data());
            benchmark::ClobberMemory();
            ++copies;
            elapsed = Clock::now() - start;
        } while (elapsed < std::chrono::milliseconds(300));
        return std::chrono::duration<double>(elapsed).count() / static_cast<double>(copies);
    }();
    return seconds;
}

}  // namespace BenchBaseline
