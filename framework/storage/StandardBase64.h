// Whole-buffer Base64 text in the standard form (RFC 4648 alphabet, "=" padding, no line breaks), for values
// small enough to hold in memory; the streaming codec (Base64Stream) is for the rest.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Modules::Quarrin::Io {

class StandardBase64 {
public:
    StandardBase64() = delete;

    static std::string Encode(std::span<const uint8_t> bytes);
    // White space (space, tab, CR, LF) is skipped. Anything else outside the alphabet, a length (without white
    // space) that is no multiple of 4, or "=" anywhere but as one or two final characters fails with
    // FormatException(InvalidTextMessage).
    static std::vector<uint8_t> Decode(std::string_view text);

    static constexpr const char* InvalidTextMessage =
        "The input is not a valid Base-64 string as it contains a non-base 64 character, more than two padding "
        "characters, or an illegal character among the padding characters.";
};

}  // namespace Modules::Quarrin::Io
