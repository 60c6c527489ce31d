// EnumAttribute's option lists: given texts, objects' texts, a class's constants and a named source method.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/errors/Exception.h"
#include "core/types/Array.h"
#include "core/types/TypeRegistration.h"
#include "framework/helpers/FieldAttributes.h"

using Core::Object;
using Core::TypeOf;
using Modules::General::EnumAttribute;
using Texts = std::vector<std::string>;

namespace FieldAttributesTestTypes {

// Checks how EnumAttribute builds its list of option texts from given objects, from a class's
// public constants or from a named static method. The types here are registered with the type
// system so that the attribute can find their names, constants and methods at run time. Menu
// supplies the method sources and keeps its items and open flag in statics shared by the tests, so
// a test sets them before it relies on them. Changing them between construction and reading shows
// when the source is consulted.
enum class Roast { Light = 1, Medium = 2, Dark = 4 };

// Registers a ToString of its own.
struct Cup {
    std::string size;
    std::string Describe() const { return "cup " + size; }
};

struct Saucer {};  // no ToString: its text is its type's full name

// The registered names become the option texts; a Roast value without one, such as 3, shows as its
// number.
BREWDOCK_ENUM(Roast, "Tests.FieldAttributes", "Roast") {
    type.Value("Light", Roast::Light).Value("Medium", Roast::Medium).Value("Dark", Roast::Dark);
}
BREWDOCK_CLASS(Cup, "Tests.FieldAttributes", "Cup") { type.Method("ToString", &Cup::Describe); }
BREWDOCK_CLASS(Saucer, "Tests.FieldAttributes", "Saucer") {}

// Option sources, each a public static method; Items() lets a test change what the source returns.
struct Menu {
    // The static outlives each test, so the items left by one test are still there for the next.
    static Texts& Items() {
        static Texts items;
        return items;
    }
    static Texts Drinks() { return Items(); }
    static Object Mixed() {
        Object array = Core::Array::CreateInstance(Core::KnownTypes::Object(), 5);
        // Both handles refer to the same array: it is filled through the typed one and returned
        // through the other.
        auto items = array.As<Core::Array>();
        items->SetValue(Object::Box(std::string("latte")), 0);
        items->SetValue(Object::Box(3), 1);
        // index 2 stays absent
        items->SetValue(Object::Box(Roast::Dark), 3);
        items->SetValue(Object::From(std::make_shared<Cup>(Cup{"tall"})), 4);
        return array;
    }
    static Object Empty() { return Core::Array::CreateInstance(TypeOf<std::string>(), 0); }
    static bool& Open() {
        static bool open = false;
        return open;
    }
    // The day's drinks while open, absent while closed.
    static Object Today() { return Open() ? Core::ToObject(Items()) : Object(); }
    static std::string NotAnArray() { return "latte"; }
    static Texts WithArgument(int) { return {"x"}; }
    Texts Instance() const { return {"x"}; }
};

// NonPublic applies to the entry just before it, here Secret and Hidden. Hidden is bound to the
// same function as Drinks, so visibility is the only difference between them.
BREWDOCK_CLASS(Menu, "Tests.FieldAttributes", "Menu") {
    type.Constant("Espresso", std::string("espresso"))
        .Constant("Shots", 2)
        .Constant("House", Roast::Medium)
        .Constant("Secret", std::string("hidden"))
        .NonPublic()
        .Method("Drinks", &Menu::Drinks)
        .Method("Mixed", &Menu::Mixed)
        .Method("Empty", &Menu::Empty)
        .Method("Today", &Menu::Today)
        .Method("NotAnArray", &Menu::NotAnArray)
        .Method("WithArgument", &Menu::WithArgument)
        .Method("Instance", &Menu::Instance)
        .Method("Hidden", &Menu::Drinks)
        .NonPublic();
}

}  // namespace FieldAttributesTestTypes

namespace {

using namespace FieldAttributesTestTypes;

TEST(EnumAttribute, ObjectArrayGivesEachObjectsText) {
    // Covers the text of each kind of value: booleans are capitalised, a UTF-16 character becomes
    // UTF-8 (two bytes for this one), an absent object gives an empty text, and an object without
    // its own ToString gives its full type name.
    EnumAttribute attribute(std::vector<Object>{
        Object::Box(std::string("mocha")), Object::Box(42), Object::Box(std::int64_t{-7}), Object::Box(0.1),
        Object::Box(2.5f), Object::Box(true), Object::Box(u'\u00e9'), Object(), Object::Box(Roast::Light),
        Object::Box(static_cast<Roast>(3)), Object::From(std::make_shared<Cup>(Cup{"small"})),
        Object::From(std::make_shared<Saucer>())});
    EXPECT_EQ(attribute.ListForEnum(), (Texts{"mocha", "42", "-7", "0.1", "2.5", "True", "\xc3\xa9", "", "Light", "3",
                                              "cup small", "Tests.FieldAttributes.Saucer"}));
    EXPECT_EQ(attribute.ListSourceClass(), nullptr);
    EXPECT_EQ(attribute.ListSourceMethod(), "");
}

TEST(EnumAttribute, EmptyArraysGiveEmptyLists) {
    EXPECT_TRUE(EnumAttribute(std::vector<Object>{}).ListForEnum().empty());
    EXPECT_TRUE(EnumAttribute(Texts{}).ListForEnum().empty());
    EXPECT_TRUE(EnumAttribute().ListForEnum().empty());
}

TEST(EnumAttribute, ClassGivesTheTextsOfItsPublicConstantsInOrder) {
    EnumAttribute attribute(TypeOf<Menu>());
    // Secret is left out because it is not public, and House shows the name of its enum value, not
    // the number 2.
    EXPECT_EQ(attribute.ListForEnum(), (Texts{"espresso", "2", "Medium"}));
    EXPECT_EQ(EnumAttribute(TypeOf<Roast>()).ListForEnum(), (Texts{"Light", "Medium", "Dark"}));
}

TEST(EnumAttribute, MethodSourceGivesTheTextsOfTheReturnedElements) {
    EnumAttribute attribute(TypeOf<Menu>(), "Mixed");
    // The absent element at index 2 keeps its place as an empty text, so five elements give five
    // options.
    EXPECT_EQ(attribute.ListForEnum(), (Texts{"latte", "3", "", "Dark", "cup tall"}));
    EXPECT_EQ(attribute.ListSourceClass(), TypeOf<Menu>());
    EXPECT_EQ(attribute.ListSourceMethod(), "Mixed");
}

TEST(EnumAttribute, MethodSourceIsReadAtOnceAndAgainOnEachRead) {
    Menu::Items() = {"flat white", "cortado"};
    EnumAttribute attribute(TypeOf<Menu>(), "Drinks");
    // The source changes after construction, so a list kept from the constructor would still show
    // the first two drinks.
    Menu::Items() = {"ristretto"};
    EXPECT_EQ(attribute.ListForEnum(), (Texts{"ristretto"}));
    // An empty result is still an array and replaces the list, so "ristretto" does not linger.
    Menu::Items().clear();
    EXPECT_TRUE(attribute.ListForEnum().empty());
}

TEST(EnumAttribute, MethodReturningAnEmptyArrayGivesAnEmptyList) {
    EXPECT_TRUE(EnumAttribute(TypeOf<Menu>(), "Empty").ListForEnum().empty());
}

TEST(EnumAttribute, ResultThatIsNotAnArrayLeavesTheListAsItWas) {
    Menu::Items() = {"americano"};
    Menu::Open() = true;
    EnumAttribute attribute(TypeOf<Menu>(), "Today");
    Menu::Open() = false;
    // Today returns absent by the time of this read, so "americano" can only come from the read
    // made during construction.
    EXPECT_EQ(attribute.ListForEnum(), (Texts{"americano"}));

    EnumAttribute text(TypeOf<Menu>(), "NotAnArray");
    EXPECT_TRUE(text.ListForEnum().empty());
    // The method name is kept even though its result could not be used.
    EXPECT_EQ(text.ListSourceMethod(), "NotAnArray");
}

TEST(EnumAttribute, EmptyMethodNameMeansTheConstants) {
    // An empty name selects the same path as giving the class alone.
    EnumAttribute attribute(TypeOf<Menu>(), "");
    EXPECT_EQ(attribute.ListSourceMethod(), "");
    EXPECT_EQ(attribute.ListForEnum(), (Texts{"espresso", "2", "Medium"}));
}

TEST(EnumAttribute, UnusableMethodNameLeavesTheListEmpty) {
    // Unknown, misspelt (names are case-sensitive), needing an argument, needing an instance, not public: none is
    // called, so the list stays as it was (empty for a new attribute), now and on every read.
    for (const char* method : {"Specials", "drinks", "WithArgument", "Instance", "Hidden"}) {
        EnumAttribute attribute(TypeOf<Menu>(), method);
        EXPECT_TRUE(attribute.ListForEnum().empty()) << method;
        EXPECT_EQ(attribute.ListSourceMethod(), method);
    }
}

TEST(EnumAttribute, NoneClassLeavesTheListUnsetWhateverTheMethod) {
    // Without a class there is nowhere to look up the method, so the name leads to no error.
    EnumAttribute attribute(nullptr, "Specials");
    EXPECT_TRUE(attribute.ListForEnum().empty());
    EXPECT_EQ(attribute.ListSourceClass(), nullptr);
}

TEST(EnumAttribute, TextOfAbsentIsEmpty) { EXPECT_EQ(EnumAttribute::TextOf(Object()), ""); }

}  // namespace
