// Text helpers over UTF-8; the case mapping mirrors the blocks core's invariant upper-casing knows.
#include "framework/helpers/StringExtension.h"

#include <cstddef>

#include "core/text/NumberParse.h"
#include "core/text/Utf8.h"

namespace Modules::General::StringExtension {

namespace {

// Capital of a block where upper and lower case alternate: its lower-case partner is the next code point.
constexpr bool IsPairedCapital(char32_t cp, bool upperIsEven) { return ((cp % 2) == 0) == upperIsEven; }

}  // namespace

// Inverse of core's ToUpperInvariant on its blocks, plus capital I with dot above.
char32_t ToLowerInvariant(char32_t cp) {
    // The blocks are tested in rising order and each one returns, so a later test can rely on the
    // code point being above the earlier limits.
    if (cp < 0x80) return (cp >= 'A' && cp <= 'Z') ? cp + 0x20 : cp;
    // 0xD7 is the multiplication sign, which sits among the capitals and has no lower case.
    if (cp < 0x100) return (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) ? cp + 0x20 : cp;
    if (cp < 0x180) {
        if (cp == 0x130) return 'i';  // capital I with dot above
        // The one capital here whose partner lies back in the previous block.
        if (cp == 0x178) return 0xFF;
        // Capitals are even in these ranges: 0x100 gives 0x101, while 0x101 is odd and stays. The
        // gaps leave out code points that do not follow the pairing, such as 0x131 and 0x138.
        if ((cp <= 0x12F || (cp >= 0x132 && cp <= 0x137) || (cp >= 0x14A && cp <= 0x177)) &&
            IsPairedCapital(cp, true)) {
            return cp + 1;
        }
        // Here the parity flips and capitals are odd: 0x139 gives 0x13A.
        if (((cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E)) && IsPairedCapital(cp, false)) {
            return cp + 1;
        }
        return cp;
    }
    if (cp >= 0x370 && cp < 0x400) {
        // The accented Greek capitals do not share one offset, so they are mapped before the
        // regular alphabet: 0x388 gives 0x3AD and 0x38E gives 0x3CD.
        if (cp == 0x386) return 0x3AC;
        if (cp >= 0x388 && cp <= 0x38A) return cp + 0x25;
        if (cp == 0x38C) return 0x3CC;
        if (cp == 0x38E || cp == 0x38F) return cp + 0x3F;
        // The split skips 0x3A2, which is unassigned.
        if ((cp >= 0x391 && cp <= 0x3A1) || (cp >= 0x3A3 && cp <= 0x3AB)) return cp + 0x20;
        return cp;
    }
    if (cp >= 0x400 && cp < 0x530) {
        // The first sixteen Cyrillic capitals lie 0x50 below their partners, the basic alphabet
        // after them only 0x20: 0x400 gives 0x450, 0x410 gives 0x430.
        if (cp <= 0x40F) return cp + 0x50;
        if (cp <= 0x42F) return cp + 0x20;
        // This capital's partner is at the far end of the run 0x4C1 to 0x4CE, which shifts the
        // capitals inside that run to odd numbers.
        if (cp == 0x4C0) return 0x4CF;
        if (((cp >= 0x460 && cp <= 0x481) || (cp >= 0x48A && cp <= 0x4BF) || (cp >= 0x4D0 && cp <= 0x52F)) &&
            IsPairedCapital(cp, true)) {
            return cp + 1;
        }
        if (cp >= 0x4C1 && cp <= 0x4CE && IsPairedCapital(cp, false)) return cp + 1;
        return cp;
    }
    // Capitals outside the blocks above come back unchanged, so PascalToSnakeCase does not split
    // words at them.
    return cp;
}

int ParseInt(std::string_view text, int defaultValue) {
    int32_t value = 0;
    return Core::TryParseInt32(text, value) ? value : defaultValue;
}

int ParseInt(const std::string* text, int defaultValue) {
    return text == nullptr ? defaultValue : ParseInt(std::string_view(*text), defaultValue);
}

float ParseFloat(std::string_view text, float defaultValue) {
    float value = 0.0f;
    return Core::TryParseFloat(text, value) ? value : defaultValue;
}

float ParseFloat(const std::string* text, float defaultValue) {
    return text == nullptr ? defaultValue : ParseFloat(std::string_view(*text), defaultValue);
}

uint16_t ParseUShort(std::string_view text, uint16_t defaultValue) {
    uint16_t value = 0;
    return Core::TryParseInteger(text, Core::NumberStyles::Integer, value) == Core::NumberParseStatus::Ok
               ? value
               : defaultValue;
}

uint16_t ParseUShort(const std::string* text, uint16_t defaultValue) {
    return text == nullptr ? defaultValue : ParseUShort(std::string_view(*text), defaultValue);
}

std::string RemoveChars(std::string_view s, char removeChar) {
    std::string result;
    result.reserve(s.size());
    // Works on bytes. An ASCII removeChar cannot damage a multi-byte UTF-8 character, since all
    // bytes of such a character are 0x80 or higher.
    for (char ch : s) {
        if (ch != removeChar) result += ch;
    }
    return result;
}

std::optional<std::string> RemoveChars(const std::string* s, char removeChar) {
    // A missing string stays missing, distinct from one that ends up empty.
    if (s == nullptr) return std::nullopt;
    return RemoveChars(std::string_view(*s), removeChar);
}

std::string RemoveCharsNewline(std::string_view s) { return RemoveChars(s, ASCII_NL); }
std::optional<std::string> RemoveCharsNewline(const std::string* s) { return RemoveChars(s, ASCII_NL); }
std::string RemoveCharsWhiteSpace(std::string_view s) { return RemoveChars(s, ASCII_WS); }
std::optional<std::string> RemoveCharsWhiteSpace(const std::string* s) { return RemoveChars(s, ASCII_WS); }

std::string RemoveCharsControl(std::string_view s) {
    std::string result;
    result.reserve(s.size());
    for (char ch : s) {
        // The unsigned cast matters where char is signed: the bytes of non-ASCII characters would
        // be negative there and be dropped as control characters. Tab (9) is removed; 127 is kept.
        if (static_cast<unsigned char>(ch) >= 32 || ch == ASCII_NL) result += ch;
    }
    return result;
}

std::optional<std::string> RemoveCharsControl(const std::string* s) {
    if (s == nullptr) return std::nullopt;
    return RemoveCharsControl(std::string_view(*s));
}

// Splits before each capital, not before each word: "MaxSpeed" becomes "max_speed", but "HTTPPort"
// becomes "h_t_t_p_port". An underscore already in front of a capital is kept, so "My_Name" gives
// "my__name".
std::string PascalToSnakeCase(std::string_view s) {
    std::string result;
    result.reserve(s.size() + s.size() / 2);
    std::size_t pos = 0;
    bool first = true;
    while (pos < s.size()) {
        const std::size_t start = pos;
        const Core::Utf8Char next = Core::DecodeUtf8(s, pos);
        pos += next.length;
        const char32_t lower = next.valid ? ToLowerInvariant(next.code) : 0;
        // A character counts as a capital when lowering changes it. Invalid bytes take the other
        // branch and are copied as they are.
        if (next.valid && lower != next.code) {
            if (!first) result += '_';
            Core::AppendUtf8(result, lower);
        } else {
            result.append(s.substr(start, pos - start));
        }
        // Cleared after any character, so only a capital at the very start goes without an
        // underscore.
        first = false;
    }
    return result;
}

std::string ReplaceLastOccurrence(std::string_view source, std::string_view find, std::string_view replace) {
    // An empty find matches at the end of source, so replace is then appended.
    const std::size_t place = source.rfind(find);
    std::string result(source);
    if (place == std::string_view::npos) return result;
    result.replace(place, find.size(), replace);
    return result;
}

// The callback sees single bytes and the result is a byte offset, which differs from the character
// position after non-ASCII text.
int IndexOf(std::string_view s, const std::function<bool(char)>& callback) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (callback(s[i])) return static_cast<int>(i);
    }
    return -1;
}

int LastIndexOf(std::string_view s, const std::function<bool(char)>& callback) {
    // i stays one above the index being tested, because an unsigned counter could never fall below
    // zero to end the loop.
    for (std::size_t i = s.size(); i > 0; --i) {
        if (callback(s[i - 1])) return static_cast<int>(i - 1);
    }
    return -1;
}

// Shortens each run of digits on its own and copies all other text: "1500/20000" becomes
// "1.5k/20k". A separator ends a run, so "1,500" is left unchanged.
std::string GetShortNumberForm(std::string_view s) {
    const auto isDigit = [](char ch) { return ch >= '0' && ch <= '9'; };
    std::string result;
    result.reserve(s.size());
    std::size_t pos = 0;
    while (pos < s.size()) {
        if (!isDigit(s[pos])) {
            result += s[pos++];
            continue;
        }
        std::size_t end = pos;
        while (end < s.size() && isDigit(s[end])) ++end;
        const std::string_view run = s.substr(pos, end - pos);
        pos = end;
        const std::size_t length = run.size();
        if (length < 4) {
            result.append(run);
            continue;
        }
        // Four to six digits lose three, longer runs lose six. There is no larger unit, so
        // "1234567890" becomes "1234M".
        const std::size_t cut = length <= 6 ? 3 : 6;
        const char suffix = length <= 6 ? 'k' : 'M';
        const std::string_view leading = run.substr(0, length - cut);
        const char firstRemoved = run[length - cut];
        result.append(leading);
        // One decimal is added only after one or two leading digits and only when it is not zero:
        // "12345" gives "12.3k", "12034" gives "12k" and "123456" gives "123k". Digits are cut,
        // not rounded, so "1999" gives "1.9k".
        if (leading.size() <= 2 && firstRemoved != '0') {
            result += '.';
            result += firstRemoved;
        }
        result += suffix;
    }
    return result;
}

}  // namespace Modules::General::StringExtension
