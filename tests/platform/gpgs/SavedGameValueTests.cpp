// Reading stored progress values as other types, and the JSON kinds a load turns into values.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/errors/Exception.h"
#include "platform/gpgs/SavedGameProgressFormat.h"
#include "platform/gpgs/SavedGameValue.h"

using namespace Modules::Gpgs;

namespace {

// The message of what the read throws, or "" when it does not throw.
std::string Failure(const std::function<void()>& read) {
    // Only Core::Exception is turned into text. An exception of another type leaves the helper and
    // fails the test, so it cannot pass for a read that did not throw.
    try {
        read();
    } catch (const Core::Exception& error) {
        return error.Message();
    }
    return "";
}

// Month 3 and day 5 differ, so the text form checked further down shows which of them comes first.
const Core::DateTime Noon(2024, 3, 5, 12, 0, 0, Core::DateTimeKind::Utc);

}  // namespace

TEST(SavedGameValue, PlainValuesConvertBetweenNumbersAndBooleans) {
    struct Case {
        SavedGameValue value;
        bool asBool;
        double asDouble;
        int32_t asInt;
        std::string asText;
    };
    // Halves go to the even neighbour when read as an int: 2.5 gives 2, -2.5 gives -2, but 3.5
    // gives 4 and 1.5 gives 2. Anything other than zero is true, negative numbers included, and a
    // whole double such as 0.0 is printed without a fraction.
    const Case cases[] = {
        {true, true, 1.0, 1, "True"},        {false, false, 0.0, 0, "False"}, {int32_t{5}, true, 5.0, 5, "5"},
        {int64_t{-3}, true, -3.0, -3, "-3"}, {0.0, false, 0.0, 0, "0"},       {2.5, true, 2.5, 2, "2.5"},
        {3.5, true, 3.5, 4, "3.5"},          {-2.5, true, -2.5, -2, "-2.5"},  {1.5f, true, 1.5, 2, "1.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asText);
        // The default is the opposite of the expected result, so a read that merely fell back to
        // it would fail.
        EXPECT_EQ(SavedGameValueAsBool(c.value, !c.asBool), c.asBool);
        EXPECT_EQ(SavedGameValueAsDouble(c.value, -1.0), c.asDouble);
        EXPECT_EQ(SavedGameValueAsFloat(c.value, -1.0f), static_cast<float>(c.asDouble));
        EXPECT_EQ(SavedGameValueAsInt(c.value, -1), c.asInt);
        EXPECT_EQ(SavedGameValueAsString(c.value, "d"), c.asText);
    }
}

TEST(SavedGameValue, NumbersOutsideAnIntFailWithOverflow) {
    const std::string overflow = "Value was either too large or too small for an Int32.";
    // 3000000000 lies above the largest int, 2147483647, and -3e9 below the smallest, -2147483648.
    // NaN compares false with both limits, so a check asking only whether the value is below or
    // above them would let it through.
    for (const SavedGameValue& value : {SavedGameValue(int64_t{3000000000}), SavedGameValue(-3e9),
                                        SavedGameValue(std::numeric_limits<double>::quiet_NaN())}) {
        EXPECT_EQ(Failure([&] { SavedGameValueAsInt(value, 0); }), overflow);
    }
}

TEST(SavedGameValue, DateTimesAndNumbersDoNotConvertIntoEachOther) {
    struct Case {
        std::function<void()> read;
        const char* message;
    };
    // A default is passed each time but must not be returned: a date read as a number, or a number
    // as a date, throws. The messages use the type names Single for float and Int32 for int32_t.
    const Case cases[] = {
        {[] { SavedGameValueAsInt(Noon, 0); }, "Invalid cast from 'DateTime' to 'Int32'."},
        {[] { SavedGameValueAsBool(Noon, false); }, "Invalid cast from 'DateTime' to 'Boolean'."},
        {[] { SavedGameValueAsDouble(Noon, 0.0); }, "Invalid cast from 'DateTime' to 'Double'."},
        {[] { SavedGameValueAsFloat(Noon, 0.0f); }, "Invalid cast from 'DateTime' to 'Single'."},
        {[] { SavedGameValueAsDateTime(int64_t{1}, {}); }, "Invalid cast from 'Int64' to 'DateTime'."},
        {[] { SavedGameValueAsDateTime(true, {}); }, "Invalid cast from 'Boolean' to 'DateTime'."},
        {[] { SavedGameValueAsDateTime(2.5, {}); }, "Invalid cast from 'Double' to 'DateTime'."},
    };
    for (const Case& c : cases) EXPECT_EQ(Failure(c.read), c.message);
    EXPECT_EQ(SavedGameValueAsDateTime(Noon, {}), Noon);
    // Month first, then day, with neither the fraction nor the kind, so this text cannot restore
    // the exact value.
    EXPECT_EQ(SavedGameValueAsString(Noon, std::nullopt), "03/05/2024 12:00:00");
}

TEST(SavedGameValue, OtherValuesAreReturnedOnlyAsTheirOwnType) {
    // Text, null and nested JSON do not throw when read as another type but give the default. The
    // text "7" is not parsed, so reading it as an int gives -1 here.
    const SavedGameValue others[] = {std::string("7"), std::monostate{}, nlohmann::ordered_json::array({1})};
    for (const SavedGameValue& value : others) {
        EXPECT_TRUE(SavedGameValueAsBool(value, true));
        EXPECT_EQ(SavedGameValueAsInt(value, -1), -1);
        EXPECT_EQ(SavedGameValueAsDouble(value, -1.0), -1.0);
        EXPECT_EQ(SavedGameValueAsDateTime(value, Noon), Noon);
    }
    EXPECT_EQ(SavedGameValueAsString(std::string("7"), "d"), "7");
    EXPECT_EQ(SavedGameValueAsString(std::monostate{}, "d"), "d");
    EXPECT_EQ(SavedGameValueAsString(nlohmann::ordered_json::array({1}), "d"), "d");
}

TEST(SavedGameProgressFormat, ALoadTurnsJsonKindsIntoTheReadersValues) {
    // The number's form picks the type: 3000000000 fits a 64-bit integer, 18446744073709551615 is
    // above the signed range and becomes a double, and 2.0 stays a double although it is whole.
    auto progress =
        ReadSavedGameProgress(R"({"i":3000000000,"u":18446744073709551615,"f":2.0,"b":false,"n":null,"s":"2024-03-05",)"
                              R"("utc":"2024-03-05T12:00:00.5Z","plain":"2024-03-05T12:00:00","l":[1],"o":{}})");
    ASSERT_TRUE(progress);
    const SavedGameProgress& p = *progress;
    EXPECT_EQ(std::get<int64_t>(p.at("i")), 3000000000);
    // A double cannot hold this number exactly, but the expected literal is rounded to the same
    // value, so the two compare equal.
    EXPECT_EQ(std::get<double>(p.at("u")), 18446744073709551615.0);
    EXPECT_EQ(std::get<double>(p.at("f")), 2.0);
    EXPECT_FALSE(std::get<bool>(p.at("b")));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(p.at("n")));
    EXPECT_EQ(std::get<std::string>(p.at("s")), "2024-03-05") << "a date without a time stays text";
    // ".5" is half a second, hence 500 milliseconds. The expected value is built without a kind,
    // so the next line checks the kind by itself.
    EXPECT_EQ(std::get<Core::DateTime>(p.at("utc")), Core::DateTime(2024, 3, 5, 12, 0, 0, 500));
    EXPECT_EQ(std::get<Core::DateTime>(p.at("utc")).Kind(), Core::DateTimeKind::Utc);
    EXPECT_EQ(std::get<Core::DateTime>(p.at("plain")).Kind(), Core::DateTimeKind::Unspecified);
    EXPECT_TRUE(std::get<nlohmann::ordered_json>(p.at("l")).is_array());
    EXPECT_TRUE(std::get<nlohmann::ordered_json>(p.at("o")).is_object());
    EXPECT_EQ(p.begin()->first, "i") << "members keep the text's order";
}

TEST(SavedGameProgressFormat, NonFiniteNumbersAreWrittenAsTextAndNestedValuesAsTheyCame) {
    SavedGameProgress progress;
    // JSON has no literal for NaN or infinity, so they go out as quoted text to keep the document
    // valid.
    progress["nan"] = std::numeric_limits<double>::quiet_NaN();
    progress["inf"] = -std::numeric_limits<float>::infinity();
    progress["nested"] = nlohmann::ordered_json::parse(R"({"z":1,"a":[true]})");
    // "z" stays ahead of "a": nested members are written in the order they came, not sorted.
    EXPECT_EQ(WriteSavedGameProgress(progress), R"({"nan":"NaN","inf":"-Infinity","nested":{"z":1,"a":[true]}})");
    // Null means that there is no progress, while another JSON kind throws. A caller has to deal
    // with both outcomes.
    EXPECT_EQ(ReadSavedGameProgress("null"), std::nullopt);
    EXPECT_THROW(ReadSavedGameProgress("[1]"), std::invalid_argument);
}
