// The runtime's Random API over a Mersenne Twister: same seed, same sequence (not the runtime's own numbers).
#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace Core {

// One instance per user, like the runtime's: not safe to share between threads.
class SystemRandom {
public:
    // Seeded from Core::Random(), so a test that installs a seeded process source makes it reproducible too.
    SystemRandom();
    explicit SystemRandom(int seed);

    int Next();                            // [0, 2147483647)
    int Next(int maxValue);                // [0, maxValue); 0 when maxValue is 0
    int Next(int minValue, int maxValue);  // [minValue, maxValue); minValue when they are equal
    double NextDouble();                   // [0, 1)
    void NextBytes(std::vector<uint8_t>& buffer);

private:
    std::mt19937 engine;
};

}  // namespace Core
