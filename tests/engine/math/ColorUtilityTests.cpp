// The HTML colour parser: each written form, and transparent black for anything else.
#include <gtest/gtest.h>

#include "engine/math/ColorUtility.h"

namespace {

using Engine::Color;
using Engine::ColorUtility;

// The text is printed with each failure, since the callers run through many strings in a loop.
void ExpectColor(const Color& actual, const Color& expected, const char* text) {
    EXPECT_NEAR(actual.r, expected.r, 1e-6f) << text;
    EXPECT_NEAR(actual.g, expected.g, 1e-6f) << text;
    EXPECT_NEAR(actual.b, expected.b, 1e-6f) << text;
    EXPECT_NEAR(actual.a, expected.a, 1e-6f) << text;
}

TEST(ColorUtility, ReadsTheHexFormsAndNames) {
    struct Case {
        const char* text;
        Color expected;
    };
    for (const Case& c : {
             // Three digits are doubled one by one, so f80 reads as FF 88 00. Without alpha digits
             // the colour is opaque. Names ignore case, as Grey shows.
             Case{"#FFF", Color(1, 1, 1, 1)},
             Case{"#f80", Color(1, 0x88 / 255.0f, 0, 1)},
             Case{"#336699", Color(0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f, 1)},
             Case{"#00000000", Color(0, 0, 0, 0)},
             Case{"#FF000080", Color(1, 0, 0, 0x80 / 255.0f)},
             Case{"white", Color(1, 1, 1, 1)},
             Case{"Grey", Color(0x80 / 255.0f, 0x80 / 255.0f, 0x80 / 255.0f, 1)},
             Case{"lightblue", Color(0xAD / 255.0f, 0xD8 / 255.0f, 0xE6 / 255.0f, 1)},
         }) {
        // No expected colour equals this start value, so a parser that returned true without
        // writing would fail.
        Color parsed(0.5f, 0.5f, 0.5f, 0.5f);
        EXPECT_TRUE(ColorUtility::TryParseHtmlString(c.text, parsed)) << c.text;
        ExpectColor(parsed, c.expected, c.text);
    }
}

TEST(ColorUtility, AnythingElseGivesTransparentBlack) {
    // Wrong digit counts, letters outside hex, a missing # and an unknown name.
    for (const char* text : {"", "#", "#12", "#12345", "#1234567", "#GGG", "FFF", "ultraviolet", "#FFFFFFFFF"}) {
        // Starts as opaque white to show that a failed parse overwrites the caller's colour.
        Color parsed(1, 1, 1, 1);
        EXPECT_FALSE(ColorUtility::TryParseHtmlString(text, parsed)) << text;
        ExpectColor(parsed, Color(0, 0, 0, 0), text);
    }
}

}  // namespace
