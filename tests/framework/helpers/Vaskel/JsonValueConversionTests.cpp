/*
 * Feeds boxed values to ChangeType and checks the result or, on failure, the exception class and
 * often its exact message. A value goes in as an Object with a target type and comes back as an
 * Object that the test unboxes. ToSingle and ToInt16 are tested apart because they turn none into
 * zero, where ChangeType throws for a value type and returns none for a string.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/errors/Exception.h"
#include "framework/helpers/PlatformTypes.h"
#include "framework/helpers/Vaskel/JsonValueConversion.h"

using Core::Object;
using Core::TypeOf;
using Vaskel::Detail::ChangeType;

namespace {

// Error is the one exception class accepted; another class is not caught here and fails the test
// by escaping. A conversion that succeeds is reported as a failure too.
template <class Error>
std::string MessageOf(const Object& value, const Core::Type* target) {
    try {
        ChangeType(value, target);
    } catch (const Error& error) {
        return error.Message();
    }
    ADD_FAILURE() << "no error";
    return {};
}

}  // namespace

TEST(JsonValueConversion, ConvertsBetweenTheConvertibleKinds) {
    EXPECT_EQ(ChangeType(Object::Box(std::string(" 42 ")), TypeOf<int>()).Unbox<int>(), 42);
    EXPECT_EQ(ChangeType(Object::Box(std::string("-7")), TypeOf<std::int64_t>()).Unbox<std::int64_t>(), -7);
    EXPECT_EQ(ChangeType(Object::Box(std::string("1.5")), TypeOf<float>()).Unbox<float>(), 1.5f);
    EXPECT_TRUE(ChangeType(Object::Box(std::string(" TRUE ")), TypeOf<bool>()).Unbox<bool>());
    EXPECT_EQ(ChangeType(Object::Box(2.5), TypeOf<int>()).Unbox<int>(), 2);  // half to even
    // Another tie: 4 is the even neighbour of 3.5, whereas truncation would give 3.
    EXPECT_EQ(ChangeType(Object::Box(3.5f), TypeOf<int>()).Unbox<int>(), 4);
    EXPECT_EQ(ChangeType(Object::Box(-0.5), TypeOf<std::int16_t>()).Unbox<std::int16_t>(), 0);
    EXPECT_EQ(ChangeType(Object::Box(true), TypeOf<std::uint8_t>()).Unbox<std::uint8_t>(), 1);
    // Formatted as a float; widened to double first, it would read 0.10000000149011612.
    EXPECT_EQ(ChangeType(Object::Box(0.1f), TypeOf<std::string>()).Unbox<std::string>(), "0.1");
    EXPECT_EQ(ChangeType(Object::Box(7), TypeOf<double>()).Unbox<double>(), 7.0);
    EXPECT_EQ(ChangeType(Object::Box(65), TypeOf<char16_t>()).Unbox<char16_t>(), u'A');
    const Object same = Object::Box(std::string("x"));
    EXPECT_EQ(ChangeType(same, TypeOf<std::string>()), same);
    EXPECT_EQ(ChangeType(same, Core::KnownTypes::Object()), same);
    EXPECT_FALSE(ChangeType(Object(), TypeOf<std::string>()));
}

TEST(JsonValueConversion, FailsAsTheRuntimeDoes) {
    EXPECT_EQ(MessageOf<Core::FormatException>(Object::Box(std::string("x")), TypeOf<int>()),
              "The input string 'x' was not in a correct format.");
    // 300 exceeds 255 and must be refused, not wrapped to 300 - 256 = 44.
    EXPECT_EQ(MessageOf<Core::OverflowException>(Object::Box(300), TypeOf<std::uint8_t>()),
              "Value was either too large or too small for an unsigned byte.");
    EXPECT_THROW(ChangeType(Object::Box(-1), TypeOf<std::uint32_t>()), Core::OverflowException);
    EXPECT_THROW(ChangeType(Object::Box(3e9), TypeOf<int>()), Core::OverflowException);
    EXPECT_EQ(MessageOf<Core::FormatException>(Object::Box(std::string("yes")), TypeOf<bool>()),
              "String 'yes' was not recognized as a valid Boolean.");
    EXPECT_EQ(MessageOf<Core::InvalidCastException>(Object::Box(std::string("x")), TypeOf<Core::Guid>()),
              "Invalid cast from 'System.String' to 'System.Guid'.");
    // A string can be converted in general but not to a Guid; a vector cannot be converted at all,
    // hence the different message.
    EXPECT_EQ(MessageOf<Core::InvalidCastException>(Object::Box(Engine::Vector2()), TypeOf<int>()),
              "Object must implement IConvertible.");
    EXPECT_EQ(MessageOf<Core::InvalidCastException>(Object(), TypeOf<int>()),
              "Null object cannot be converted to a value type.");
    // Refused even though true converts to the byte 1 and the int 65 to a char.
    EXPECT_THROW(ChangeType(Object::Box(true), TypeOf<char16_t>()), Core::InvalidCastException);
}

TEST(JsonValueConversion, SingleAndInt16OfNoneAreZero) {
    EXPECT_EQ(Vaskel::Detail::ToSingle(Object()), 0.0f);
    EXPECT_EQ(Vaskel::Detail::ToInt16(Object()), 0);
    EXPECT_EQ(Vaskel::Detail::ToInt16(Object::Box(2.0f)), 2);
}
