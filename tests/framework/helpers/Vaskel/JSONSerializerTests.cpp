/*
 * Pins the exact text the JSON writer produces for strings, numbers, enums, classes and
 * containers. The small types below are registered with the runtime type system, through which the
 * writer finds their fields. Tests compare whole strings, so spacing, member order and digit count
 * are all part of what is checked. SerializeEnumAsString is static state shared by all tests: a
 * write clears it, even one that fails, so it has to be set again before each write that should
 * use names.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/errors/Exception.h"
#include "core/types/Array.h"
#include "framework/helpers/OrderedDictionary.h"
#include "framework/helpers/PlatformTypes.h"
#include "framework/helpers/Vaskel/JSONSerializer.h"
#include "framework/helpers/Vaskel/Json.h"

namespace JsonSerializerTestsLib {

// Large is 2 although it is the second member, so the output shows that the underlying value is
// written and not the position.
enum class Size { Small = 0, Large = 2 };
BREWDOCK_ENUM(Size, "Cafe", "Size") { type.Value("Small", Size::Small).Value("Large", Size::Large); }

// One byte wide, unlike Size, whose underlying type is int; this width is what makes writing it as
// a number fail.
enum class Tiny : std::uint8_t { Zero = 0, One = 1 };
BREWDOCK_ENUM(Tiny, "Cafe", "Tiny") { type.Value("Zero", Tiny::Zero).Value("One", Tiny::One); }

struct Cup {
    Size size = Size::Large;
    float fill = 0.5f;
};
BREWDOCK_STRUCT(Cup, "Cafe", "Cup") { type.Field("size", &Cup::size).Field("fill", &Cup::fill); }

struct Sized {
    Tiny tiny = Tiny::One;
};
BREWDOCK_STRUCT(Sized, "Cafe", "Sized") { type.Field("tiny", &Sized::tiny); }

// Has nothing to write, so it gives "{}", which sets a present but empty object apart from an
// omitted one.
class Empty {};
BREWDOCK_CLASS(Empty, "Cafe", "Empty") { type.Constructor<>(); }

class Drink {
public:
    // Makes the class polymorphic, without which C++ could not tell the real type of an object
    // held through a Drink pointer.
    virtual ~Drink() = default;
    std::string name = "latte";
    std::shared_ptr<Empty> topping;
};
BREWDOCK_CLASS(Drink, "Cafe", "Drink") {
    type.Constructor<>().Field("name", &Drink::name).Field("topping", &Drink::topping);
}

class Mocha : public Drink {
public:
    int shots = 2;
    Core::Object note;
    int Hidden() const { return hidden; }

private:
    int hidden = 9;
    BREWDOCK_TYPE_FRIEND(Mocha);
};
// Neither hidden, marked by NonPublic() right after it, nor the property Hidden may appear in the
// output.
BREWDOCK_CLASS(Mocha, "Cafe", "Mocha") {
    type.Base<Drink>()
        .Constructor<>()
        .Field("shots", &Mocha::shots)
        .Field("note", &Mocha::note)
        .Field("hidden", &Mocha::hidden)
        .NonPublic()
        .Property("Hidden", &Mocha::Hidden);
}

// The pointer owns its target, so a node that points to itself is never freed until next is
// cleared.
class Node {
public:
    std::shared_ptr<Node> next;
};
BREWDOCK_CLASS(Node, "Cafe", "Node") { type.Constructor<>().Field("next", &Node::next); }

}  // namespace JsonSerializerTestsLib

using namespace JsonSerializerTestsLib;
using Core::Object;
using Core::TypeOf;
using Modules::General::OrderedDictionary;
using Vaskel::Json;
using Vaskel::JSONSerializer;

TEST(JSONSerializer, StringsArePureAsciiWithEscapes) {
    struct Case {
        std::string text;
        const char* json;
    };
    // Printable ASCII passes through up to "~" (0x7E), while 0x7F and the é are escaped with
    // lower-case hex digits. A slash stays as it is, and a byte that is not valid UTF-8 is written
    // as U+FFFD.
    const Case cases[] = {
        {"\xC3\xA9/", R"("\u00e9/")"},
        {"say \"hi\"\\", R"("say \"hi\"\\")"},
        {"\b\t\n\f\r", R"("\b\t\n\f\r")"},
        {std::string("\x01\x1F\x7F", 3), R"("\u0001\u001f\u007f")"},
        {"~ ", R"("~ ")"},
        {"\xE2\x82\xAC", R"("\u20ac")"},
        {"\xF0\x9F\x98\x80", R"("\ud83d\ude00")"},  // one UTF-16 escape per code unit
        {"bad\xFF", R"("bad\ufffd")"},
        {"", R"("")"},
    };
    for (const Case& c : cases) EXPECT_EQ(Json::Serialize(c.text), c.json) << c.json;
    // A single UTF-16 unit is written as a string of one character.
    EXPECT_EQ(Json::Serialize(u'\u00e9'), R"("\u00e9")");
    EXPECT_EQ(Json::Serialize(u'q'), R"("q")");
}

TEST(JSONSerializer, FloatsUseSevenDigitsUnlessNineAreNeeded) {
    struct Case {
        float value;
        const char* json;
    };
    // Seven digits are kept if they read back to the same float. 0.1 passes, but 0.3333333 is a
    // different float from 1/3, so nine digits are written. 16777217 is one above 2 to the 24th
    // and has no float of its own; it is already 16777216 before the writer sees it.
    const Case cases[] = {
        {1.0f / 3.0f, "0.333333343"},
        {0.1f, "0.1"},
        {100000.0f, "100000"},
        {1e20f, "1E+20"},
        {1e-5f, "1E-05"},
        {-2.5f, "-2.5"},
        {16777217.0f, "16777216"},
        {123456789.0f, "123456792"},
        {0.0f, "0"},
        {-0.0f, "-0"},
    };
    for (const Case& c : cases) EXPECT_EQ(Json::Serialize(c.value), c.json) << c.json;
}

TEST(JSONSerializer, DoublesUseFifteenDigitsUnlessSeventeenAreNeeded) {
    EXPECT_EQ(Json::Serialize(0.1), "0.1");
    // Fifteen digits of 1/3 do not read back to the same double, so seventeen are written.
    EXPECT_EQ(Json::Serialize(1.0 / 3.0), "0.33333333333333331");
    EXPECT_EQ(Json::Serialize(2.5), "2.5");
    EXPECT_EQ(Json::Serialize(1e300), "1E+300");
}

TEST(JSONSerializer, IntegersBooleansAndNull) {
    EXPECT_EQ(Json::Serialize(std::int32_t{-42}), "-42");
    EXPECT_EQ(Json::Serialize(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
    // The smallest value has no positive counterpart in 64 bits, so it cannot be written by
    // negating it first.
    EXPECT_EQ(Json::Serialize(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(Json::Serialize(std::int16_t{-7}), "-7");
    // Eight-bit integers must come out as numbers, although C++ streams would print them as
    // characters.
    EXPECT_EQ(Json::Serialize(std::uint8_t{255}), "255");
    EXPECT_EQ(Json::Serialize(std::int8_t{-128}), "-128");
    EXPECT_EQ(Json::Serialize(true), "true");
    EXPECT_EQ(Json::Serialize(false), "false");
    EXPECT_EQ(Json::Serialize(Object()), "null");
    EXPECT_EQ(Json::Serialize(nullptr), "null");
}

TEST(JSONSerializer, EnumsAreNumbersUnlessNamesAreAskedForOnce) {
    // Fails early if an earlier test left the shared flag set.
    ASSERT_FALSE(JSONSerializer::SerializeEnumAsString);
    EXPECT_EQ(Json::Serialize(Cup{}), R"({"size":2,"fill":0.5})");
    // The flag holds for one write only; the same value written again below is back to numbers.
    JSONSerializer::SerializeEnumAsString = true;
    EXPECT_EQ(Json::Serialize(Cup{}), R"({"size":"Large","fill":0.5})");
    EXPECT_FALSE(JSONSerializer::SerializeEnumAsString);
    EXPECT_EQ(Json::Serialize(Cup{}), R"({"size":2,"fill":0.5})");
    JSONSerializer::SerializeEnumAsString = true;
    EXPECT_EQ(Json::Serialize(static_cast<Size>(7)), R"("7")");  // no member: the number as its name
}

TEST(JSONSerializer, AnEnumOfAnotherWidthFailsAsANumber) {
    EXPECT_THROW(Json::Serialize(Sized{}), Core::InvalidCastException);
    // Writing the name avoids the number conversion that just failed, so the same value now
    // succeeds.
    JSONSerializer::SerializeEnumAsString = true;
    EXPECT_EQ(Json::Serialize(Sized{}), R"({"tiny":"One"})");
}

TEST(JSONSerializer, ResetsTheEnumFlagWhenAWriteFails) {
    auto node = std::make_shared<Node>();
    // The cycle makes the write fail midway, so the flag has to be cleared on the error path too.
    node->next = node;
    JSONSerializer::SerializeEnumAsString = true;
    EXPECT_THROW(Json::Serialize(node), Core::InvalidOperationException);
    EXPECT_FALSE(JSONSerializer::SerializeEnumAsString);
    // Breaks the cycle; otherwise the node would keep itself alive.
    node->next = nullptr;
}

TEST(JSONSerializer, ClassesWritePublicFieldsOwnFirstAndOmitNone) {
    EXPECT_EQ(Json::Serialize(std::make_shared<Empty>()), "{}");
    auto mocha = std::make_shared<Mocha>();
    // Mocha's own field comes before the inherited name, and the empty note and topping are left
    // out entirely, not written as null.
    EXPECT_EQ(Json::Serialize(mocha), R"({"shots":2,"name":"latte"})");
    mocha->topping = std::make_shared<Empty>();
    mocha->note = Object::Box(std::string("hot"));
    EXPECT_EQ(Json::Serialize(mocha), R"({"shots":2,"note":"hot","name":"latte","topping":{}})");
    // Seen through its base, the instance is still written as what it is.
    std::shared_ptr<Drink> drink = mocha;
    EXPECT_EQ(Json::Serialize(drink), Json::Serialize(mocha));
}

TEST(JSONSerializer, ListsArraysAndDictionaries) {
    EXPECT_EQ(Json::Serialize(std::vector<int>{1, 2, 3}), "[1,2,3]");
    EXPECT_EQ(Json::Serialize(std::vector<std::string>{}), "[]");
    // Slot 1 is never filled and is written as null: leaving it out, as is done for class fields,
    // would shift the elements behind it.
    Object array = Core::Array::CreateInstance(Core::KnownTypes::Object(), 3);
    array.As<Core::Array>()->SetValue(Object::Box(1.5f), 0);
    array.As<Core::Array>()->SetValue(Object::Box(std::string("a")), 2);
    EXPECT_EQ(Json::Serialize(array), R"([1.5,null,"a"])");
    OrderedDictionary<int, std::string> byNumber{{2, "b"}, {1, "a"}};
    EXPECT_EQ(Json::Serialize(byNumber), R"({2:"b",1:"a"})");  // numeric keys are not quoted
}

TEST(JSONSerializer, StringMapsKeepInsertionOrderWithoutSpaces) {
    OrderedDictionary<std::string, std::string> revenue;
    // The values are strings, so "0.0125" keeps its quotes although it looks like a number.
    revenue.Add("ad_format", "rewarded");
    revenue.Add("value", "0.0125");
    revenue.Add("currency", "USD");
    revenue.Add("ad_source", "network \"x\"");
    EXPECT_EQ(Json::Serialize(revenue),
              R"({"ad_format":"rewarded","value":"0.0125","currency":"USD","ad_source":"network \"x\""})");
}

TEST(JSONSerializer, GuidsAreLowerCaseText) {
    const Core::Guid id = Core::Guid::Parse("0F8FAD5B-D9CB-469F-A165-70867728950E");
    EXPECT_EQ(Json::Serialize(id), R"("0f8fad5b-d9cb-469f-a165-70867728950e")");
}

TEST(JSONSerializer, EngineValueTypesWriteTheirComponents) {
    // A whole float is written without a decimal point, so reading this text without a type gives
    // ints; the field types are needed to get floats back.
    EXPECT_EQ(Json::Serialize(Engine::Vector2(1.0f, 2.0f)), R"({"x":1,"y":2})");
    EXPECT_EQ(Json::Serialize(Engine::Vector3(0.1f, -1.0f, 3.0f)), R"({"x":0.1,"y":-1,"z":3})");
    EXPECT_EQ(Json::Serialize(Engine::Color(1.0f, 0.5f, 0.25f, 1.0f)), R"({"r":1,"g":0.5,"b":0.25,"a":1})");
}

TEST(JSONSerializer, ASelfReferenceFailsInsteadOfOverflowing) {
    auto node = std::make_shared<Node>();
    node->next = node;
    EXPECT_THROW(Json::Serialize(node), Core::InvalidOperationException);
    node->next = nullptr;  // break the cycle so the node is freed
    // With the cycle gone the same node can be written, and its null next is omitted.
    EXPECT_EQ(Json::Serialize(node), "{}");
}
