// Text-preserving versions: parsing errors, ordering by value then text, equality by text, cloning.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/errors/Exception.h"
#include "core/types/Object.h"
#include "framework/helpers/ExtendedVersion.h"

using Modules::General::ExtendedVersion;

namespace {

// Covers the two ways to build a version and how each one compares. The constructor keeps every
// part's text as written, so ordering weighs numbers first and text second, while equality rests
// on text alone. ParseVersion drops the spelling and keeps plain decimal parts, so its results
// compare by value. V shortens the constructor call in the tables, whose pairs run through
// CompareTo and the operators together so that these cannot disagree. The failure tests check the
// exception type along with its message or parameter name.
ExtendedVersion V(const char* text) { return ExtendedVersion(std::string_view(text)); }

}  // namespace

TEST(ExtendedVersion, OrdersByValueThenByText) {
    struct Case {
        const char* left;
        const char* right;
        // CompareTo is held to exactly -1, 0 or 1, not merely to the right sign.
        int expected;
    };
    // "1.02" and "1.2" tie on values 1 and 2, so the text decides: "02" sorts before "2" and the
    // result is -1. "1.10" against "1.9" is settled by 10 > 9 before any text is looked at. A
    // missing part ranks below a written 0, which puts "1.2" before "1.2.0".
    const Case cases[] = {
        {"1.2", "1.2.0", -1}, {"1.2.0", "1.2", 1},   {"1.02", "1.2", -1},   {"1.2", "1.02", 1},  {"1.10", "1.9", 1},
        {"2.0", "10.0", -1},  {"1.2.3", "1.2.3", 0}, {"1.002", "1.02", -1}, {" 3.1", "3.1", -1}, {"1.2.9", "1.3", -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(V(c.left).CompareTo(V(c.right)), c.expected) << c.left << " vs " << c.right;
        EXPECT_EQ(V(c.left) < V(c.right), c.expected < 0) << c.left << " vs " << c.right;
        EXPECT_EQ(V(c.left) > V(c.right), c.expected > 0) << c.left << " vs " << c.right;
        EXPECT_EQ(V(c.left) <= V(c.right), c.expected <= 0) << c.left << " vs " << c.right;
        EXPECT_EQ(V(c.left) >= V(c.right), c.expected >= 0) << c.left << " vs " << c.right;
        EXPECT_EQ(V(c.left) == V(c.right), c.expected == 0) << c.left << " vs " << c.right;
    }
}

TEST(ExtendedVersion, EqualityIsByPartTexts) {
    EXPECT_FALSE(V("1.2") == V("1.2.0"));
    EXPECT_FALSE(V("1.02") == V("1.2"));
    EXPECT_TRUE(V("1.2") != V("1.02"));
    // Numbers turn into plain decimal texts, so {7, 5} has the same part texts as the string
    // "7.5".
    EXPECT_TRUE(V("7.5") == ExtendedVersion(std::vector<int>{7, 5}));
    // Equal versions must hash alike; nothing is promised here about unequal ones.
    EXPECT_EQ(V("4.1.0").GetHashCode(), V("4.1.0").GetHashCode());
    const ExtendedVersion* none = nullptr;
    // A null pointer is a valid argument: it equals no version and sorts below this one.
    EXPECT_FALSE(V("1").Equals(none));
    EXPECT_EQ(V("1").CompareTo(none), 1);
}

TEST(ExtendedVersion, ComparesWithObjects) {
    const ExtendedVersion version = V("1.2");
    // An empty Object is treated like null, so the version is the greater one.
    EXPECT_EQ(version.CompareTo(Core::Object()), 1);
    EXPECT_EQ(version.CompareTo(Core::Object::From(std::make_shared<ExtendedVersion>(V("1.3")))), -1);
    EXPECT_TRUE(version.Equals(Core::Object::From(std::make_shared<ExtendedVersion>(V("1.2")))));
    // A foreign type is simply unequal, whereas CompareTo below has no order to give and throws.
    EXPECT_FALSE(version.Equals(Core::Object::Box(std::string("1.2"))));
    try {
        version.CompareTo(Core::Object::Box(std::string("1.2")));
        ADD_FAILURE();
    } catch (const Core::ArgumentException& error) {
        EXPECT_EQ(error.Message(), "Argument must be Modules.General.ExtendedVersion instance!");
    }
}

TEST(ExtendedVersion, KeepsThePartTextsAsWritten) {
    EXPECT_EQ(V("7.05").StringRepresentation(), "7.05");
    EXPECT_EQ(ExtendedVersion(std::vector<int>{7, 5}).StringRepresentation(), "7.5");
    EXPECT_EQ(V(" 3.1").ToString(), " 3.1");
    EXPECT_EQ(V(" 3.1").Values(), (std::vector<int>{3, 1}));
    // Signs stay in the text. "-0" passes the check for negative parts because its value is 0.
    EXPECT_EQ(V("+4.-0").PartTexts(), (std::vector<std::string>{"+4", "-0"}));
}

TEST(ExtendedVersion, CloneUsesThePlainDecimalForm) {
    const ExtendedVersion original = V("1.02");
    const ExtendedVersion copy = original.Clone();
    // The copy holds the decimal form of the values: "1.02" has values 1 and 2, hence "1.2". Since
    // equality goes by text, such a copy differs from its original; only a version already in
    // plain form, like "3.4" below, equals its clone.
    EXPECT_EQ(copy.StringRepresentation(), "1.2");
    EXPECT_FALSE(copy == original);
    EXPECT_TRUE(V("3.4").Clone() == V("3.4"));
}

TEST(ExtendedVersion, RejectsBadStrings) {
    struct Case {
        const char* text;
        const char* message;
    };
    // The message quotes the failing part, so the empty part of "1..2" leaves nothing before the
    // exclamation mark. 99999999999 does not fit an int and is reported as a parse failure too. A
    // string of blanks counts as empty.
    const Case cases[] = {
        {"", "Empty version string is not allowed!"},
        {" \t ", "Empty version string is not allowed!"},
        {"1..2", "Can't parse version !"},
        {"1.x", "Can't parse version x!"},
        {"1.", "Can't parse version !"},
        {"1.99999999999", "Can't parse version 99999999999!"},
    };
    for (const auto& c : cases) {
        try {
            V(c.text);
            ADD_FAILURE() << c.text;
        } catch (const Core::ArgumentOutOfRangeException&) {
            // A range error is wrong for these texts; it belongs to parts that parse but are
            // negative, like the -1 below.
            ADD_FAILURE() << c.text;
        } catch (const Core::ArgumentException& error) {
            EXPECT_EQ(error.Message(), c.message) << c.text;
        }
    }
    try {
        V("1.-1");
        ADD_FAILURE();
    } catch (const Core::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "subversion");
        EXPECT_EQ(error.Message(), "Negative version numbers like -1 are not allowed!");
    }
}

TEST(ExtendedVersion, RejectsBadNumbers) {
    try {
        ExtendedVersion(std::vector<int>{});
        ADD_FAILURE();
    } catch (const Core::ArgumentException& error) {
        EXPECT_EQ(error.Message(), "At least one version number must be specified!");
    }
    try {
        ExtendedVersion(std::vector<int>{1, -3});
        ADD_FAILURE();
    } catch (const Core::ArgumentOutOfRangeException& error) {
        // The parameter name tells the two entry points apart: "versionNumbers" for the vector,
        // "subversion" for the string.
        EXPECT_EQ(error.ParamName(), "versionNumbers");
        EXPECT_EQ(error.Message(), "Negative version numbers like -3 are not allowed!");
    }
}

TEST(ExtendedVersion, StoreFormOrdersByValuesWithAMissingPartLowest) {
    struct Case {
        const char* left;
        const char* right;
        int expected;
    };
    // Only values count in this form, so "1.02", " 1 . 2 " and "+1.2" all equal "1.2", unlike in
    // the constructor's ordering. A missing part still ranks below 0, giving 1.2 < 1.2.0 <
    // 1.2.0.0.
    const Case cases[] = {
        {"1.2", "1.2.0", -1},  {"1.2.0", "1.2.0.0", -1}, {"1.2.3", "1.3.0", -1},  {"1.3.0", "1.3.0", 0},
        {"1.02", "1.2", 0},    {"1.10.0", "1.9.9", 1},   {"2.0", "1.99.99", 1},   {"1.2.9", "1.3", -1},
        {" 1 . 2 ", "1.2", 0}, {"+1.2", "1.2", 0},       {"1.2.3.4", "1.2.3", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.left) + " vs " + c.right);
        const ExtendedVersion left = ExtendedVersion::ParseVersion(c.left);
        const ExtendedVersion right = ExtendedVersion::ParseVersion(c.right);
        EXPECT_EQ(left.CompareTo(right), c.expected);
        // With the spelling gone, equality and a zero comparison must coincide.
        EXPECT_EQ(left == right, c.expected == 0);
    }
    EXPECT_EQ(ExtendedVersion::ParseVersion("01.002.3").ToString(), "1.2.3");
}

TEST(ExtendedVersion, StoreFormRefusesWhatTheRuntimeVersionRefuses) {
    struct Case {
        const char* text;
        const char* type;
        const char* message;
    };
    // Two to four parts are accepted, and the empty string fails on length, not on format. "1.-2"
    // parses as a number and is then refused as negative. 2147483648 is one more than the largest
    // 32-bit int, so it overflows.
    const Case cases[] = {
        {"1", "System.ArgumentException", "Version string portion was too short or too long."},
        {"1.2.3.4.5", "System.ArgumentException", "Version string portion was too short or too long."},
        {"", "System.ArgumentException", "Version string portion was too short or too long."},
        {"1.x", "System.FormatException", "Input string was not in a correct format."},
        {"1..2", "System.FormatException", "Input string was not in a correct format."},
        {"1.2.", "System.FormatException", "Input string was not in a correct format."},
        {"1.2-beta", "System.FormatException", "Input string was not in a correct format."},
        {"1.-2", "System.ArgumentOutOfRangeException", "Version's parameters must be greater than or equal to zero."},
        {"1.2147483648", "System.OverflowException", "Value was either too large or too small for an Int32."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // TryParseVersion reports each of these failures as an empty optional instead of an
        // exception.
        EXPECT_FALSE(ExtendedVersion::TryParseVersion(c.text).has_value());
        try {
            ExtendedVersion::ParseVersion(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const Core::Exception& error) {
            // The handler takes the base exception, so the type name is what proves which kind was
            // thrown.
            EXPECT_STREQ(error.TypeName(), c.type);
            EXPECT_EQ(error.Message(), c.message);
        }
    }
}
