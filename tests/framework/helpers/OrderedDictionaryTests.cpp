/*
 * Checks a dictionary that keeps insertion order, first through its typed interface and then
 * through the runtime type system. The typed tests follow the order of keys and values through
 * replacing, removing and adding again, and compare error texts word for word. The later ones
 * create a dictionary from its type alone and work on it through DictionaryView, which takes boxed
 * keys and values and checks their types at run time. MessageOf serves both halves by turning an
 * expected exception into its message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/errors/Exception.h"
#include "framework/helpers/OrderedDictionary.h"

using Core::Object;
using Core::TypeOf;
using Modules::General::DictionaryView;
using Modules::General::OrderedDictionary;

namespace {

// Runs the action and returns the message of the Error it throws. An exception of another type is
// not caught here and fails the test by itself.
template <class Error, class F>
std::string MessageOf(F&& action) {
    try {
        action();
    } catch (const Error& error) {
        return error.Message();
    }
    // Records the failure without leaving the function, which a fatal assertion could not do here
    // because the function returns a value. The empty string then fails the caller's comparison
    // too.
    ADD_FAILURE() << "no error";
    return {};
}

}  // namespace

TEST(OrderedDictionary, EnumeratesInInsertionOrderAndReplacesInPlace) {
    OrderedDictionary<std::string, int> prices;
    prices.Set("mocha", 4);
    prices.Add("latte", 3);
    prices.Set("americano", 2);
    // Setting a key that exists changes the value where it stands: mocha goes from 4 to 5 and
    // stays first.
    prices.Set("mocha", 5);
    EXPECT_EQ(prices.Keys(), (std::vector<std::string>{"mocha", "latte", "americano"}));
    EXPECT_EQ(prices.Values(), (std::vector<int>{5, 3, 2}));
    EXPECT_TRUE(prices.Remove("latte"));
    // The result tells whether something was removed, so a second removal of the same key answers
    // false.
    EXPECT_FALSE(prices.Remove("latte"));
    // The new entry goes to the end and does not fill the gap that latte left between the other
    // two.
    prices.Set("flat white", 4);
    EXPECT_EQ(prices.Keys(), (std::vector<std::string>{"mocha", "americano", "flat white"}));
    EXPECT_EQ(prices.At("flat white"), 4);
    // Americano was third and is now second, so looking it up shows that keys still lead to the
    // right values after a removal.
    EXPECT_EQ(prices.At("americano"), 2);
    EXPECT_TRUE(prices.ContainsValue(5));
    // The value 3 belonged to latte alone and must have gone with it.
    EXPECT_FALSE(prices.ContainsValue(3));
    int found = 0;
    EXPECT_TRUE(prices.TryGetValue("mocha", found));
    EXPECT_EQ(found, 5);
    EXPECT_FALSE(prices.TryGetValue("tea", found));
    prices.Clear();
    EXPECT_EQ(prices.Count(), 0u);
}

TEST(OrderedDictionary, FailsWithTheRuntimeMessages) {
    OrderedDictionary<std::string, int> prices{{"mocha", 4}};
    EXPECT_EQ(MessageOf<Core::KeyNotFoundException>([&] { prices.At("tea"); }),
              "The given key 'tea' was not present in the dictionary.");
    EXPECT_EQ(MessageOf<Core::ArgumentException>([&] { prices.Add("mocha", 1); }),
              "An item with the same key has already been added. Key: mocha");
    // With a number as key, the message shows its text form in the same quotes.
    OrderedDictionary<int, int> byNumber;
    EXPECT_EQ(MessageOf<Core::KeyNotFoundException>([&] { byNumber.At(42); }),
              "The given key '42' was not present in the dictionary.");
}

TEST(OrderedDictionary, IsTheRuntimeDictionaryType) {
    const auto* type = TypeOf<OrderedDictionary<std::string, int>>();
    EXPECT_EQ(type->ToString(), "System.Collections.Generic.Dictionary`2[System.String,System.Int32]");
    // The closed type leads back to the runtime's own open Dictionary type, so code that looks for
    // dictionaries by definition recognises this one.
    EXPECT_EQ(type->GetGenericTypeDefinition(), Core::KnownTypes::DictionaryOfT());
    EXPECT_TRUE(Core::KnownTypes::NonGenericIDictionary()->IsAssignableFrom(type));
    // Building the type from its definition and arguments must give the very same type object,
    // because types are compared by address here.
    EXPECT_EQ(Core::KnownTypes::DictionaryOfT()->MakeGenericType({TypeOf<std::string>(), TypeOf<int>()}), type);
    // Only the type is used here, as code would do that learns at run time what to create.
    const Object made = type->CreateInstance();
    EXPECT_TRUE(DictionaryView::IsDictionary(made));
    EXPECT_FALSE(DictionaryView::IsDictionary(Object::Box(1)));
}

TEST(DictionaryView, ChecksKeysAndValuesAsTheRuntimeDoes) {
    const Object made = TypeOf<OrderedDictionary<std::string, int>>()->CreateInstance();
    const DictionaryView view(made);
    view.Set(Object::Box(std::string("a")), Object::Box(1));
    view.Set(Object::Box(std::string("b")), Object::Box(2));
    // A repeated key replaces through the view as well: the count stays 2, and "a" keeps the first
    // place with the value 3.
    view.Set(Object::Box(std::string("a")), Object::Box(3));
    EXPECT_EQ(view.Count(), 2u);
    const auto entries = view.Entries();
    EXPECT_EQ(entries[0].first.Unbox<std::string>(), "a");
    EXPECT_EQ(entries[0].second.Unbox<int>(), 3);
    Object value;
    EXPECT_TRUE(view.TryGetValue(Object::Box(std::string("b")), value));
    EXPECT_EQ(value.Unbox<int>(), 2);
    EXPECT_FALSE(view.TryGetValue(Object::Box(5), value));  // a key of another type is simply absent
    // Looking up a key of the wrong type is harmless, but storing under one is refused.
    EXPECT_EQ(MessageOf<Core::ArgumentException>([&] { view.Set(Object::Box(5), Object::Box(1)); }),
              "The value \"5\" is not of type \"System.String\" and cannot be used in this generic collection.");
    // Here the key fits and the value does not; a bool is not converted to an int.
    EXPECT_EQ(MessageOf<Core::ArgumentException>([&] { view.Set(Object::Box(std::string("c")), Object::Box(true)); }),
              "The value \"True\" is not of type \"System.Int32\" and cannot be used in this generic collection.");
    // An empty object as the value is refused because an int cannot be null, and an empty key is
    // refused below.
    EXPECT_THROW(view.Set(Object::Box(std::string("c")), Object()), Core::ArgumentNullException);
    EXPECT_THROW(view.Set(Object(), Object::Box(1)), Core::ArgumentNullException);
    EXPECT_TRUE(view.Remove(Object::Box(std::string("a"))));
    using Prices = OrderedDictionary<std::string, int>;
    // The view changed the boxed dictionary itself, not a copy. "c" is missing, so the refused
    // calls above left nothing behind.
    EXPECT_EQ(made.Unbox<Prices>().Keys(), (std::vector<std::string>{"b"}));
    EXPECT_THROW(DictionaryView(Object::Box(1)), Core::InvalidCastException);
}
