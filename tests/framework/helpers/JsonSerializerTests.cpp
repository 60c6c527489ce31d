// The serializer's converter dispatch: top-level and nested values, the default forms without a converter, and
// which serializer is current.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/errors/Exception.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "framework/helpers/ColorConverter.h"
#include "framework/helpers/JsonSerializer.h"

using Engine::Color;
using Modules::Quarrin::Serialization::ColorConverter;
using Modules::Quarrin::Serialization::Json;
using Modules::Quarrin::Serialization::JsonConverter;
using Modules::Quarrin::Serialization::JsonNumber;
using Modules::Quarrin::Serialization::JsonSerializer;
using Modules::Quarrin::Serialization::JsonSerializerSettings;

namespace SerializerTests {

// Checks that a serializer's converters handle their types at the top level and deep inside other
// values, and what happens without one. Swatch holds a colour directly and in a list, so its
// conversion functions lead to nested colours that a converter must take over. LyingConverter
// answers with a wrong type to reach the failure path, and With wraps one converter into settings.
// Further tests cover converter order, which serializer is current, and the shortest text for
// floats.
struct Swatch {
    std::string name;
    Color color;
    std::vector<Color> shades;
};

// Found through the namespace of Swatch, so it has to stay beside the type. It receives no
// serializer, yet the colours assigned here must still reach the converters of the one that is
// running.
void to_json(Json& node, const Swatch& value) {
    node = Json{{"name", value.name}, {"color", value.color}, {"shades", value.shades}};
}
void from_json(const Json& node, Swatch& value) {
    // at throws when a key is missing, so an incomplete object fails instead of leaving a field at
    // its default.
    node.at("name").get_to(value.name);
    node.at("color").get_to(value.color);
    node.at("shades").get_to(value.shades);
}

}  // namespace SerializerTests

namespace {

using SerializerTests::Swatch;

// Answers with a value of the wrong type, as a faulty converter could.
class LyingConverter : public JsonConverter {
public:
    void WriteJson(Json& writer, const std::any&, const JsonSerializer&) const override { writer = "lie"; }
    // The result travels in a std::any, so the wrong type goes unnoticed until the serializer
    // casts it to Color.
    std::any ReadJson(const Json&, std::type_index, const std::any&, const JsonSerializer&) const override {
        return std::string("not a colour");
    }
    bool CanConvert(std::type_index type) const override { return type == typeid(Color); }
};

JsonSerializerSettings With(std::shared_ptr<JsonConverter> converter) {
    JsonSerializerSettings settings;
    settings.converters.push_back(std::move(converter));
    return settings;
}

}  // namespace

TEST(JsonSerializer, ConvertersTakeTheirTypesInsideOtherValues) {
    const JsonSerializer serializer(With(std::make_shared<ColorConverter>()));
    const Swatch swatch{"crema", Color(1.0f, 0.5f, 0.25f, 1.0f), {Color(0, 0, 0, 1)}};
    const std::string text = serializer.Serialize(swatch);
    // Key order shows who wrote a colour: the converter puts "a" first, while the default form
    // ends with it.
    EXPECT_EQ(
        text,
        R"({"name":"crema","color":{"a":1.0,"r":1.0,"g":0.5,"b":0.25},"shades":[{"a":1.0,"r":0.0,"g":0.0,"b":0.0}]})");
    const Swatch read = serializer.Deserialize<Swatch>(text);
    EXPECT_EQ(read.name, "crema");
    EXPECT_TRUE(Engine::ExactlyEqual(read.color, swatch.color));
    ASSERT_EQ(read.shades.size(), 1u);
    EXPECT_TRUE(Engine::ExactlyEqual(read.shades[0], Color(0, 0, 0, 1)));
}

TEST(JsonSerializer, WithoutAConverterColoursAndBytesUseTheirFields) {
    const JsonSerializer serializer;
    EXPECT_EQ(serializer.Serialize(Color(1.0f, 0.5f, 0.25f, 1.0f)), R"({"r":1.0,"g":0.5,"b":0.25,"a":1.0})");
    EXPECT_EQ(serializer.Serialize(Engine::Color32(255, 0, 7, 1)), R"({"r":255,"g":0,"b":7,"a":1})");
    // Channels outside a byte are clamped, not wrapped: 300 becomes 255 and -4 becomes 0.
    const Engine::Color32 clamped = serializer.Deserialize<Engine::Color32>(R"({"r":300,"g":-4,"b":7,"a":1})");
    EXPECT_EQ(std::vector<int>({clamped.r, clamped.g, clamped.b, clamped.a}), std::vector<int>({255, 0, 7, 1}));
    // The same form outside any serializer, for plain JSON trees too.
    const nlohmann::json plain = Color(0.1f, 0, 0, 1);
    // A plain nlohmann::json object sorts its keys, hence a, b, g, r here.
    EXPECT_EQ(plain.dump(), R"({"a":1.0,"b":0.0,"g":0.0,"r":0.1})");
    EXPECT_TRUE(Engine::ExactlyEqual(plain.get<Color>(), Color(0.1f, 0, 0, 1)));
}

TEST(JsonSerializer, AConverterAnsweringAnotherTypeFailsWithInvalidCast) {
    const JsonSerializer serializer(With(std::make_shared<LyingConverter>()));
    EXPECT_THROW(serializer.Deserialize<Color>("{}"), Core::InvalidCastException);
    // The nested colour must fail in the same way as the top-level one, not be left at a default
    // value.
    EXPECT_THROW(serializer.Deserialize<Swatch>(R"({"name":"x","color":{},"shades":[]})"), Core::InvalidCastException);
}

TEST(JsonSerializer, TheFirstConverterThatTakesATypeWins) {
    JsonSerializerSettings settings = With(std::make_shared<LyingConverter>());
    settings.converters.push_back(std::make_shared<ColorConverter>());
    EXPECT_EQ(JsonSerializer(settings).Serialize(Color(1, 1, 1, 1)), R"("lie")");
    // The first converter takes only Color, so the search moves on to the second. Comparing
    // addresses works because the settings and the serializer share the converter objects.
    EXPECT_EQ(JsonSerializer(settings).FindConverter(typeid(Engine::Color32)), settings.converters[1].get());
    EXPECT_EQ(JsonSerializer(settings).FindConverter(typeid(int)), nullptr);
}

TEST(JsonSerializer, IsCurrentOnlyWhileItConverts) {
    EXPECT_EQ(JsonSerializer::Current(), nullptr);
    const JsonSerializer serializer(With(std::make_shared<ColorConverter>()));
    (void)serializer.Serialize(std::vector<Color>{Color(1, 1, 1, 1)});
    EXPECT_EQ(JsonSerializer::Current(), nullptr);
    // The missing channels make the conversion throw halfway. Current must be cleared on that path
    // too, or it would go on pointing at a serializer that is no longer converting.
    EXPECT_THROW(serializer.Deserialize<std::vector<Color>>(R"([{"r":1}])"), Json::out_of_range);
    EXPECT_EQ(JsonSerializer::Current(), nullptr);
}

TEST(JsonNumber, GivesTheShortestDecimalThatReadsBackAsTheSameFloat) {
    // 16777217 has no float of its own and is already 16777216 here. Negative zero compares equal
    // to zero, so its sign is not checked.
    const float values[] = {0.1f, 1.0f / 3.0f, 1e-7f, 3.4028235e38f, -0.0f, 16777217.0f, 0.50196081f};
    for (float value : values) {
        const Json node = JsonNumber(value);
        EXPECT_EQ(Json::parse(node.dump()).get<float>(), value) << node.dump();
    }
    // Widened to a double, 0.1f would print as 0.10000000149011612; the short form is enough to
    // read the same float back.
    EXPECT_EQ(Json(JsonNumber(0.1f)).dump(), "0.1");
    EXPECT_EQ(Json(JsonNumber(1.0f / 3.0f)).dump(), "0.33333334");
}
