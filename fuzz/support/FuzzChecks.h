// What every fuzz target shares: the errors a reader may raise on bad input on purpose, and invariant checks that
// stop the run like a crash so libFuzzer keeps the input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "core/errors/Exception.h"

namespace Fuzz {

inline std::string_view Text(const uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline std::span<const uint8_t> Bytes(const uint8_t* data, std::size_t size) { return {data, size}; }

// A reader's designed refusals are its own error kinds; anything else escaping it (a standard-library throw, a
// library's parse error) is a fault and ends the run uncaught.
template <class Read>
bool Refused(Read&& read) {
    try {
        read();
        return false;
    } catch (const Core::Exception&) {
        return true;
    }
}

// The input's first line and the rest, for targets that read two texts (a name and a body).
inline std::pair<std::string_view, std::string_view> FirstLineAndRest(std::string_view text) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) return {text, {}};
    return {text.substr(0, end), text.substr(end + 1)};
}

// The same for a reader whose contract also lets one more error kind through to its caller (a library's parse
// error that the caller handles).
template <class AlsoDesigned, class Read>
bool RefusedOr(Read&& read) {
    try {
        return Refused(read);
    } catch (const AlsoDesigned&) {
        return true;
    }
}

[[noreturn]] inline void Fail(const char* invariant) {
    std::fprintf(stderr, "invariant broken: %s\n", invariant);
    std::abort();
}

#define FUZZ_CHECK(condition) \
    do {                      \
        if (!(condition)) ::Fuzz::Fail(#condition); \
    } while (false)

}  // namespace Fuzz
