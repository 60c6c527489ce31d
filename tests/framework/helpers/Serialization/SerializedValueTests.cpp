/*
 * Checks a tagged value that stores each supported kind in a separate field. The kind comes from a
 * type table, consulted either with an explicit type or with the type of a boxed value, and it
 * then decides which field SetValue writes and Value reads. The tests follow both directions, then
 * the failures: a type missing from the table fails the lookup, while a value that doesn't match
 * the kind fails the cast.
 */
#include <gtest/gtest.h>

#include "core/errors/Exception.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "framework/helpers/PlatformTypes.h"
#include "framework/helpers/Serialization/SerializedValue.h"

namespace SerializedValueTestsLib {

enum class Roast { Light = 1, Dark = 2 };
BREWDOCK_ENUM(Roast, "Cafe", "Roast") { type.Value("Light", Roast::Light).Value("Dark", Roast::Dark); }

}  // namespace SerializedValueTestsLib

using Core::Object;
using Core::TypeOf;
using Modules::General::Serialization::SerializedType;
using Modules::General::Serialization::SerializedValue;
using SerializedValueTestsLib::Roast;

// Eight keys give seven distinct kinds, because int and the enum base type both map to Integer.
TEST(SerializedValue, TypeTableHasExactlyEightEntries) {
    const auto& table = SerializedValue::typeDict();
    ASSERT_EQ(table.Count(), 8u);
    EXPECT_EQ(table.At(TypeOf<bool>()), SerializedType::Boolean);
    EXPECT_EQ(table.At(TypeOf<int>()), SerializedType::Integer);
    EXPECT_EQ(table.At(TypeOf<float>()), SerializedType::Float);
    EXPECT_EQ(table.At(TypeOf<std::string>()), SerializedType::String);
    EXPECT_EQ(table.At(TypeOf<Engine::Object>()), SerializedType::ObjectReference);
    EXPECT_EQ(table.At(TypeOf<Engine::Vector2>()), SerializedType::Vector2);
    EXPECT_EQ(table.At(TypeOf<Engine::Vector3>()), SerializedType::Vector3);
    EXPECT_EQ(table.At(Core::KnownTypes::Enum()), SerializedType::Integer);
}

// The constructor derives the kind from the boxed value's own type, so no type argument is needed.
// Some cases read the field directly and others go through Value, which covers the boxing on the
// way out as well.
TEST(SerializedValue, KeepsEachKindInItsOwnField) {
    const SerializedValue flag(Object::Box(true), "milk");
    EXPECT_EQ(flag.parameterType, SerializedType::Boolean);
    EXPECT_EQ(flag.parameterName, "milk");
    EXPECT_TRUE(flag.boolValue);
    EXPECT_TRUE(flag.Value().Unbox<bool>());

    const SerializedValue count(Object::Box(3), "shots");
    EXPECT_EQ(count.intValue, 3);
    const SerializedValue ratio(Object::Box(0.25f), "foam");
    EXPECT_EQ(ratio.floatValue, 0.25f);
    const SerializedValue name(Object::Box(std::string("oat")), "kind");
    EXPECT_EQ(name.stringValue, "oat");
    const SerializedValue aim(Object::Box(Engine::Vector2(1.0f, 2.0f)), "aim");
    EXPECT_EQ(aim.Value().Unbox<Engine::Vector2>().y, 2.0f);
    const SerializedValue spot(Object::Box(Engine::Vector3(1.0f, 2.0f, 3.0f)), "spot");
    EXPECT_EQ(spot.vector3Value.z, 3.0f);
}

TEST(SerializedValue, TypesOutsideTheTableFailAndChangeNothing) {
    EXPECT_THROW(SerializedValue(Object::Box(2.0), "double"), Core::KeyNotFoundException);
    // The enum base is in the table but Roast itself isn't, and the lookup doesn't climb to the
    // base, so a boxed Roast fails.
    EXPECT_THROW(SerializedValue(Object::Box(Roast::Dark), "roast"), Core::KeyNotFoundException);
    EXPECT_THROW(SerializedValue(TypeOf<Engine::Color>(), "tint"), Core::KeyNotFoundException);
    try {
        SerializedValue(TypeOf<double>(), "double");
        // Reached if the constructor didn't throw. Without it the test would pass silently, since
        // the message check sits in the handler.
        ADD_FAILURE();
    } catch (const Core::KeyNotFoundException& error) {
        EXPECT_EQ(error.Message(), "The given key 'System.Double' was not present in the dictionary.");
    }
    SerializedValue value(TypeOf<float>(), "foam");
    // The lookup has to succeed before the kind is replaced, so a failed change leaves Float in
    // place.
    EXPECT_THROW(value.SetParameterType(TypeOf<Engine::Color>()), Core::KeyNotFoundException);
    EXPECT_EQ(value.parameterType, SerializedType::Float);
}

TEST(SerializedValue, TheEnumBaseStoresEnumsAsIntegers) {
    SerializedValue value(Core::KnownTypes::Enum(), "roast");
    EXPECT_EQ(value.parameterType, SerializedType::Integer);
    // With the kind already Integer, a boxed enum is accepted as its number: Dark is stored as 2
    // and comes back as a boxed int, not as a Roast.
    value.SetValue(Object::Box(Roast::Dark));
    EXPECT_EQ(value.intValue, 2);
    EXPECT_EQ(value.Value().Unbox<int>(), 2);
}

TEST(SerializedValue, KindsWithoutAFieldHoldNothing) {
    SerializedValue value;
    EXPECT_EQ(static_cast<int>(value.parameterType), 0);
    EXPECT_FALSE(value.Value());
    // Quaternion is a kind with no field behind it, so SetValue drops the 5 instead of throwing,
    // and intValue stays 0.
    value.parameterType = SerializedType::Quaternion;
    value.SetValue(Object::Box(5));
    EXPECT_FALSE(value.Value());
    EXPECT_EQ(value.intValue, 0);
}

TEST(SerializedValue, AValueOfAnotherKindIsACastError) {
    SerializedValue value(TypeOf<int>(), "shots");
    // There is no parsing of text here: even "3" is refused for an Integer, and the old number
    // survives the failed call.
    EXPECT_THROW(value.SetValue(Object::Box(std::string("3"))), Core::InvalidCastException);
    EXPECT_EQ(value.intValue, 0);
}

TEST(SerializedValue, EngineObjectsAreHeldByHandle) {
    using Handle = Engine::Ref<Engine::Object>;
    Engine::TestWorld world;
    auto cup = Engine::GameObject::Create("Cup");
    SerializedValue value(TypeOf<Engine::Object>(), "cup");
    value.SetValue(Object::Box(Handle(cup)));
    EXPECT_TRUE(value.objectValue == cup);
    const Object read = value.Value();
    ASSERT_EQ(read.GetType(), TypeOf<Handle>());
    EXPECT_TRUE(read.Unbox<Handle>() == cup);
    EXPECT_THROW(value.SetValue(Object::Box(1)), Core::InvalidCastException);
    // Or an Object referring to the engine object itself.
    auto saucer = Engine::GameObject::Create("Saucer");
    // The aliasing constructor with an empty owner gives a shared_ptr that points at the saucer
    // without owning it. An ordinary shared_ptr would delete an object whose lifetime belongs to
    // the world.
    value.SetValue(Object::From(std::shared_ptr<Engine::Object>(std::shared_ptr<void>(), saucer.Get())));
    EXPECT_TRUE(value.objectValue == saucer);
    Engine::Object::DestroyImmediate(saucer);
    EXPECT_FALSE(value.Value());  // a destroyed object reads as none
    // An engine subtype is not the base type: the table is looked up by exact type.
    EXPECT_THROW(SerializedValue(Object::Box(Engine::Ref<Engine::GameObject>(cup)), "cup"), Core::KeyNotFoundException);
}
