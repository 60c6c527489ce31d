// The shared colour form: member order and number form on writing, what reading accepts, and byte colours that
// read back what was written.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/errors/Exception.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector3.h"
#include "framework/helpers/ColorConverter.h"
#include "framework/helpers/JsonSerializer.h"

using Engine::Color;
using Engine::Color32;
using Modules::Quarrin::Serialization::ColorConverter;
using Modules::Quarrin::Serialization::Json;
using Modules::Quarrin::Serialization::JsonSerializer;
using Modules::Quarrin::Serialization::JsonSerializerSettings;

namespace {

// The converter is added to the settings before the serializer is built from them. The tests that
// read or write JSON text go through this serializer, so they also cover the choice of the
// converter by type.
JsonSerializer WithColorConverter() {
    JsonSerializerSettings settings;
    settings.converters.push_back(std::make_shared<ColorConverter>());
    return JsonSerializer(settings);
}

// Compares exactly, without a tolerance, and prints all four channels of the actual colour when
// the check fails.
void ExpectSame(Color actual, Color expected) {
    EXPECT_TRUE(Engine::ExactlyEqual(actual, expected))
        << actual.r << ", " << actual.g << ", " << actual.b << ", " << actual.a;
}

}  // namespace

TEST(ColorConverter, WritesAlphaFirstThenRedGreenBlueAsShortestFloats) {
    const JsonSerializer serializer = WithColorConverter();
    struct Case {
        Color color;
        std::string text;
    };
    // The constructor takes red, green, blue, alpha, while the text begins with alpha. A channel
    // is written with the fewest digits that identify the float: 0.1f gives 0.1, where widening it
    // to double would give 0.10000000149011612. Whole numbers keep their .0, and the last case
    // shows that values outside 0 to 1 are written unclamped.
    const Case cases[] = {
        {Color(1.0f, 0.5f, 0.25f, 1.0f), R"({"a":1.0,"r":1.0,"g":0.5,"b":0.25})"},
        {Color(0.1f, 0.2f, 0.3f, 0.4f), R"({"a":0.4,"r":0.1,"g":0.2,"b":0.3})"},
        {Color(0.0f, 0.0f, 0.0f, 0.0f), R"({"a":0.0,"r":0.0,"g":0.0,"b":0.0})"},
        {Color(2.0f, -1.0f, 0.0f, 1.0f), R"({"a":1.0,"r":2.0,"g":-1.0,"b":0.0})"},
    };
    for (const Case& c : cases) EXPECT_EQ(serializer.Serialize(c.color), c.text);
}

TEST(ColorConverter, WritesAByteColourAsFractionsOf255) {
    const JsonSerializer serializer = WithColorConverter();
    EXPECT_EQ(serializer.Serialize(Color32(255, 0, 0, 255)), R"({"a":1.0,"r":1.0,"g":0.0,"b":0.0})");
    // 51 / 255 is 0.2, so a byte colour has the same text form as a float colour.
    EXPECT_EQ(serializer.Serialize(Color32(0, 51, 0, 0)), R"({"a":0.0,"r":0.0,"g":0.2,"b":0.0})");
}

TEST(ColorConverter, ReadsMembersInAnyOrderAndIgnoresOthers) {
    const JsonSerializer serializer = WithColorConverter();
    // Members are found by name, whole numbers are accepted as channels, and an unknown member is
    // skipped whatever its value is, here an array.
    ExpectSame(serializer.Deserialize<Color>(R"({"b":0.25,"extra":[1],"a":1,"g":0.5,"r":1})"),
               Color(1.0f, 0.5f, 0.25f, 1.0f));
    // The short decimals are enough to get back exactly the same floats, which is what makes the
    // shortest form usable for storage.
    ExpectSame(serializer.Deserialize<Color>(R"({"a":0.4,"r":0.1,"g":0.2,"b":0.3})"), Color(0.1f, 0.2f, 0.3f, 0.4f));
}

TEST(ColorConverter, NullReadsAsTheZeroColourOfTheAskedType) {
    const JsonSerializer serializer = WithColorConverter();
    ExpectSame(serializer.Deserialize<Color>("null"), Color(0.0f, 0.0f, 0.0f, 0.0f));
    const Color32 bytes = serializer.Deserialize<Color32>("null");
    // The channels are compared as ints so that a failure prints numbers; bytes would be printed
    // as characters.
    EXPECT_EQ(std::vector<int>({bytes.r, bytes.g, bytes.b, bytes.a}), std::vector<int>({0, 0, 0, 0}));
}

TEST(ColorConverter, AMissingOrWrongMemberFailsWithThePackagesError) {
    const JsonSerializer serializer = WithColorConverter();
    // A missing alpha is an error and is not filled in with a default, for float and byte colours
    // alike. A number given as a string is not converted, and an array is refused even with four
    // fitting values.
    EXPECT_THROW(serializer.Deserialize<Color>(R"({"r":1,"g":0,"b":0})"), Json::out_of_range);
    EXPECT_THROW(serializer.Deserialize<Color>(R"({"r":"1","g":0,"b":0,"a":1})"), Json::type_error);
    EXPECT_THROW(serializer.Deserialize<Color>("[1,0,0,1]"), Json::exception);
    EXPECT_THROW(serializer.Deserialize<Color32>(R"({"r":1,"g":0,"b":0})"), Json::out_of_range);
}

TEST(ColorConverter, AByteColourReadsBackEveryByteItWrote) {
    const JsonSerializer serializer = WithColorConverter();
    // Goes through all 256 byte values. Green runs the opposite way, so mixing it up with red or
    // blue shows.
    for (int value = 0; value < 256; ++value) {
        const auto byte = static_cast<uint8_t>(value);
        const Color32 written(byte, static_cast<uint8_t>(255 - value), byte, 128);
        // Each byte passes through value / 255 as text and back. If the product with 255 lands
        // just under the byte, only rounding restores it; cutting off the fraction would lose one.
        const Color32 read = serializer.Deserialize<Color32>(serializer.Serialize(written));
        ASSERT_EQ(std::vector<int>({read.r, read.g, read.b, read.a}),
                  std::vector<int>({written.r, written.g, written.b, written.a}))
            << value;
    }
}

TEST(ColorConverter, AByteColourRoundsAndClampsFractions) {
    const JsonSerializer serializer = WithColorConverter();
    // 2 and -1 are clamped to 255 and 0. 0.5 * 255 is 127.5 and becomes 128, while 0.001 * 255 is
    // 0.255 and becomes 0.
    const Color32 read = serializer.Deserialize<Color32>(R"({"r":2,"g":-1,"b":0.5,"a":0.001})");
    EXPECT_EQ(std::vector<int>({read.r, read.g, read.b, read.a}), std::vector<int>({255, 0, 128, 0}));
}

TEST(ColorConverter, WritesNullForNothingAndRejectsOtherValues) {
    const ColorConverter converter;
    // WriteJson is called directly here, so this serializer needs no converter in its settings.
    const JsonSerializer serializer;
    // The node starts as an object because a new Json value is already null; only so does the
    // check below prove that WriteJson set it.
    Json node = Json::object();
    converter.WriteJson(node, std::any(), serializer);
    EXPECT_TRUE(node.is_null());
    // An empty any means null, but one that holds another type is an error, so a wrongly routed
    // value is not written as something else.
    EXPECT_THROW(converter.WriteJson(node, std::any(Engine::Vector3(1, 2, 3)), serializer), Core::InvalidCastException);
    EXPECT_THROW(converter.WriteJson(node, std::any(std::string("red")), serializer), Core::InvalidCastException);
}

TEST(ColorConverter, ConvertsExactlyTheTwoColourTypes) {
    const ColorConverter converter;
    EXPECT_TRUE(converter.CanConvert(typeid(Color)));
    EXPECT_TRUE(converter.CanConvert(typeid(Color32)));
    // Only the exact type counts: a vector of four floats is not taken for a colour.
    EXPECT_FALSE(converter.CanConvert(typeid(Engine::Vector4)));
    EXPECT_FALSE(converter.CanConvert(typeid(float)));
}
