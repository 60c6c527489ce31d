// SystemRandom over a Mersenne Twister, with the runtime's argument checks.
#include "core/random/SystemRandom.h"

#include <limits>

#include "core/errors/Exception.h"
#include "core/random/RandomSource.h"

namespace Core {

SystemRandom::SystemRandom() : engine(static_cast<uint32_t>(Random().NextInt(0, std::numeric_limits<int>::max()))) {}

// The cast wraps modulo 2^32, so a negative seed is accepted and stays distinct: -1 seeds the
// engine with 4294967295.
SystemRandom::SystemRandom(int seed) : engine(static_cast<uint32_t>(seed)) {}

int SystemRandom::Next() { return static_cast<int>(UniformBelow(engine, std::numeric_limits<int>::max())); }

int SystemRandom::Next(int maxValue) {
    if (maxValue < 0) throw ArgumentOutOfRangeException("maxValue", "'maxValue' must be greater than zero.");
    // Returns without drawing, so this call does not advance the sequence.
    if (maxValue == 0) return 0;
    return static_cast<int>(UniformBelow(engine, static_cast<uint32_t>(maxValue)));
}

int SystemRandom::Next(int minValue, int maxValue) {
    if (minValue > maxValue)
        throw ArgumentOutOfRangeException("minValue", "'minValue' cannot be greater than maxValue.");
    if (minValue == maxValue) return minValue;
    // The subtraction is done in 64 bits because the span can exceed int: -2147483648 to
    // 2147483647 gives 4294967295, which still fits uint32_t. The sum below is widened for the
    // same reason.
    uint32_t range = static_cast<uint32_t>(int64_t{maxValue} - minValue);
    return static_cast<int>(int64_t{minValue} + UniformBelow(engine, range));
}

double SystemRandom::NextDouble() { return UniformUnit(engine); }

void SystemRandom::NextBytes(std::vector<uint8_t>& buffer) {
    // One 32-bit draw per byte, of which the top eight bits are kept.
    for (auto& byte : buffer) byte = static_cast<uint8_t>(engine() >> 24);
}

}  // namespace Core
