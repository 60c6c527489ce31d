#include <gtest/gtest.h>

#include "core/text/StringCompare.h"

using namespace Core;

TEST(StringCompare, OrdinalIgnoreCaseMatchesSimpleCasePairs) {
    const struct {
        const char* left;
        const char* right;
        bool equal;
    } cases[] = {
        {"abc", "ABC", true},
        {"Menu", "mENU", true},
        {"\u0441astle", "\u0421ASTLE", true},                                        // Cyrillic small and capital es
        {"\u0421astle", "Castle", false},                                            // Cyrillic es is not Latin C
        {"\u00C4rger", "\u00E4RGER", true},                                          // Latin-1 umlaut
        {"\u0159\u00EDjen", "\u0158\u00CDJEN", true},                                // Latin Extended-A
        {"\u03C3\u03BF\u03C6\u03AF\u03B1", "\u03A3\u039F\u03A6\u038A\u0391", true},  // Greek with tonos
        {"\u0451\u0436", "\u0401\u0416", true},
        {"stra\u00DFe", "STRASSE", false},  // no full case folding
        {"\u00E9", "E", false},
        {"abc", "abcd", false},
        {"", "", true},
        {"\xFF", "\xFF", true},  // bytes that are not UTF-8 compare exactly
        {"\xFF", "\xFE", false},
        {"a\xC3", "A\xC3", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EqualsOrdinalIgnoreCase(c.left, c.right), c.equal) << c.left << " / " << c.right;
        EXPECT_EQ(EqualsOrdinalIgnoreCase(c.right, c.left), c.equal) << c.right << " / " << c.left;
    }
}

TEST(StringCompare, TrimRemovesAsciiWhiteSpaceOnly) {
    EXPECT_EQ(TrimAsciiWhiteSpace(" \t\r\n\v\fx y\t "), "x y");
    EXPECT_EQ(TrimAsciiWhiteSpace("   "), "");
    EXPECT_EQ(TrimAsciiWhiteSpace("\u00A0x"), "\u00A0x");
    EXPECT_EQ(ToUpperInvariant(U'\u00FF'), U'\u0178');
    EXPECT_EQ(ToUpperInvariant(U'\u0131'), U'\u0131');  // dotless i keeps its case, as ordinal comparison does
}
