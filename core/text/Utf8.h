// UTF-8 decoding that never stops on bad bytes, and encoding of one code point.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Core {

struct Utf8Char {
    char32_t code;       // the code point; U+FFFD when not valid
    std::size_t length;  // bytes consumed: a bad byte is consumed alone, so malformed text can be copied through
    bool valid;
};

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// One code point at `at` (which must be inside the text). Truncated sequences, stray continuation bytes,
// over-long forms, encoded surrogates and values past U+10FFFF are not valid.
Utf8Char DecodeUtf8(std::string_view text, std::size_t at) noexcept;

// Appends one code point; surrogates and values past U+10FFFF are written as U+FFFD.
void AppendUtf8(std::string& out, char32_t code);

}  // namespace Core
