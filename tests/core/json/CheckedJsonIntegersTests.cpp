// A JSON float read into an integer: in range it truncates as before, beyond the integer it is refused.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

TEST(CheckedJsonIntegers, FloatsInsideTheRangeTruncateAsTheyAlwaysDid) {
    EXPECT_EQ(json::parse("2.9").get<int>(), 2);
    EXPECT_EQ(json::parse("-2.9").get<int>(), -2);
    EXPECT_EQ(json::parse("-2147483648.0").get<int32_t>(), INT32_MIN);
    // This lies above INT32_MAX but truncates to it, so it is accepted; the first refused value is
    // 2147483648.0. A plain comparison with INT32_MAX would refuse it wrongly.
    EXPECT_EQ(json::parse("2147483647.5").get<int32_t>(), INT32_MAX);
    // Truncation gives 0, which an unsigned type can hold, whereas -1.0 is refused below.
    EXPECT_EQ(json::parse("-0.5").get<uint32_t>(), 0u);
    EXPECT_EQ(json::parse("255.0").get<uint8_t>(), 255);
    EXPECT_EQ(json::parse("-9223372036854775808.0").get<int64_t>(), INT64_MIN);
}

TEST(CheckedJsonIntegers, FloatsBeyondTheIntegerAreRefused) {
    const struct {
        // Several rows sit exactly on the first value outside the type. 9223372036854775808.0 is
        // 2^63, and a double cannot hold INT64_MAX itself, which rounds up to that same number, so
        // the upper limit has to be exclusive. NaN and infinity have no integer value at all.
        double number;
        const char* type;
    } cases[] = {
        {3.9e19, "int"},     {2147483648.0, "int32"},          {-2147483649.0, "int32"},          {-1.0, "uint32"},
        {256.0, "uint8"},    {9223372036854775808.0, "int64"}, {1.8446744073709552e19, "uint64"}, {std::nan(""), "int"},
        {-HUGE_VAL, "int64"}};
    for (const auto& c : cases) {
        const json node = c.number;
        const std::string type = c.type;
        // The target type is a template argument, so the name from the table picks the call.
        // Casting to void gives the branches one return type; the last return serves "uint64".
        const auto read = [&] {
            if (type == "int") return static_cast<void>(node.get<int>());
            if (type == "int32") return static_cast<void>(node.get<int32_t>());
            if (type == "uint32") return static_cast<void>(node.get<uint32_t>());
            if (type == "uint8") return static_cast<void>(node.get<uint8_t>());
            if (type == "int64") return static_cast<void>(node.get<int64_t>());
            return static_cast<void>(node.get<uint64_t>());
        };
        EXPECT_THROW(read(), json::out_of_range) << c.number << " as " << c.type;
    }
}

TEST(CheckedJsonIntegers, TheCheckReachesNestedAndOrderedConversions) {
    // A container is converted element by element, so one bad number makes the whole read throw.
    EXPECT_THROW(json::parse("[1, 3.9e19]").get<std::vector<int>>(), json::out_of_range);
    EXPECT_THROW((json::parse(R"({"a": -1e300})").get<std::map<std::string, long>>()), json::out_of_range);
    // ordered_json is a separate instantiation with its own exception type, so it is checked
    // separately.
    EXPECT_THROW(nlohmann::ordered_json::parse("1e20").get<int>(), nlohmann::ordered_json::out_of_range);
    try {
        json::parse("3.9e19").get<int>();
        FAIL();
    } catch (const json::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("number overflow converting 3.9e+19 to an integer"), std::string::npos)
            << error.what();
    }
}

TEST(CheckedJsonIntegers, IntegersAndWritingAreUnchanged) {
    EXPECT_EQ(json::parse("-7").get<int>(), -7);
    // UINT64_MAX is read as an integer. Going through a double would round it to 2^64, which is
    // out of range.
    EXPECT_EQ(json::parse("18446744073709551615").get<uint64_t>(), UINT64_MAX);
    EXPECT_EQ(json(42).dump(), "42");
    EXPECT_EQ(json(std::vector<int>{1, 2}).dump(), "[1,2]");
    EXPECT_TRUE(json::parse("5") == 5);
    // value() converts to the type of its default, so the float 4.0 arrives as the int 4.
    EXPECT_EQ(json::parse(R"({"n": 4.0})").value("n", 0), 4);
}

}  // namespace
