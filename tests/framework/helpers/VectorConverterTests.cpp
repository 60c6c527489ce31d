// The vector form: members by size, null for anything else, and reading by the asked type.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "framework/helpers/JsonSerializer.h"
#include "framework/helpers/VectorConverter.h"

using Engine::Vector2;
using Engine::Vector3;
using Engine::Vector4;
using Modules::Quarrin::Serialization::Json;
using Modules::Quarrin::Serialization::JsonSerializer;
using Modules::Quarrin::Serialization::JsonSerializerSettings;
using Modules::Quarrin::Serialization::VectorConverter;

namespace {

// Returns the JSON text WriteJson leaves in a fresh node, calling the converter directly without
// going through a serializer's converter list.
std::string Written(const std::any& value) {
    const VectorConverter converter;
    Json node;
    converter.WriteJson(node, value, JsonSerializer());
    return node.dump();
}

// The existing value is an empty any, so the result depends on the text and the asked type.
std::any Read(const std::string& text, std::type_index type) {
    return VectorConverter().ReadJson(Json::parse(text), type, std::any(), JsonSerializer());
}

}  // namespace

TEST(VectorConverter, WritesTheMembersOfEachSizeInOrder) {
    EXPECT_EQ(Written(Vector2(1.5f, -2.0f)), R"({"x":1.5,"y":-2.0})");
    EXPECT_EQ(Written(Vector3(0.1f, 0.0f, 3.0f)), R"({"x":0.1,"y":0.0,"z":3.0})");
    // w stands last although it sorts before x, so the node must keep the order in which members
    // are written.
    EXPECT_EQ(Written(Vector4(1.0f, 2.0f, 3.0f, 4.0f)), R"({"x":1.0,"y":2.0,"z":3.0,"w":4.0})");
    EXPECT_EQ(Written(std::any()), "null");
    // A Color also has four components but is not a Vector4, so it gets null and no error.
    EXPECT_EQ(Written(Engine::Color(1, 1, 1, 1)), "null");
}

TEST(VectorConverter, ReadsByTheAskedTypeAndNullAsZero) {
    // Members are found by name: their order does not matter, and the surplus z is ignored.
    EXPECT_EQ(std::any_cast<Vector2>(Read(R"({"y":2,"x":1,"z":9})", VectorConverter::V2)), Vector2(1, 2));
    EXPECT_EQ(std::any_cast<Vector3>(Read(R"({"x":1,"y":2,"z":3,"w":4})", VectorConverter::V3)), Vector3(1, 2, 3));
    EXPECT_EQ(std::any_cast<Vector4>(Read(R"({"x":1,"y":2,"z":3,"w":4})", VectorConverter::V4)), Vector4(1, 2, 3, 4));
    // Any other type is read as a 4-component vector.
    EXPECT_EQ(std::any_cast<Vector4>(Read(R"({"x":1,"y":2,"z":3,"w":4})", typeid(int))), Vector4(1, 2, 3, 4));
    EXPECT_EQ(std::any_cast<Vector2>(Read("null", VectorConverter::V2)), Vector2::zero);
    EXPECT_EQ(std::any_cast<Vector3>(Read("null", VectorConverter::V3)), Vector3::zero);
    EXPECT_EQ(std::any_cast<Vector4>(Read("null", typeid(int))), Vector4::zero);
    // A missing member is an error, unlike a null value, which gives zeros.
    EXPECT_THROW(Read(R"({"x":1,"y":2})", VectorConverter::V3), Json::out_of_range);
}

TEST(VectorConverter, TheFlagsChooseWhatItConvertsButNotHowItReads) {
    // The arguments stand for the 2, 3 and 4 component types in that order.
    VectorConverter converter(false, true, false);
    EXPECT_FALSE(converter.CanConvert(VectorConverter::V2));
    EXPECT_TRUE(converter.CanConvert(VectorConverter::V3));
    EXPECT_FALSE(converter.CanConvert(VectorConverter::V4));
    EXPECT_FALSE(converter.CanConvert(typeid(Engine::Color)));
    converter.SetEnableVector4(true);
    EXPECT_TRUE(converter.CanConvert(VectorConverter::V4));
    // Vector2 is switched off here and still read, so a caller has to ask CanConvert before
    // calling ReadJson.
    const std::any read = converter.ReadJson(Json::parse(R"({"x":1,"y":2})"), VectorConverter::V2, {}, {});
    EXPECT_EQ(std::any_cast<Vector2>(read), Vector2(1, 2));

    const VectorConverter all;
    EXPECT_TRUE(all.EnableVector2() && all.EnableVector3() && all.EnableVector4());
}

TEST(VectorConverter, TakesOverNestedVectorsInsideASerializer) {
    JsonSerializerSettings settings;
    settings.converters.push_back(std::make_shared<VectorConverter>(true, false, false));
    const JsonSerializer serializer(settings);
    // The list itself is not a type the converter handles; the serializer has to hand it the
    // elements one by one. 0.5 and 0.25 are exact in binary, which keeps the expected text short.
    const std::vector<Vector2> path = {Vector2(1, 2), Vector2(0.5f, 0.25f)};
    EXPECT_EQ(serializer.Serialize(path), R"([{"x":1.0,"y":2.0},{"x":0.5,"y":0.25}])");
    EXPECT_EQ(serializer.Deserialize<std::vector<Vector2>>(R"([{"x":3,"y":4}])"), std::vector<Vector2>{Vector2(3, 4)});
}
