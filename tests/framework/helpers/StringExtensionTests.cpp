// Text helpers: tolerant parsing, character removal, snake_case, last-occurrence replace, short number forms.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/text/StringCompare.h"
#include "framework/helpers/StringExtension.h"

namespace StringExtension = Modules::General::StringExtension;

TEST(StringExtension, IsNullOrEmpty) {
    // Typed null pointers select the pointer overloads, which treat null as missing text.
    const std::string* none = nullptr;
    const std::string empty;
    const std::string text = "a";
    EXPECT_TRUE(StringExtension::IsNullOrEmpty(none));
    EXPECT_TRUE(StringExtension::IsNullOrEmpty(&empty));
    EXPECT_TRUE(StringExtension::IsNullOrEmpty(""));
    EXPECT_TRUE(StringExtension::IsNullOrEmpty(std::optional<std::string>()));
    EXPECT_FALSE(StringExtension::IsNullOrEmpty(&text));
    EXPECT_FALSE(StringExtension::IsNullOrEmpty(" "));
}

TEST(StringExtension, ParseIntFallsBackToTheDefault) {
    struct Case {
        const char* text;
        int expected;
    };
    // Surrounding spaces and a sign are accepted. A decimal point, a group separator, letters, or
    // a number beyond the int range such as 99999999999 give the caller's default, here -1, rather
    // than an exception or a partial result.
    const Case cases[] = {
        {"42", 42}, {" -7 ", -7}, {"+3", 3}, {"", -1}, {"1.5", -1}, {"1,000", -1}, {"abc", -1}, {"99999999999", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(StringExtension::ParseInt(c.text, -1), c.expected) << c.text;
    const std::string* none = nullptr;
    EXPECT_EQ(StringExtension::ParseInt(none, 5), 5);
    EXPECT_EQ(StringExtension::ParseInt("x"), 0);
}

TEST(StringExtension, ParseFloatAndParseUShortFallBackToTheDefault) {
    // Floats are more lenient than ParseInt: group separators and exponents are allowed, so
    // "1,234.5" parses here while "1,000" is rejected there.
    EXPECT_FLOAT_EQ(StringExtension::ParseFloat("1,234.5"), 1234.5f);
    EXPECT_FLOAT_EQ(StringExtension::ParseFloat(" -2.5e2 "), -250.0f);
    EXPECT_FLOAT_EQ(StringExtension::ParseFloat("1.2.3", 9.0f), 9.0f);
    const std::string* none = nullptr;
    EXPECT_FLOAT_EQ(StringExtension::ParseFloat(none, 4.0f), 4.0f);

    EXPECT_EQ(StringExtension::ParseUShort("65535"), 65535);
    // One past the largest 16-bit value falls back to the default instead of wrapping to 0, and so
    // does a negative number.
    EXPECT_EQ(StringExtension::ParseUShort("65536", 1), 1);
    EXPECT_EQ(StringExtension::ParseUShort("-1", 2), 2);
    EXPECT_EQ(StringExtension::ParseUShort(" 80 "), 80);
    EXPECT_EQ(StringExtension::ParseUShort(none, 3), 3);
}

TEST(StringExtension, RemoveCharsKeepsOtherWhiteSpace) {
    EXPECT_EQ(StringExtension::RemoveChars("banana", 'a'), "bnn");
    // Just the line feed goes; the carriage return of a "\r\n" pair stays.
    EXPECT_EQ(StringExtension::RemoveCharsNewline("a\nb\r\n"), "ab\r");
    // White space here means the space character alone, so the tab is kept.
    EXPECT_EQ(StringExtension::RemoveCharsWhiteSpace(" a\tb c "), "a\tbc");
    // Bytes below 32 are removed with the line feed as the exception. 0x7F is above that limit and
    // stays.
    EXPECT_EQ(StringExtension::RemoveCharsControl("a\tb\rc\nd\x01\x1F\x7F"), "abc\nd\x7F");
    EXPECT_EQ(StringExtension::RemoveCharsControl("caf\xC3\xA9\t"), "caf\xC3\xA9");  // UTF-8 bytes are >= 32

    const std::string* none = nullptr;
    // The pointer overloads return an optional, which lets a null input come back as nullopt,
    // distinct from a text whose characters were all removed.
    EXPECT_EQ(StringExtension::RemoveChars(none, 'a'), std::nullopt);
    EXPECT_EQ(StringExtension::RemoveCharsNewline(none), std::nullopt);
    EXPECT_EQ(StringExtension::RemoveCharsWhiteSpace(none), std::nullopt);
    EXPECT_EQ(StringExtension::RemoveCharsControl(none), std::nullopt);
    const std::string text = "a b";
    EXPECT_EQ(StringExtension::RemoveCharsWhiteSpace(&text), std::optional<std::string>("ab"));
}

TEST(StringExtension, PascalToSnakeCase) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Every capital is lowered, and gets an underscore before it unless it is the first character.
    // Runs of capitals are therefore split, "ABC" to "a_b_c", while digits add nothing: in "aB1C"
    // the underscores come from B and C.
    const Case cases[] = {
        {"PascalCase", "pascal_case"},
        {"SoundVolume", "sound_volume"},
        {"ABC", "a_b_c"},
        {"lower case", "lower case"},
        {"", ""},
        {"aB1C", "a_b1_c"},
        {"\xC3\x84pfel", "\xC3\xA4pfel"},              // Äpfel -> äpfel (first character: no '_')
        {"x\xD0\x94\xCE\xA3", "x_\xD0\xB4_\xCF\x83"},  // Cyrillic De and Greek Sigma
        {"\xE2\x82\xACUro", "\xE2\x82\xAC_uro"},       // a symbol counts as a character before the capital
        {"A\xFFZ", "a\xFF_z"},                         // a stray byte is copied
    };
    for (const auto& c : cases) EXPECT_EQ(StringExtension::PascalToSnakeCase(c.text), c.expected) << c.text;
}

// The two loops check opposite directions, and the range up to 0x52F takes in the Latin, Greek and
// Cyrillic letters.
TEST(StringExtension, ToLowerInvariantIsTheInverseOfCoreUpperCasing) {
    for (char32_t cp = 0; cp < 0x530; ++cp) {
        const char32_t lower = StringExtension::ToLowerInvariant(cp);
        if (lower == cp || cp == 0x130) continue;
        EXPECT_EQ(Core::ToUpperInvariant(lower), cp) << std::hex << static_cast<unsigned>(cp);
    }
    // Two small letters may share one capital: micro sign 0xB5 and mu 0x3BC both go to 0x39C, and
    // lowering that can return just one of them.
    for (char32_t cp = 0; cp < 0x530; ++cp) {
        const char32_t upper = Core::ToUpperInvariant(cp);
        // Every capital that core upper-cases to (bar the alternative forms micro sign and final sigma) lowers back.
        if (upper == cp || cp == 0xB5 || cp == 0x3C2) continue;
        EXPECT_EQ(StringExtension::ToLowerInvariant(upper), cp) << std::hex << static_cast<unsigned>(cp);
    }
}

TEST(StringExtension, ReplaceLastOccurrence) {
    EXPECT_EQ(StringExtension::ReplaceLastOccurrence("a.b.c", ".", "_"), "a.b_c");
    EXPECT_EQ(StringExtension::ReplaceLastOccurrence("level_level", "level", "stage"), "level_stage");
    EXPECT_EQ(StringExtension::ReplaceLastOccurrence("abc", "x", "y"), "abc");
    // An empty replacement deletes the last match and leaves the earlier "bc" alone.
    EXPECT_EQ(StringExtension::ReplaceLastOccurrence("abcabc", "bc", ""), "abca");
}

TEST(StringExtension, IndexOfAndLastIndexOfByCallback) {
    const auto isDigit = [](char ch) { return ch >= '0' && ch <= '9'; };
    // Both searches return zero-based positions from the start of the text, also when searching
    // from the end, and -1 when nothing matches.
    EXPECT_EQ(StringExtension::IndexOf("ab12c3", isDigit), 2);
    EXPECT_EQ(StringExtension::LastIndexOf("ab12c3", isDigit), 5);
    EXPECT_EQ(StringExtension::IndexOf("abc", isDigit), -1);
    EXPECT_EQ(StringExtension::LastIndexOf("", isDigit), -1);
}

TEST(StringExtension, GetShortNumberForm) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Each run of digits is shortened separately, and the rest of the text is copied. One decimal
    // is cut off, not rounded, so 1950 gives "1.9k"; a zero decimal is dropped, so 1034 gives
    // "1k"; from three leading digits on there is no decimal, as in "123k". M is the largest unit,
    // hence "1234M". In "1,234" the comma splits the digits into 1 and 234, both too small to
    // shorten.
    const Case cases[] = {
        {"999", "999"},
        {"1000", "1k"},
        {"1234", "1.2k"},
        {"1034", "1k"},
        {"1950", "1.9k"},
        {"12345", "12.3k"},
        {"12045", "12k"},
        {"123456", "123k"},
        {"1234567", "1.2M"},
        {"1000000", "1M"},
        {"12345678", "12.3M"},
        {"123456789", "123M"},
        {"1234567890", "1234M"},
        {"1,234", "1,234"},
        {"Score 12345 of 1234567", "Score 12.3k of 1.2M"},
        {"x99999y", "x99.9ky"},
        {"", ""},
        {"no digits", "no digits"},
    };
    for (const auto& c : cases) EXPECT_EQ(StringExtension::GetShortNumberForm(c.text), c.expected) << c.text;
}
