// The feedback field's rule, the collapsing of white-space runs and the name form, against the patterns'
// documented meaning.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ui/screens/FeedbackValidator.h"

namespace {

using Error = FeedbackValidator::Error;

// The rule is applied to the text as it stands while typing, so the empty text and one trailing
// space pass, while a leading space or a second space in a row fails.
TEST(FeedbackValidator, TheFieldTakesClassCharactersAndSingleSpacesUpToAThousandUnits) {
    struct Case {
        std::string text;
        bool valid;
    };
    // The limit counts spaces too: 999 letters plus " b" make 1001 units and fail, although the
    // spacing itself is allowed. A tab fails even when single.
    const Case cases[] = {
        {"ab cd", true},
        {"", true},
        {"a ", true},  // one trailing space, as while typing the next word
        {"Latte-art_2 is nice", true},
        {std::string(1000, 'a'), true},
        {"ab  cd", false},
        {"!a", false},
        {" a", false},
        {"a !", false},
        {"a  ", false},
        {"caf\xC3\xA9", false},
        {"a\tb", false},
        {std::string(1001, 'a'), false},
        {std::string(999, 'a') + " b", false},
    };
    for (const auto& c : cases) EXPECT_EQ(FeedbackValidator::IsInputValid(c.text), c.valid) << '"' << c.text << '"';
}

TEST(FeedbackValidator, EachRunFoundIsReplacedWhereverThatExactRunStands) {
    struct Case {
        std::string text;
        bool found;
        std::string result;
    };
    // Runs are handled in the order found, and each replacement covers the whole text. In "a   b
    // c" the three-space run goes first, giving "a b  c", and the two-space run then gives "a b
    // c"; with the shorter run first, a double space is left over.
    const Case cases[] = {
        {"a b", false, "a b"},
        {"", false, ""},
        {"a  b\t\tc", true, "a b c"},
        {"a   b  c", true, "a b c"},
        // The two-space run goes first and splits the three-space run into a new two-space run.
        {"a  b   c", true, "a b  c"},
        {"a\xC2\xA0\xE3\x80\x80"
         "b",
         true, "a b"},  // no-break and ideographic spaces are white space
        {"\n\n", true, " "},
    };
    for (const auto& c : cases) {
        // The starting value shows that the result is written even when no run is found: "a b"
        // must come back as itself, with false returned.
        std::string result = "stale";
        EXPECT_EQ(FeedbackValidator::TryDeleteMultipleSpaces(c.text, result), c.found) << c.text;
        EXPECT_EQ(result, c.result) << c.text;
    }
}

TEST(FeedbackValidator, ANameIsTrimmedCollapsedAndNeedsThreeUnitsWithSpacesOnlyBetweenWords) {
    struct Case {
        std::string text;
        Error error;
        std::optional<std::string> name;
    };
    // Trimming comes before the length check, so " ab " counts 2 units and is too short, and white
    // space alone counts as empty. A single tab is not a run, so "a\tb" keeps it and fails the
    // format.
    const Case cases[] = {
        {" ab ", Error::TooShort, std::nullopt},
        {"a  b c", Error::None, "a b c"},
        {"  Barista_01  ", Error::None, "Barista_01"},
        {"abc", Error::None, "abc"},
        {"", Error::IsEmpty, std::nullopt},
        {" \t\n", Error::IsEmpty, std::nullopt},
        {"ab!", Error::BadFormat, std::nullopt},
        {"a\tb", Error::BadFormat, std::nullopt},
        {"-", Error::TooShort, std::nullopt},
    };
    for (const auto& c : cases) {
        // The optional starts filled, so a failing case passes only if the call clears it.
        std::optional<std::string> name = "stale";
        EXPECT_EQ(FeedbackValidator::TryGetName(c.text, name), c.error) << '"' << c.text << '"';
        EXPECT_EQ(name, c.name) << '"' << c.text << '"';
    }
}

TEST(FeedbackValidator, LengthsCountUtf16UnitsAsTheRuntimeDoes) {
    EXPECT_EQ(FeedbackValidator::Utf16Length("abc"), 3u);
    EXPECT_EQ(FeedbackValidator::Utf16Length("\xC3\xA9"), 1u);          // U+00E9
    EXPECT_EQ(FeedbackValidator::Utf16Length("\xF0\x9F\x98\x80"), 2u);  // U+1F600, a surrogate pair
    // A byte that cannot begin a UTF-8 sequence still counts as one unit instead of being dropped
    // or raising an error.
    EXPECT_EQ(FeedbackValidator::Utf16Length("\xFF"), 1u);
}

}  // namespace
