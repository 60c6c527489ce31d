// The default random source and the process-wide slot that holds the current one.
#include "core/random/RandomSource.h"

namespace Core {

namespace {
// Turns raw 32-bit engine draws into unbiased integers and unit doubles, and keeps the
// process-wide source. The helpers advance the engine without locking, so the class methods hold
// the mutex around them. Random() returns a plain reference that does not keep its source alive
// once SetRandom replaces it.
std::shared_ptr<IRandomSource>& Installed() {
    static std::shared_ptr<IRandomSource> source = std::make_shared<MersenneRandomSource>();
    return source;
}
}  // namespace

uint32_t UniformBelow(std::mt19937& engine, uint32_t range) {
    // Lemire's multiply-and-reject: exact uniformity with one draw in the common case.
    uint64_t product = uint64_t{static_cast<uint32_t>(engine())} * range;
    // The high word is the result and the low word decides rejection: range 6 with draw 0xC0000000
    // gives 4.
    uint32_t low = static_cast<uint32_t>(product);
    if (low < range) {
        // Unsigned negation makes this 2^32 mod range, 4 for range 6. It is always below range, so
        // the outer test avoids most divisions.
        uint32_t threshold = static_cast<uint32_t>(-range) % range;
        while (low < threshold) {
            product = uint64_t{static_cast<uint32_t>(engine())} * range;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<uint32_t>(product >> 32);
}

double UniformUnit(std::mt19937& engine) {
    uint64_t high = static_cast<uint32_t>(engine()) >> 5;  // 27 bits
    uint64_t low = static_cast<uint32_t>(engine()) >> 6;   // 26 bits
    // Joins 53 bits and scales by 2^-53, so the largest result stays below 1.
    return static_cast<double>((high << 26) | low) * (1.0 / 9007199254740992.0);
}

float IRandomSource::NextFloat(float minInclusive, float maxInclusive) {
    return static_cast<float>(minInclusive + (static_cast<double>(maxInclusive) - minInclusive) * NextDouble());
}

MersenneRandomSource::MersenneRandomSource() : engine(std::random_device{}()) {}

MersenneRandomSource::MersenneRandomSource(uint32_t seed) : engine(seed) {}

int MersenneRandomSource::NextInt(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first, since the span from INT_MIN to INT_MAX overflows int but fits uint32_t.
    uint32_t range = static_cast<uint32_t>(int64_t{maxExclusive} - minInclusive);
    std::lock_guard lock(mutex);
    return static_cast<int>(int64_t{minInclusive} + UniformBelow(engine, range));
}

double MersenneRandomSource::NextDouble() {
    std::lock_guard lock(mutex);
    return UniformUnit(engine);
}

IRandomSource& Random() { return *Installed(); }

void SetRandom(std::shared_ptr<IRandomSource> source) {
    Installed() = source ? std::move(source) : std::make_shared<MersenneRandomSource>();
}

}  // namespace Core
