/*
 * Checks a record that keeps a value of any type as JSON text plus a type name. SetValue and
 * OnBeforeSerialize write the two texts from the live value, and OnAfterDeserialize rebuilds the
 * value from them. A stored type name is honoured only if SerializedTypeRegistry knows it, and
 * text that cannot be turned into a value is kept unchanged. The registry is shared by the tests,
 * so those that allow a type reset it when they finish.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/helpers/PlatformTypes.h"
#include "framework/helpers/Serialization/JSONSerializedValue.h"
#include "framework/helpers/Serialization/SerializedTypeRegistry.h"

namespace JsonSerializedValueTestsLib {

// A class the registry does not know by default, used to test the allow list. Its default of 18
// beans differs from the stored 20, which shows that the loaded number really came from the text.
class Recipe {
public:
    int beans = 18;
    std::string name;
};
// The two strings form the stored type name Cafe.Recipe, and the field names become the JSON keys.
BREWDOCK_CLASS(Recipe, "Cafe", "Recipe") {
    type.Constructor<>().Field("beans", &Recipe::beans).Field("name", &Recipe::name);
}

}  // namespace JsonSerializedValueTestsLib

using Core::Object;
using JsonSerializedValueTestsLib::Recipe;
using Modules::General::Serialization::JSONSerializedValue;
using Modules::General::Serialization::SerializedTypeRegistry;

namespace {

// Imitates a load: both texts are set first, since OnAfterDeserialize reads them to build the
// value.
JSONSerializedValue Stored(std::string json, std::string type) {
    JSONSerializedValue record;
    record.json = std::move(json);
    record.type = std::move(type);
    record.OnAfterDeserialize();
    return record;
}

}  // namespace

TEST(JSONSerializedValue, KeepsTheJsonTextAndTypeNameOfItsValue) {
    JSONSerializedValue record;
    record.SetValue(Object::Box(5));
    EXPECT_EQ(record.json, "5");
    EXPECT_EQ(record.type, "System.Int32");
    EXPECT_EQ(record.Value().Unbox<int>(), 5);
    record.SetValue(Object::Box(Engine::Vector2(1.0f, 0.5f)));
    EXPECT_EQ(record.json, R"({"x":1,"y":0.5})");
    EXPECT_EQ(record.type, "Engine.Vector2");
    // An empty object clears both texts, so no type name is left behind without a value.
    record.SetValue(Object());
    EXPECT_EQ(record.json, "");
    EXPECT_EQ(record.type, "");
}

TEST(JSONSerializedValue, ReloadRebuildsTheValueWithTheStoredType) {
    // The same text 7 becomes an int or a float depending only on the stored type name.
    const auto number = Stored("7", "System.Int32");
    EXPECT_EQ(number.Value().Unbox<int>(), 7);
    const auto single = Stored("7", "System.Single");
    EXPECT_EQ(single.Value().Unbox<float>(), 7.0f);
    EXPECT_EQ(single.type, "System.Single");
    // Without a type name the value takes the general form for its JSON, here a dictionary from
    // string to object, and that type's name is filled in on the record.
    const auto untyped = Stored(R"({"a":[1]})", "");
    EXPECT_EQ(untyped.type, "System.Collections.Generic.Dictionary`2[System.String,System.Object]");
    // Empty text means no value, even when a type name is present.
    EXPECT_FALSE(Stored("", "System.Int32").Value());
}

TEST(JSONSerializedValue, AnUntypedValueLoadsAgainAfterItWasSaved) {
    // Loads an untyped object and an untyped array, saves them, and loads the result under the
    // type name that was recorded. That second load works only if the registry accepts the names
    // the record itself writes.
    for (const char* text : {R"({"a":[1]})", R"([1,"two",{"b":null}])"}) {
        auto loaded = Stored(text, "");
        ASSERT_TRUE(loaded.Value()) << text;
        loaded.OnBeforeSerialize();
        const auto reloaded = Stored(loaded.json, loaded.type);
        ASSERT_TRUE(reloaded.Value()) << loaded.type;
        EXPECT_EQ(reloaded.json, loaded.json);
    }
}

TEST(JSONSerializedValue, OnlyAllowedTypesAreMadeFromAStoredName) {
    // Clears types allowed by other tests, so that Cafe.Recipe is certain to be refused at first.
    SerializedTypeRegistry::ResetForTests();
    // Recipe is registered for reflection, but that alone is not enough: until Allow is called, a
    // stored name does not create it.
    const auto refused = Stored(R"({"beans":20})", "Cafe.Recipe");
    EXPECT_FALSE(refused.Value());
    EXPECT_EQ(refused.json, R"({"beans":20})");  // the stored text is kept, not lost
    EXPECT_EQ(refused.type, "Cafe.Recipe");
    EXPECT_FALSE(Stored("1", "Cafe.NoSuchType").Value());

    SerializedTypeRegistry::Allow<Recipe>();
    const auto allowed = Stored(R"({"beans":20,"name":"house"})", "Cafe.Recipe");
    ASSERT_TRUE(allowed.Value());
    EXPECT_EQ(allowed.Value().Cast<Recipe>()->beans, 20);
    EXPECT_EQ(allowed.json, R"({"beans":20,"name":"house"})");
    SerializedTypeRegistry::ResetForTests();
    // The reset removes Recipe but leaves the built-in types, so System.String is still found.
    EXPECT_EQ(SerializedTypeRegistry::Find("Cafe.Recipe"), nullptr);
    EXPECT_EQ(SerializedTypeRegistry::Find("System.String"), Core::KnownTypes::String());
}

TEST(JSONSerializedValue, UnreadableTextLeavesNoValueAndKeepsTheText) {
    // The array is cut off, so reading fails, although the type itself would accept any content.
    const auto broken = Stored("[1,", "System.Object");
    EXPECT_FALSE(broken.Value());
    EXPECT_EQ(broken.json, "[1,");
    EXPECT_EQ(broken.type, "System.Object");
    // Text the reader takes for none, rather than refusing it, keeps the stored texts too.
    const auto misspelt = Stored("truj", "System.Boolean");
    EXPECT_FALSE(misspelt.Value());
    EXPECT_EQ(misspelt.json, "truj");
    EXPECT_EQ(misspelt.type, "System.Boolean");
}

TEST(JSONSerializedValue, BeforeSaveRefreshesTheTextFromTheLiveValue) {
    SerializedTypeRegistry::Allow<Recipe>();
    auto recipe = std::make_shared<Recipe>();
    JSONSerializedValue record;
    record.SetValue(Object::From(recipe));
    EXPECT_EQ(record.json, R"({"beans":18,"name":""})");
    // The record shares this object with the test, so its value changes at once, but the text
    // still says 18 until OnBeforeSerialize writes it anew.
    recipe->beans = 21;
    record.OnBeforeSerialize();
    EXPECT_EQ(record.json, R"({"beans":21,"name":""})");
    EXPECT_EQ(record.type, "Cafe.Recipe");
    // This record has text but no live value, the same state as after a refused load. Saving must
    // leave the text alone, or data that could not be read would be wiped.
    JSONSerializedValue empty;
    empty.json = "5";
    empty.OnBeforeSerialize();
    EXPECT_EQ(empty.json, "5");
    SerializedTypeRegistry::ResetForTests();
}
