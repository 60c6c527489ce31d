// The serializers' shared base: the default settings and which settings a serializer uses.
#include <gtest/gtest.h>

#include <memory>

#include "engine/math/Color.h"
#include "framework/helpers/ColorConverter.h"
#include "framework/storage/JsonSerializerBase.h"
#include "framework/storage/JsonTextSerializer.h"

using Modules::Quarrin::Serialization::ColorConverter;
using Modules::Quarrin::Serialization::JsonSerializerBase;
using Modules::Quarrin::Serialization::JsonSerializerSettings;
using Modules::Quarrin::Serialization::JsonTextSerializer;
using Modules::Quarrin::Serialization::ObjectCreationHandling;
using Modules::Quarrin::Serialization::SerializableObject;

TEST(JsonSerializerBase, DefaultSettingsReplaceObjectsAndCarryOneNewColorConverter) {
    const auto settings = JsonSerializerBase::CreateDefaultSettings();
    EXPECT_EQ(settings->objectCreationHandling, ObjectCreationHandling::Replace);
    ASSERT_EQ(settings->converters.size(), 1u);
    EXPECT_NE(dynamic_cast<ColorConverter*>(settings->converters[0].get()), nullptr);
    // A second call must share neither the settings nor the converter with the first. Settings can
    // be changed after creation, so a shared object would carry one serializer's change over to
    // the others.
    const auto other = JsonSerializerBase::CreateDefaultSettings();
    EXPECT_NE(settings, other);
    EXPECT_NE(settings->converters[0], other->converters[0]);
}

TEST(JsonSerializerBase, GivenSettingsAreUsedAndNoneMeansTheDefaults) {
    auto plain = std::make_shared<JsonSerializerSettings>();
    JsonTextSerializer withPlain(plain);
    EXPECT_EQ(withPlain.SerializerSettings(), plain);
    // The order of the keys shows which path was taken: without the converter the color is written
    // as r, g, b, a, while the converter puts a first.
    EXPECT_EQ(withPlain.Serialize(SerializableObject::From(Engine::Color(1, 0, 0, 1))),
              R"({"r":1.0,"g":0.0,"b":0.0,"a":1.0})");

    // A null pointer selects the defaults, converter included. An empty settings object does not,
    // as the case above shows.
    JsonTextSerializer withNone(nullptr);
    EXPECT_EQ(withNone.SerializerSettings()->converters.size(), 1u);
    EXPECT_EQ(withNone.Serialize(SerializableObject::From(Engine::Color(1, 0, 0, 1))),
              R"({"a":1.0,"r":1.0,"g":0.0,"b":0.0})");
    // Settings changed after construction reach the next serialization.
    plain->converters.push_back(std::make_shared<ColorConverter>());
    // The serializer holds the caller's settings object itself and not a copy, so the converter
    // added to plain changes the output from r first to a first.
    EXPECT_EQ(withPlain.Serialize(SerializableObject::From(Engine::Color(1, 0, 0, 1))),
              R"({"a":1.0,"r":1.0,"g":0.0,"b":0.0})");
}
