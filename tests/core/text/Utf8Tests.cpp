/*
 * Checks UTF-8 decoding at a given offset and encoding onto the end of a string, over sequences of
 * one to four bytes. Both directions fall back to the replacement character: the decoder for
 * malformed bytes, the encoder for code values that are not valid characters.
 */
#include <gtest/gtest.h>

#include "core/text/Utf8.h"

using namespace Core;

TEST(Utf8, DecodesEachLengthAndRejectsMalformedBytesOneAtATime) {
    struct Case {
        std::string text;
        char32_t code;
        std::size_t length;
        bool valid;
    };
    const Case cases[] = {
        {"A", U'A', 1, true},
        {"\xC3\xA9", U'\u00E9', 2, true},
        {"\xD0\xA1", U'\u0421', 2, true},
        {"\xE2\x82\xAC", U'\u20AC', 3, true},
        {"\xF0\x9F\x98\x80", U'\U0001F600', 4, true},
        {"\x80", kReplacementCharacter, 1, false},              // stray continuation byte
        {"\xC3", kReplacementCharacter, 1, false},              // cut off
        {"\xC0\xAF", kReplacementCharacter, 1, false},          // over-long '/'
        {"\xED\xA0\x80", kReplacementCharacter, 1, false},      // encoded surrogate
        {"\xF4\x90\x80\x80", kReplacementCharacter, 1, false},  // past U+10FFFF
    };
    for (const Case& c : cases) {
        Utf8Char decoded = DecodeUtf8(c.text, 0);
        // Malformed input has length 1 however long the broken sequence is, so a caller stepping
        // by length resumes at the very next byte.
        EXPECT_EQ(decoded.code, c.code) << c.text;
        EXPECT_EQ(decoded.length, c.length) << c.text;
        EXPECT_EQ(decoded.valid, c.valid) << c.text;
    }
}

TEST(Utf8, EncodingRoundTripsAndReplacesNonCharacters) {
    std::string out;
    for (char32_t code : {U'A', U'\u00E9', U'\u20AC', U'\U0001F600'}) AppendUtf8(out, code);
    EXPECT_EQ(out, "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
    std::string replaced;
    // A surrogate and a value just past U+10FFFF each become EF BF BD, the encoding of U+FFFD.
    AppendUtf8(replaced, 0xD800);
    AppendUtf8(replaced, 0x110000);
    EXPECT_EQ(replaced, "\xEF\xBF\xBD\xEF\xBF\xBD");
}
