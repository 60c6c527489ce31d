// Enum values in value order and version-number parsing.
#include <gtest/gtest.h>

#include <vector>

#include "core/enums/EnumNames.h"
#include "core/errors/Exception.h"
#include "framework/helpers/BaseExtension.h"

namespace BaseExtension = Modules::General::BaseExtension;

namespace BaseExtensionTestEnums {
// The members are declared out of value order and one is negative, so neither declaration order
// nor signed order matches the expected list.
enum class Shuffled : int { Two = 2, MinusOne = -1, Zero = 0, Ten = 10 };
BREWDOCK_ENUM_MEMBERS(Shuffled, Two, MinusOne, Zero, Ten)
}  // namespace BaseExtensionTestEnums

using BaseExtensionTestEnums::Shuffled;

TEST(BaseExtension, GetEnumValuesOrdersByUnsignedValue) {
    // The sort key is the value taken as unsigned, where -1 becomes the largest number there is,
    // so MinusOne comes after Ten instead of before Zero.
    EXPECT_EQ(BaseExtension::GetEnumValues<Shuffled>(),
              (std::vector<Shuffled>{Shuffled::Zero, Shuffled::Two, Shuffled::Ten, Shuffled::MinusOne}));
}

TEST(BaseExtension, ToVersionReadsTwoToFourParts) {
    struct Case {
        const char* text;
        BaseExtension::Version expected;
        const char* printed;
    };
    // A part that is absent from the text is held as -1 and left out when printing. The last case
    // shows that spaces around a part and a leading plus are accepted, and that printing gives the
    // plain form 4.5.
    const Case cases[] = {
        {"1.2", {1, 2, -1, -1}, "1.2"},
        {"1.2.3", {1, 2, 3, -1}, "1.2.3"},
        {"10.0.0.7", {10, 0, 0, 7}, "10.0.0.7"},
        {" 4 . +5", {4, 5, -1, -1}, "4.5"},
    };
    for (const auto& c : cases) {
        const auto version = BaseExtension::ToVersion(c.text);
        EXPECT_EQ(version, c.expected) << c.text;
        EXPECT_EQ(version.ToString(), c.printed) << c.text;
    }
    // The missing third part counts as -1, which is below the 0 written out in 1.2.0, so the two
    // are different versions.
    EXPECT_LT(BaseExtension::ToVersion("1.2"), BaseExtension::ToVersion("1.2.0"));
    // Parts compare as numbers, 9 before 10; a comparison of the text would put 1.10 first.
    EXPECT_LT(BaseExtension::ToVersion("1.9"), BaseExtension::ToVersion("1.10"));
}

TEST(BaseExtension, ToVersionRejectsBadText) {
    // One, five and zero parts all fail the count check, which names the argument, before the
    // value of a part matters.
    for (const char* text : {"1", "1.2.3.4.5", ""}) {
        try {
            BaseExtension::ToVersion(text);
            ADD_FAILURE() << text;
        } catch (const Core::ArgumentException& error) {
            EXPECT_EQ(error.Message(), "Version string portion was too short or too long.") << text;
            EXPECT_EQ(error.ParamName(), "input");
        }
    }
    // From here on the number of parts is acceptable, so the error comes from reading a single
    // part: a letter, an empty part between two dots, then a number too large for an int.
    EXPECT_THROW(BaseExtension::ToVersion("1.x"), Core::FormatException);
    EXPECT_THROW(BaseExtension::ToVersion("1..2"), Core::FormatException);
    EXPECT_THROW(BaseExtension::ToVersion("1.99999999999"), Core::OverflowException);
    try {
        // -2 is a well-formed integer, so it passes the parsing and is refused by the range check,
        // with a different exception from 1.x.
        BaseExtension::ToVersion("1.-2");
        ADD_FAILURE();
    } catch (const Core::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.Message(), "Version's parameters must be greater than or equal to zero.");
    }
}
