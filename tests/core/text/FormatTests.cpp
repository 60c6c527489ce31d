/*
 * Checks composite formatting, where holes such as {0,5:F1} are filled from an argument list. A
 * hole names an argument by index, may pad it to a width and may pass a format on to the
 * argument's own text conversion. The types below show the ways a type can supply its text: ToText
 * with or without a format, a ToString() member, or a list of enum members. Bad syntax and an
 * index past the arguments both throw FormatException but with different messages.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/errors/Exception.h"
#include "core/text/Format.h"

using namespace Core;

namespace FormatTestTypes {

// A type of another layer that takes item formats.
struct Money {
    double amount;
};
// Declared in the namespace of Money, where argument-dependent lookup finds it. An empty format
// means two decimals: 2.5 gives "$2.50", while "F0" gives "$2" because an exact tie goes to the
// even digit.
std::string ToText(const Money& money, std::string_view format) {
    return "$" + FormatNumber(money.amount, format.empty() ? "F2" : format);
}

// A type with a plain text form: item formats are ignored, as for an object that is not IFormattable.
struct Tag {
    std::string name;
};
std::string ToText(const Tag& tag) { return "#" + tag.name; }

// A type that only has a member ToString().
struct Point {
    int x;
    int y;
    std::string ToString() const { return Format("({0}, {1})", x, y); }
};

enum class Mood { Calm = 0, Happy = 1 };
// Supplies the names, so Happy prints as "Happy" and not as 1. The D and X formats still give the
// number, with X padded to eight hex digits.
BREWDOCK_ENUM_MEMBERS(Mood, Calm, Happy)

}  // namespace FormatTestTypes

TEST(Format, FillsHolesByIndexWithAlignmentAndFormat) {
    EXPECT_EQ(Format("{0}", 42), "42");
    EXPECT_EQ(Format("{0} and {1}", "tea", std::string("milk")), "tea and milk");
    EXPECT_EQ(Format("{1}{0}{1}", 'a', std::string_view("b")), "bab");
    EXPECT_EQ(Format("[{0,5}]", 42), "[   42]");
    EXPECT_EQ(Format("[{0,-5}]", 42), "[42   ]");
    // The format is applied before the padding. 2.25 is exact in binary, so F1 rounds the tie to
    // the even digit, 2.2, and two spaces then fill the width of 5.
    EXPECT_EQ(Format("[{0,5:F1}]", 2.25), "[  2.2]");
    EXPECT_EQ(Format("[{0,2}]", "longer"), "[longer]");  // alignment never truncates
    EXPECT_EQ(Format("[{0 , -4 :D2}]", 7), "[07  ]");    // spaces around index and alignment
    EXPECT_EQ(Format("{0:X4}/{0:x}", 255), "00FF/ff");
    EXPECT_EQ(Format("{0:P0} {1:N0}", 0.5, 1234567), "50 % 1,234,567");
    EXPECT_EQ(Format("[{0,3}]", "\u0416"), "[  \u0416]");  // width counts characters, not bytes
    EXPECT_EQ(Format("no holes"), "no holes");
    EXPECT_EQ(Format(""), "");
}

TEST(Format, DoubledBracesAreLiteralBraces) {
    // The first two braces make a literal one and the third opens the hole. After the hole closes,
    // the last two make the other literal brace, which gives "{7}".
    EXPECT_EQ(Format("{{{0}}}", 7), "{7}");
    EXPECT_EQ(Format("{{}}"), "{}");
    EXPECT_EQ(Format("a}}b{{c"), "a}b{c");
}

TEST(Format, ConvertsArgumentsTheRuntimeWay) {
    // A null char pointer counts as empty text and must not be read as a string.
    const char* nothing = nullptr;
    EXPECT_EQ(Format("{0} {1}", true, false), "True False");
    // The float keeps its own type on the way through. Widened to a double it would print as
    // 0.10000000149011612.
    EXPECT_EQ(Format("{0} {1} {2}", 0.1, 0.1f, 1e-5), "0.1 0.1 1E-05");
    EXPECT_EQ(Format("[{0}][{1}]", nothing, nullptr), "[][]");
    EXPECT_EQ(Format("[{0}][{1}]", std::optional<int>(), std::optional<int>(5)), "[][5]");
    EXPECT_EQ(Format("{0} {1} {2}", -0.0, int64_t{-9}, uint8_t{200}), "-0 -9 200");
    EXPECT_EQ(Format("{0} {0:D} {0:X}", FormatTestTypes::Mood::Happy), "Happy 1 00000001");
}

TEST(Format, OtherLayersAddTextFormsByDeclaringToText) {
    EXPECT_EQ(Format("{0} {0:F0}", FormatTestTypes::Money{2.5}), "$2.50 $2");
    EXPECT_EQ(Format("{0} {0:ignored}", FormatTestTypes::Tag{"latte"}), "#latte #latte");
    EXPECT_EQ(Format("{0}", FormatTestTypes::Point{1, -2}), "(1, -2)");
    EXPECT_EQ(TextOf(FormatTestTypes::Money{1.0}, "F1"), "$1.0");
    EXPECT_EQ(TextOf(FormatTestTypes::Mood::Calm), "Calm");
    EXPECT_EQ(TextOf(0.25, "P0"), "25 %");
}

TEST(Format, MalformedHolesThrow) {
    // The two arguments passed below are enough for index 0, so those cases can fail only on
    // syntax. A space is allowed after an index but not before it, hence "{ 0}". The index 1000000
    // is refused as malformed and not as past the end of the list.
    const char* cases[] = {"{",    "}",   "{0",    "{0,}",  "{a}",  "{ 0}",  "{0:x{}", "{0,-}",
                           "{-1}", "x}y", "{0:F2", "{0 x}", "{0,5", "{0,a}", "{}",     "{1000000}"};
    for (const char* format : cases) {
        try {
            Format(format, 1, 2);
            // ADD_FAILURE records the format that failed to throw and lets the loop go on to the
            // other cases.
            ADD_FAILURE() << format;
        } catch (const FormatException& error) {
            EXPECT_EQ(error.Message(), "Input string was not in a correct format.") << format;
        }
    }
}

TEST(Format, AnIndexPastTheArgumentsThrows) {
    // Two arguments make 0 and 1 the valid indexes. One bad hole is enough to throw, even after a
    // good one as in "{0} {2}".
    for (const char* format : {"{2}", "{0} {2}", "{5:F1}"}) {
        try {
            Format(format, "only", "two");
            ADD_FAILURE() << format;
        } catch (const FormatException& error) {
            EXPECT_EQ(error.Message(),
                      "Index (zero based) must be greater than or equal to zero and less than the size of the "
                      "argument list.")
                << format;
        }
    }
    EXPECT_THROW(Format("{0}"), FormatException);
}

TEST(Format, AppendsToExistingTextAndTakesArgumentLists) {
    std::string text = "log: ";
    AppendFormat(text, "{0}={1}", "level", 3);
    EXPECT_EQ(text, "log: level=3");

    const int count = 2;
    const std::string name = "cups";
    // MakeFormatArg gives values of different types one common type, so an argument list can be
    // built at run time.
    const std::vector<FormatArg> args{MakeFormatArg(count), MakeFormatArg(name)};
    std::string listed;
    AppendFormatArgs(listed, "{0} {1}", args);
    EXPECT_EQ(listed, "2 cups");
}
