// The process's source of non-secret randomness; tests install a seeded or scripted one.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <random>

namespace Core {

class IRandomSource {
public:
    virtual ~IRandomSource() = default;
    // Uniform in [minInclusive, maxExclusive); minInclusive when maxExclusive <= minInclusive.
    virtual int NextInt(int minInclusive, int maxExclusive) = 0;
    // Uniform in [0, 1).
    virtual double NextDouble() = 0;
    // minInclusive + (maxInclusive - minInclusive) x NextDouble(), as float; rounding may reach maxInclusive.
    virtual float NextFloat(float minInclusive, float maxInclusive);
};

// Mersenne Twister (std::mt19937): the same seed gives the same sequence on every platform, since the mapping to
// ranges is done here rather than by the library's distributions. Safe to share between threads.
class MersenneRandomSource final : public IRandomSource {
public:
    MersenneRandomSource();  // seeded from std::random_device
    explicit MersenneRandomSource(uint32_t seed);

    int NextInt(int minInclusive, int maxExclusive) override;
    double NextDouble() override;

private:
    std::mutex mutex;
    std::mt19937 engine;
};

// Helpers shared by the engine-backed sources: uniform in [0, range) without bias, and a 53-bit double in [0, 1).
uint32_t UniformBelow(std::mt19937& engine, uint32_t range);
double UniformUnit(std::mt19937& engine);

// The process source; an unseeded MersenneRandomSource until a test installs another. Set it from the main
// thread only, before any worker reads it.
IRandomSource& Random();
void SetRandom(std::shared_ptr<IRandomSource> source);  // nullptr restores a fresh unseeded default

}  // namespace Core
