/*
 * Checks the typed entry points through which callers read and write JSON. The template form
 * parses with the type it is given and then converts the resulting Object to that C++ type, so a
 * test may see a parser error or a cast error depending on which step fails. The form taking a
 * runtime type returns the Object unconverted. Further tests write values and read them back,
 * including floats that plain JSON has no notation for.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/errors/Exception.h"
#include "engine/loop/Debug.h"
#include "framework/helpers/PlatformTypes.h"
#include "framework/helpers/Vaskel/JsonConvert.h"

namespace JsonConvertTestsLib {

class Tip {
public:
    int amount = 0;
};
BREWDOCK_CLASS(Tip, "Cafe", "Tip") { type.Constructor<>().Field("amount", &Tip::amount); }

}  // namespace JsonConvertTestsLib

using JsonConvertTestsLib::Tip;
using Vaskel::Json;
using Vaskel::JsonConvert;
using Vaskel::StringMap;

TEST(JsonConvert, ReadsAGuidMapAsAStringToStringMapInFileOrder) {
    const auto guids = JsonConvert::DeserializeObject<StringMap>(
        "{\n  \"9f2c\": \"Assets/Cups/Castle.prefab\",\n  \"01ab\": \"Assets/Data/Levels.asset\"\n}\n");
    // The keys keep the order of the text; sorted, "01ab" would come first.
    EXPECT_EQ(guids.Keys(), (std::vector<std::string>{"9f2c", "01ab"}));
    EXPECT_EQ(guids.At("01ab"), "Assets/Data/Levels.asset");
}

TEST(JsonConvert, ReadsTheFingerOffsetAsAVector2) {
    const auto offset = JsonConvert::DeserializeObject<Engine::Vector2>(R"({"x":1,"y":2})");
    EXPECT_EQ(offset.x, 1.0f);
    EXPECT_EQ(offset.y, 2.0f);
}

TEST(JsonConvert, TypedResultsFollowTheRuntimeCasts) {
    EXPECT_EQ(JsonConvert::DeserializeObject<int>("7"), 7);
    // Blank text parses to an empty Object, and it is the conversion to int that fails. The empty
    // text below fails earlier, in the parser, hence the different exception.
    EXPECT_THROW(JsonConvert::DeserializeObject<int>("   "), Core::NullReferenceException);
    // A quoted 7 is a string, and no attempt is made to turn it into a number.
    EXPECT_THROW(JsonConvert::DeserializeObject<int>(R"("7")"), Core::InvalidCastException);
    EXPECT_THROW(JsonConvert::DeserializeObject<int>(""), Core::FormatException);
    // An optional can represent a missing value, so null is accepted here where a plain int would
    // throw.
    EXPECT_EQ(JsonConvert::DeserializeObject<std::optional<int>>("null"), std::nullopt);
    EXPECT_EQ(JsonConvert::DeserializeObject<std::optional<int>>("8"), 8);
    EXPECT_EQ(JsonConvert::DeserializeObject<std::string>("null"), "");  // none as a C++ string
    EXPECT_EQ(JsonConvert::DeserializeObject<std::optional<std::string>>("null"), std::nullopt);
    EXPECT_EQ(JsonConvert::DeserializeObject<std::shared_ptr<Tip>>("null"), nullptr);
    EXPECT_EQ(JsonConvert::DeserializeObject<std::shared_ptr<Tip>>(R"({"amount":3})")->amount, 3);
    // A list gives an object of another type, and casting it to Tip fails instead of returning a
    // null pointer.
    EXPECT_THROW(JsonConvert::DeserializeObject<std::shared_ptr<Tip>>("[1]"), Core::InvalidCastException);
    EXPECT_FALSE(JsonConvert::DeserializeObject<Core::Object>("null"));
}

TEST(JsonConvert, UntypedFrontDoorTakesARuntimeType) {
    // The result is still boxed and has to be unboxed as the type that was requested.
    const Core::Object read = JsonConvert::DeserializeObject("[1.5]", Core::TypeOf<std::vector<float>>());
    EXPECT_EQ(read.Unbox<std::vector<float>>(), (std::vector<float>{1.5f}));
    EXPECT_THROW(JsonConvert::DeserializeObject("1", nullptr), Core::ArgumentNullException);
}

TEST(JsonConvert, WritesWhatItReads) {
    StringMap revenue;
    revenue.Add("ad_format", "banner");
    revenue.Add("revenue", "0.5");
    const std::string text = JsonConvert::SerializeObject(revenue);
    EXPECT_EQ(text, R"({"ad_format":"banner","revenue":"0.5"})");
    EXPECT_EQ(JsonConvert::DeserializeObject<StringMap>(text), revenue);
    // The é is escaped to keep the output ASCII, while the slash stays plain.
    EXPECT_EQ(JsonConvert::SerializeObject("caf\xC3\xA9/"), R"("caf\u00e9/")");
    // A null C string and an empty optional are written as null, not as an empty string or 0.
    EXPECT_EQ(JsonConvert::SerializeObject(static_cast<const char*>(nullptr)), "null");
    EXPECT_EQ(JsonConvert::SerializeObject(std::optional<int>()), "null");
    EXPECT_EQ(JsonConvert::SerializeObject(1.0f / 3.0f), "0.333333343");
}

// A float beyond a Single ("0.1e3081") reads as infinity; what the writer then puts must read back, or the
// stored value is lost on the next save.
TEST(JsonConvert, NonFiniteFloatsReadBackWhatTheWriterWrites) {
    const float infinity = std::numeric_limits<float>::infinity();
    // A null type stands for an untyped read, where the parser has to recognise the word unaided.
    // The last row is written from a float but read as a double, so the sign and infinity must
    // survive a change of width.
    const struct {
        float value;
        const Core::Type* type;
    } cases[] = {
        {infinity, nullptr},
        {-infinity, nullptr},
        {std::numeric_limits<float>::quiet_NaN(), nullptr},
        {infinity, Core::KnownTypes::Single()},
        {-infinity, Core::KnownTypes::Double()},
    };
    for (const auto& c : cases) {
        const std::string text = JsonConvert::SerializeObject(c.value);
        const Core::Type* type = c.type ? c.type : Core::KnownTypes::Object();
        const Core::Object read = JsonConvert::DeserializeObject(text, type);
        // Catches a word that was not recognised, which would give an empty Object and make the
        // unboxing below fail.
        ASSERT_TRUE(read) << text;
        // A box is opened as the type it holds; both branches end up as a double, and widening a
        // float loses nothing.
        const double back = read.GetType() == Core::KnownTypes::Double() ? read.Unbox<double>() : read.Unbox<float>();
        // NaN is not equal even to itself, so it cannot be checked with EXPECT_EQ.
        if (std::isnan(c.value)) {
            EXPECT_TRUE(std::isnan(back)) << text;
        } else {
            EXPECT_EQ(back, static_cast<double>(c.value)) << text;
        }
    }
    // The words stand without quotes and mix with ordinary numbers; 1.5 at the end shows that
    // reading goes on correctly after them.
    const Core::Object list =
        JsonConvert::DeserializeObject("[Infinity,-Infinity,NaN,1.5]", Core::KnownTypes::Object());
    EXPECT_EQ(JsonConvert::SerializeObject(list), "[Infinity,-Infinity,NaN,1.5]");
    // An integer field still takes no such word.
    EXPECT_EQ(JsonConvert::DeserializeObject("Infinity", Core::KnownTypes::Int32()).Unbox<int>(), 0);
}
