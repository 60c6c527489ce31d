// Culture-free string comparisons of the runtime (ordinal, ordinal ignoring case) over UTF-8 text.
#pragma once

#include <string_view>

namespace Core {

// The runtime's StringComparison.OrdinalIgnoreCase: equal when every character matches after simple upper-casing.
// Case pairs are known for ASCII, Latin-1, Latin Extended-A, Greek and Cyrillic; other characters (and bytes that
// are not valid UTF-8) must match exactly.
bool EqualsOrdinalIgnoreCase(std::string_view left, std::string_view right) noexcept;

// The simple upper-case mapping used above, for one Unicode code point (unknown code points map to themselves).
char32_t ToUpperInvariant(char32_t codePoint) noexcept;

// The runtime's white-space test for number and enum text: space, tab, line feed, vertical tab, form feed, return.
constexpr bool IsAsciiWhiteSpace(char ch) noexcept { return ch == ' ' || (ch >= '\t' && ch <= '\r'); }

// Text without leading and trailing ASCII white space.
std::string_view TrimAsciiWhiteSpace(std::string_view text) noexcept;

}  // namespace Core
