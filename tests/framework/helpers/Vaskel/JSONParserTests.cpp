/*
 * Checks how JSON text turns into runtime objects under the direction of the type the caller asks
 * for. Most tests pass text and a type through Read to JSONParser::Parse, then inspect the
 * returned Object's runtime type or unbox it. There are three outcomes to keep apart: a value, an
 * empty Object for null and much malformed text, and an exception. Order is the target for
 * member-setting tests, and its initial values reveal whether the parser touched a field.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/errors/Exception.h"
#include "core/types/Array.h"
#include "framework/helpers/OrderedDictionary.h"
#include "framework/helpers/PlatformTypes.h"
#include "framework/helpers/Vaskel/JSONParser.h"
#include "framework/helpers/Vaskel/Json.h"

namespace JsonParserTestsLib {

// The values are not consecutive, so reading 6 as Rushed proves that the number is matched by
// value and not by position.
enum class Mood { Calm = 0, Busy = 5, Rushed = 6 };
BREWDOCK_ENUM(Mood, "Cafe", "Mood") {
    type.Value("Calm", Mood::Calm).Value("Busy", Mood::Busy).Value("Rushed", Mood::Rushed);
}

struct Saucer {
    int size = 0;
};
BREWDOCK_CLASS(Saucer, "Cafe", "Saucer") { type.Constructor<>().Field("size", &Saucer::size); }

// A target with one member of each kind the parser treats differently. The defaults matter: count
// starts at -1, so a skipped field (-1) can be told from a number that failed to read (0).
class Order {
public:
    int count = -1;
    float price = -1.0f;
    std::string name = "unset";
    Mood mood = Mood::Calm;
    std::vector<int> cups;
    Modules::General::OrderedDictionary<std::string, int> tips;
    Core::Object extra;
    Engine::Vector2 offset;
    std::shared_ptr<Saucer> saucer;
    Core::Guid id;
    // Registered like the other fields, but being const it must keep its 3 whatever the text says.
    const int version = 3;
    // Shared by the whole test program, so a test that writes it has to put it back to 0.
    static int created;

    int Secret() const { return secret; }
    int Shown() const { return shown; }
    void SetShown(int value) { shown = value; }

private:
    int secret = 7;
    int shown = 1;
    // The registration below takes the address of the private field secret, which needs access to
    // the class's private members.
    BREWDOCK_TYPE_FRIEND(Order);
};
int Order::created = 0;
// NonPublic() applies to the field registered just before it, here secret, so its place in the
// chain matters.
BREWDOCK_CLASS(Order, "Cafe", "Order") {
    type.Constructor<>()
        .Field("count", &Order::count)
        .Field("price", &Order::price)
        .Field("name", &Order::name)
        .Field("mood", &Order::mood)
        .Field("cups", &Order::cups)
        .Field("tips", &Order::tips)
        .Field("extra", &Order::extra)
        .Field("offset", &Order::offset)
        .Field("saucer", &Order::saucer)
        .Field("id", &Order::id)
        .Field("version", &Order::version)
        .StaticField("created", &Order::created)
        .Field("secret", &Order::secret)
        .NonPublic()
        .Property("shown", &Order::Shown, &Order::SetShown);
}

}  // namespace JsonParserTestsLib

using namespace JsonParserTestsLib;
using Core::Object;
using Core::TypeOf;
using Modules::General::OrderedDictionary;
using Vaskel::JsonDictionary;
using Vaskel::JSONParser;

namespace {

// Left at its default, the type is Object, which makes the read untyped: the parser then picks the
// result type from the text alone, for example Int32 for "1".
Object Read(std::string_view text, const Core::Type* type = Core::KnownTypes::Object()) {
    return JSONParser::Parse(text, type);
}

// An empty result becomes a null pointer here, which the tests on malformed objects rely on.
std::shared_ptr<Order> ReadOrder(std::string_view text) { return Read(text, TypeOf<Order>()).Cast<Order>(); }

// Returns the message of the expected error. An exception of another type is not caught and fails
// the test; if nothing is thrown, a failure naming the text is recorded and the empty result
// cannot match an expected message.
template <class Error>
std::string MessageOf(std::string_view text, const Core::Type* type = Core::KnownTypes::Object()) {
    try {
        Read(text, type);
    } catch (const Error& error) {
        return error.Message();
    }
    ADD_FAILURE() << "no error for " << text;
    return {};
}

// Builds balanced empty lists: a depth of 3 gives "[[[]]]".
std::string Nested(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']');
}

}  // namespace

TEST(JSONParser, EmptyTextFailsWhileWhiteSpaceOnlyReadsNone) {
    // No characters at all is an error, whereas blanks alone count as a text without a value.
    EXPECT_EQ(MessageOf<Core::FormatException>(""), "Unexpected end of JSON text.");
    EXPECT_FALSE(Read("   "));
    EXPECT_FALSE(Read(" \t\r\n"));
}

TEST(JSONParser, ReadsAVector2FromItsPublicFields) {
    const auto offset = Read(R"({"x":1,"y":2})", TypeOf<Engine::Vector2>()).Unbox<Engine::Vector2>();
    EXPECT_EQ(offset.x, 1.0f);
    EXPECT_EQ(offset.y, 2.0f);
}

TEST(JSONParser, StringMapTakesStringsAndRefusesOtherValues) {
    using StringMap = OrderedDictionary<std::string, std::string>;
    const auto map = Read(R"({"a":"b","c":"d"})", TypeOf<StringMap>()).Unbox<StringMap>();
    EXPECT_EQ(map.Keys(), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(map.At("a"), "b");
    EXPECT_EQ(map.At("c"), "d");
    // The 1 is read as a number first and then offered to the map, which does not convert it to
    // the string "1".
    EXPECT_EQ(MessageOf<Core::ArgumentException>(R"({"a":1})", TypeOf<StringMap>()),
              "The value \"1\" is not of type \"System.String\" and cannot be used in this generic collection.");
}

TEST(JSONParser, ArraysWithOrWithoutCommasGiveThreeInts) {
    // Commas are skipped as separators and not counted, so leading, doubled, trailing and missing
    // ones add no empty elements.
    for (const char* text : {"[1,2,3]", "[1 2 3]", "[,1,,2 3,]"}) {
        const Object read = Read(text);
        // Stops the test before the pointer below is used on an empty result.
        ASSERT_TRUE(read) << text;
        EXPECT_EQ(read.GetType()->ToString(), "System.Object[]");
        const auto array = read.As<Core::Array>();
        ASSERT_EQ(array->Length(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(array->GetValue(i).GetType(), Core::KnownTypes::Int32());
            EXPECT_EQ(array->GetValue(i).Unbox<std::int32_t>(), static_cast<int>(i + 1));
        }
    }
    // The requested type decides the container: a vector type yields that vector, and an array
    // type yields an array with the same element type.
    EXPECT_EQ(Read("[1,2,3]", TypeOf<std::vector<int>>()).Unbox<std::vector<int>>(), (std::vector<int>{1, 2, 3}));
    const auto typedArray = Read("[4,5]", TypeOf<int>()->MakeArrayType()).As<Core::Array>();
    EXPECT_EQ(typedArray->GetType()->ToString(), "System.Int32[]");
    EXPECT_EQ(typedArray->GetValue(1).Unbox<int>(), 5);
    // Another generic type gets an array of its first argument, which fits it no better than a list would.
    using Tips = OrderedDictionary<std::string, int>;
    EXPECT_EQ(Read(R"(["a"])", TypeOf<Tips>()).GetType()->ToString(), "System.String[]");
}

TEST(JSONParser, UntypedNumbersNeedADecimalPointToBeFloats) {
    // The choice between int and float rests on the decimal point alone. "1E5" has none, so it is
    // tried as an int, fails on the exponent and gives 0, while "1.0E5" is read as a float.
    const Object exponent = Read("1E5");
    EXPECT_EQ(exponent.GetType(), Core::KnownTypes::Int32());
    EXPECT_EQ(exponent.Unbox<int>(), 0);
    const Object withPoint = Read("1.0E5");
    EXPECT_EQ(withPoint.GetType(), Core::KnownTypes::Single());
    EXPECT_EQ(withPoint.Unbox<float>(), 100000.0f);
    EXPECT_EQ(Read("-12").Unbox<int>(), -12);
    EXPECT_EQ(Read("99999999999").Unbox<int>(), 0);  // beyond an int: 0
    // Where the reader is not told the type, what the writer wrote as 1E-05 comes back as 0.
    EXPECT_EQ(Read("1E-05").Unbox<int>(), 0);
}

TEST(JSONParser, NumbersReadAsTheRequestedNumericKind) {
    EXPECT_EQ(Read("200", TypeOf<std::uint8_t>()).Unbox<std::uint8_t>(), 200);
    // A number out of range becomes 0 and does not wrap: 300 would wrap to 44 in a byte, and -1
    // below to 4294967295.
    EXPECT_EQ(Read("300", TypeOf<std::uint8_t>()).Unbox<std::uint8_t>(), 0);
    EXPECT_EQ(Read("-5", TypeOf<std::int8_t>()).Unbox<std::int8_t>(), -5);
    EXPECT_EQ(Read("-1", TypeOf<std::uint32_t>()).Unbox<std::uint32_t>(), 0u);
    EXPECT_EQ(Read("4000000000", TypeOf<std::uint32_t>()).Unbox<std::uint32_t>(), 4000000000u);
    EXPECT_EQ(Read("12345678901", TypeOf<std::int64_t>()).Unbox<std::int64_t>(), 12345678901);
    // The largest 64-bit value must come back to the last digit, which a detour through a double
    // would not allow.
    EXPECT_EQ(Read("18446744073709551615", TypeOf<std::uint64_t>()).Unbox<std::uint64_t>(), UINT64_MAX);
    EXPECT_EQ(Read("1.5", TypeOf<int>()).Unbox<int>(), 0);
    EXPECT_EQ(Read("1,000.5", TypeOf<float>()).Unbox<float>(), 1.0f);  // the comma ends the number
    EXPECT_EQ(Read("2.5e-3", TypeOf<double>()).Unbox<double>(), 0.0025);
    // A minus sign with no digits after it gives 0 and no error.
    EXPECT_EQ(Read("-x", TypeOf<double>()).Unbox<double>(), 0.0);
    // A 16-bit integer is read the untyped way, as an int, which then fits no 16-bit field.
    EXPECT_EQ(Read("7", TypeOf<std::int16_t>()).GetType(), Core::KnownTypes::Int32());
}

TEST(JSONParser, AFractionForAnIntFieldSetsItToZero) {
    const auto order = ReadOrder(R"({"count":1.5,"price":2})");
    // The failed number is still an int with value 0, so it fits the field and replaces the
    // initial -1. The price needs no decimal point, because the field's type is known when its
    // value is read.
    EXPECT_EQ(order->count, 0);
    EXPECT_EQ(order->price, 2.0f);
}

TEST(JSONParser, LiteralsAndOtherWords) {
    EXPECT_TRUE(Read("true").Unbox<bool>());
    EXPECT_FALSE(Read("false").Unbox<bool>());
    // A literal null, a cut-off word and a word in the wrong case all give the same empty Object,
    // so the result alone does not tell them apart.
    EXPECT_FALSE(Read("null"));
    EXPECT_FALSE(Read("tru"));
    EXPECT_FALSE(Read("True"));
    // Content after the first complete value is ignored.
    EXPECT_EQ(Read("1 2").Unbox<int>(), 1);
    // The closing brace completes the value, so the stray text behind it is not looked at.
    EXPECT_EQ(ReadOrder(R"({"count":4}trailing)")->count, 4);
}

TEST(JSONParser, StringEscapes) {
    struct Case {
        const char* json;
        std::string text;
    };
    const Case cases[] = {
        {R"("a\"b\\c\/d")", "a\"b\\c/d"},
        {R"("\b\f\n\r\t")", "\b\f\n\r\t"},
        {R"("caf\u00e9")", "caf\xC3\xA9"},
        {R"("\u00E9")", "\xC3\xA9"},
        {R"("a\qb")", "ab"},                        // an unknown escape is dropped with its backslash
        {R"("\ud83d\ude00")", "\xF0\x9F\x98\x80"},  // a surrogate pair is one character
        {R"("x\ud800y")", "x\xEF\xBF\xBDy"},        // a lone surrogate reads as U+FFFD
        {R"("\ude00")", "\xEF\xBF\xBD"},
        {"\"caf\xC3\xA9 \xE2\x82\xAC\"", "caf\xC3\xA9 \xE2\x82\xAC"},  // UTF-8 in the text passes through
        {R"("open)", "open"},                                          // the text ends the string
        {"\"end\\", "end"},                                            // so does a final backslash
    };
    for (const Case& c : cases) EXPECT_EQ(Read(c.json).Unbox<std::string>(), c.text) << c.json;
}

TEST(JSONParser, BadUnicodeEscapesFail) {
    // The text stops after two of the four hex digits, which is reported as a premature end; four
    // characters that are not all hex digits give a different message.
    EXPECT_EQ(MessageOf<Core::FormatException>(R"("\u00)"), "Unexpected end of JSON text.");
    EXPECT_EQ(MessageOf<Core::FormatException>(R"("\u00zz")"), "Could not find any recognizable digits.");
}

TEST(JSONParser, EnumsReadByExactNameOrNumber) {
    EXPECT_EQ(Read(R"("Busy")", TypeOf<Mood>()).Unbox<Mood>(), Mood::Busy);
    EXPECT_EQ(Read("6", TypeOf<Mood>()).Unbox<Mood>(), Mood::Rushed);
    // A number that cannot be read falls back to 0, which happens to be Calm.
    EXPECT_EQ(Read("-x", TypeOf<Mood>()).Unbox<Mood>(), Mood::Calm);
    EXPECT_EQ(Read("1.5", TypeOf<Mood>()).Unbox<Mood>(), Mood::Calm);
    // Names are matched with their case, and an unknown name throws where an unreadable number
    // does not.
    EXPECT_EQ(MessageOf<Core::ArgumentException>(R"("busy")", TypeOf<Mood>()), "Requested value 'busy' was not found.");
    EXPECT_EQ(ReadOrder(R"({"mood":"Rushed"})")->mood, Mood::Rushed);
}

TEST(JSONParser, GuidsReadFromTheirText) {
    const auto id = Read(R"("0f8fad5b-d9cb-469f-a165-70867728950e")", TypeOf<Core::Guid>()).Unbox<Core::Guid>();
    EXPECT_EQ(id.ToString(), "0f8fad5b-d9cb-469f-a165-70867728950e");
    // Unlike numbers, malformed ids have no fallback value.
    EXPECT_THROW(Read(R"("not-a-guid")", TypeOf<Core::Guid>()), Core::FormatException);
}

// Each value is read with the field's type as a guide and stored only if the outcome has that
// type. A mismatch is skipped silently: "three" stays a string, so count keeps -1 and the members
// after it are still read.
TEST(JSONParser, ClassMembersAreSetOnlyWhenTheirTypeMatchesExactly) {
    const auto order =
        ReadOrder(R"({"count":"three","name":true,"price":1.25,"cups":[1,2],"tips":{"ann":2},"extra":[true],)"
                  R"("offset":{"x":3},"saucer":{"size":9},"id":"0f8fad5b-d9cb-469f-a165-70867728950e"})");
    ASSERT_TRUE(order);
    EXPECT_EQ(order->count, -1);      // a string for an int field
    EXPECT_EQ(order->name, "unset");  // a boolean for a string field
    EXPECT_EQ(order->price, 1.25f);
    EXPECT_EQ(order->cups, (std::vector<int>{1, 2}));
    EXPECT_EQ(order->tips.At("ann"), 2);
    EXPECT_EQ(order->extra.GetType()->ToString(), "System.Object[]");  // an object field takes anything
    EXPECT_EQ(order->offset.x, 3.0f);
    // Members absent from the text keep the default of the newly made value, here 0.
    EXPECT_EQ(order->offset.y, 0.0f);
    ASSERT_TRUE(order->saucer);
    EXPECT_EQ(order->saucer->size, 9);
    EXPECT_EQ(order->id.ToString(), "0f8fad5b-d9cb-469f-a165-70867728950e");
}

TEST(JSONParser, NullAndUnknownMembersLeaveFieldsAlone) {
    // The unknown member holds nested content on purpose: it has to be consumed in full for count
    // behind it to be found.
    const auto order = ReadOrder(R"({"name":null,"unknown":{"deep":[1,{"x":2}]},"count":5,"other":"x"})");
    ASSERT_TRUE(order);
    EXPECT_EQ(order->name, "unset");
    EXPECT_EQ(order->count, 5);
}

TEST(JSONParser, NonPublicFieldsPropertiesAndConstantsAreNeverSet) {
    // Cleared first so that the 4 seen below can only come from this text.
    Order::created = 0;
    const auto order = ReadOrder(R"({"secret":1,"shown":2,"version":9,"created":4})");
    ASSERT_TRUE(order);
    EXPECT_EQ(order->Secret(), 7);
    EXPECT_EQ(order->Shown(), 1);
    EXPECT_EQ(order->version, 3);
    EXPECT_EQ(Order::created, 4);  // public static fields are members too
    // Restores the shared counter for the tests that follow.
    Order::created = 0;
}

TEST(JSONParser, MalformedObjectsReadAsNone) {
    // The second entry is two adjacent literals that join into one text ending in a blank. That
    // blank decides the outcome: with it the unclosed object reads as none, without it the same
    // text throws, as the test on cut-off text shows.
    for (const char* text : {R"({"count" 1})",
                             R"({"count":1)"
                             " ",
                             R"([1,2 )", R"(  {"count":1,"name":"x" )", "nope"}) {
        EXPECT_FALSE(ReadOrder(text)) << text;
    }
    // One bad spot discards the whole result; the elements read before it are not returned.
    EXPECT_FALSE(Read(R"({"a" 1})"));
    EXPECT_FALSE(Read("[:]"));
    EXPECT_FALSE(Read(R"([1,"a":2])"));
    EXPECT_FALSE(Read(R"({null:1})"));
}

TEST(JSONParser, TextCutOffWhereATokenIsAwaitedFails) {
    // Here the text ends right after a value, colon or bracket, with no blank behind it, and that
    // is an error.
    for (const char* text : {"[1,2", R"({"a":1)", R"({"a":)", "[", R"({"count":1)"}) {
        EXPECT_THROW(Read(text), Core::FormatException) << text;
    }
    EXPECT_THROW(ReadOrder(R"({"count":1)"), Core::FormatException);
}

TEST(JSONParser, NestingIsLimited) {
    // The limit is inclusive: 512 nested lists are accepted and 513 are refused.
    EXPECT_TRUE(Read(Nested(JSONParser::MaxDepth)));
    EXPECT_EQ(MessageOf<Core::FormatException>(Nested(JSONParser::MaxDepth + 1)),
              "The JSON text is nested more than 512 levels deep.");
    EXPECT_THROW(Read(Nested(600)), Core::FormatException);
    std::string objects;
    for (int i = 0; i < 600; ++i) objects += R"({"a":)";
    EXPECT_THROW(Read(objects), Core::FormatException);
    // Unclosed brackets cannot get past the limit either.
    EXPECT_THROW(Read(std::string(100000, '[')), Core::FormatException);
}

TEST(JSONParser, UntypedObjectsAreStringToObjectDictionariesInOrder) {
    const Object read = Read(R"({"z":1,"a":[true,null,"s"],"m":{"k":2.5},"z":3})");
    // Checked first, since the unboxing below needs exactly this type.
    ASSERT_EQ(read.GetType(), TypeOf<JsonDictionary>());
    const auto map = read.Unbox<JsonDictionary>();
    EXPECT_EQ(map.Keys(), (std::vector<std::string>{"z", "a", "m"}));
    EXPECT_EQ(map.At("z").Unbox<int>(), 3);  // a later duplicate replaces the value in place
    const auto list = map.At("a").As<Core::Array>();
    ASSERT_EQ(list->Length(), 3u);
    EXPECT_TRUE(list->GetValue(0).Unbox<bool>());
    EXPECT_FALSE(list->GetValue(1));
    EXPECT_EQ(list->GetValue(2).Unbox<std::string>(), "s");
    EXPECT_EQ(map.At("m").Unbox<JsonDictionary>().At("k").Unbox<float>(), 2.5f);
}

TEST(JSONParser, DictionaryCommasAreOptionalAndMayRepeat) {
    const auto map = Read(R"({,"a":1,,"b":2 "c":3,})").Unbox<JsonDictionary>();
    EXPECT_EQ(map.Keys(), (std::vector<std::string>{"a", "b", "c"}));
}

TEST(JSONParser, DictionaryKeysConvertToTheKeyType) {
    using ByNumber = OrderedDictionary<int, std::string>;
    // JSON keys are strings, so "2" is converted to the int 2. The keys keep the order of the
    // text, 2 before 1, and are not sorted.
    const auto byNumber = Read(R"({"2":"b","1":"a"})", TypeOf<ByNumber>()).Unbox<ByNumber>();
    EXPECT_EQ(byNumber.Keys(), (std::vector<int>{2, 1}));
    EXPECT_EQ(byNumber.At(1), "a");
    // A key that is no number throws, whereas a number value that cannot be read becomes 0.
    EXPECT_THROW(Read(R"({"x":"a"})", TypeOf<ByNumber>()), Core::FormatException);

    using ByMood = OrderedDictionary<Mood, int>;
    const auto byMood = Read(R"({"Busy":1,"Calm":2})", TypeOf<ByMood>()).Unbox<ByMood>();
    EXPECT_EQ(byMood.At(Mood::Busy), 1);
    EXPECT_EQ(byMood.At(Mood::Calm), 2);
}

TEST(JSONParser, ListItemsMustFitTheElementType) {
    EXPECT_EQ(MessageOf<Core::ArgumentException>(R"(["a",1])", TypeOf<std::vector<std::string>>()),
              "The value \"1\" is not of type \"System.String\" and cannot be used in this generic collection.");
    // An int element cannot hold null, so the read fails; for a class member, null just leaves the
    // field as it was.
    EXPECT_THROW(Read("[1,null]", TypeOf<std::vector<int>>()), Core::ArgumentNullException);
    const auto nested =
        Read("[[1],[2,3]]", TypeOf<std::vector<std::vector<int>>>()).Unbox<std::vector<std::vector<int>>>();
    EXPECT_EQ(nested, (std::vector<std::vector<int>>{{1}, {2, 3}}));
}

// When no converter answers to the marker's name, the marker is kept as an ordinary entry and
// nothing fails.
TEST(JSONParser, ATypeMarkerNamingNoConverterLeavesTheDictionary) {
    const auto map = Read(R"({"__type":"Teapot","x":1})").Unbox<JsonDictionary>();
    EXPECT_EQ(map.At("__type").Unbox<std::string>(), "Teapot");
    EXPECT_EQ(map.At("x").Unbox<int>(), 1);
}

TEST(JSONParser, ParseNeedsAType) {
    EXPECT_THROW(JSONParser::Parse("1", nullptr), Core::ArgumentNullException);
    // A missing text gives an empty result, in contrast to a missing type. The cast makes the
    // argument a null C string.
    EXPECT_FALSE(Vaskel::Json::Deserialize(static_cast<const char*>(nullptr), TypeOf<int>()));
}
