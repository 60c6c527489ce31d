// The place a counter of any sign lands on in a repeating list; saved and remote counters are outside input.
#pragma once

#include <cstddef>

// value modulo count, never negative; count must not be 0.
inline std::size_t CyclicIndex(long long value, std::size_t count) {
    const auto n = static_cast<long long>(count);
    return static_cast<std::size_t>(((value % n) + n) % n);
}
