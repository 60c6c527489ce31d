// UTF-8 and UTF-16 steps of the JSON reader and writer: the system's strings are UTF-8, JSON escapes are UTF-16.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Vaskel::Detail {

inline constexpr char32_t ReplacementCharacter = 0xFFFD;

struct DecodedChar {
    char32_t code = 0;
    std::size_t length = 0;  // bytes taken from the text; at least 1
};

// The code point starting at text[at] (at < text.size()); a malformed or cut-off sequence reads as U+FFFD and
// takes one byte, so reading always moves on.
DecodedChar DecodeUtf8(std::string_view text, std::size_t at);

void AppendUtf8(std::string& out, char32_t code);
void AppendUtf16(std::u16string& out, char32_t code);

// Surrogate pairs become one code point; a surrogate without its partner becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view units);
std::u16string Utf8ToUtf16(std::string_view text);

// The runtime's white-space test (char.IsWhiteSpace) for one code point.
bool IsWhiteSpace(char32_t code);

}  // namespace Vaskel::Detail
