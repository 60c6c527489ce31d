// Ordinal case-insensitive comparison: decodes UTF-8 and compares simple upper-case forms code point by code point.
#include "core/text/StringCompare.h"

#include <cstddef>
#include <cstdint>

#include "core/text/Utf8.h"

namespace Core {

namespace {

// One decoded code point, or the raw byte (as a value above the Unicode range) when the text is not valid UTF-8,
// so malformed bytes still compare exactly.
char32_t NextCodePoint(std::string_view text, std::size_t& pos) noexcept {
    const Utf8Char next = DecodeUtf8(text, pos);
    const char32_t code = next.valid ? next.code : 0x110000 + static_cast<unsigned char>(text[pos]);
    pos += next.length;
    return code;
}

// Blocks where upper and lower case alternate: the even (or odd) member is the capital.
constexpr char32_t PairedUpper(char32_t cp, bool upperIsEven) noexcept {
    const bool isEven = (cp % 2) == 0;
    return isEven == upperIsEven ? cp : cp - 1;
}

}  // namespace

char32_t ToUpperInvariant(char32_t cp) noexcept {
    if (cp < 0x80) return (cp >= 'a' && cp <= 'z') ? cp - 0x20 : cp;
    if (cp < 0x100) {
        if (cp == 0xB5) return 0x39C;  // micro sign -> Greek capital mu
        if (cp == 0xFF) return 0x178;
        if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) return cp - 0x20;
        return cp;
    }
    if (cp < 0x180) {
        if (cp >= 0x100 && cp <= 0x12F) return PairedUpper(cp, true);
        if (cp >= 0x132 && cp <= 0x137) return PairedUpper(cp, true);
        if (cp >= 0x139 && cp <= 0x148) return PairedUpper(cp, false);
        if (cp >= 0x14A && cp <= 0x177) return PairedUpper(cp, true);
        if (cp >= 0x179 && cp <= 0x17E) return PairedUpper(cp, false);
        return cp;
    }
    if (cp >= 0x370 && cp < 0x400) {
        if (cp == 0x3AC) return 0x386;
        if (cp >= 0x3AD && cp <= 0x3AF) return cp - 0x25;
        if (cp == 0x3C2) return 0x3A3;  // final sigma
        if (cp >= 0x3B1 && cp <= 0x3CB) return cp - 0x20;
        if (cp == 0x3CC) return 0x38C;
        if (cp == 0x3CD || cp == 0x3CE) return cp - 0x3F;
        return cp;
    }
    if (cp >= 0x400 && cp < 0x530) {
        if (cp >= 0x430 && cp <= 0x44F) return cp - 0x20;
        if (cp >= 0x450 && cp <= 0x45F) return cp - 0x50;
        if (cp >= 0x460 && cp <= 0x481) return PairedUpper(cp, true);
        if (cp >= 0x48A && cp <= 0x4BF) return PairedUpper(cp, true);
        if (cp >= 0x4C1 && cp <= 0x4CE) return PairedUpper(cp, false);
        if (cp == 0x4CF) return 0x4C0;
        if (cp >= 0x4D0 && cp <= 0x52F) return PairedUpper(cp, true);
        return cp;
    }
    return cp;
}

bool EqualsOrdinalIgnoreCase(std::string_view left, std::string_view right) noexcept {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < left.size() && j < right.size()) {
        const auto a = static_cast<unsigned char>(left[i]);
        const auto b = static_cast<unsigned char>(right[j]);
        if (a < 0x80 && b < 0x80) {
            if (ToUpperInvariant(a) != ToUpperInvariant(b)) return false;
            ++i;
            ++j;
            continue;
        }
        if (ToUpperInvariant(NextCodePoint(left, i)) != ToUpperInvariant(NextCodePoint(right, j))) return false;
    }
    return i == left.size() && j == right.size();
}

std::string_view TrimAsciiWhiteSpace(std::string_view text) noexcept {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsAsciiWhiteSpace(text[begin])) ++begin;
    while (end > begin && IsAsciiWhiteSpace(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

}  // namespace Core
