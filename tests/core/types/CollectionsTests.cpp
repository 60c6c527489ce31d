/*
 * Checks that typed views and the untyped ListView read and change the elements of a runtime-made
 * array or a boxed std::vector in place. The small plugin classes are registered with the type
 * system; the tests then build arrays from an element descriptor, wrap them in Object and hand
 * them to a view or to a constructor found at run time. ListView writes are verified by reading
 * the source object again, and refusals by exception type or exact message.
 */
#include <gtest/gtest.h>

#include "core/types/Collections.h"

namespace CollectionsTestsLib {

class IPlugin {
public:
    virtual ~IPlugin() = default;
    virtual std::string Id() const = 0;
};
class NamedPlugin : public IPlugin {
public:
    explicit NamedPlugin(std::string id) : id(std::move(id)) {}
    std::string Id() const override { return id; }

private:
    std::string id;
};
// A service that wants every plugin, as the container will hand them over.
class PluginHost {
public:
    explicit PluginHost(Core::IReadOnlyList<std::shared_ptr<IPlugin>> plugins) : plugins(std::move(plugins)) {}
    // Public so that a test can see what the constructor received; it converts to false when the
    // argument was absent.
    Core::IReadOnlyList<std::shared_ptr<IPlugin>> plugins;
};

BREWDOCK_INTERFACE(IPlugin, "Lib", "IPlugin") {}
// Casts work from descriptors, so the interface has to be declared here as well as in the C++ base
// list.
BREWDOCK_CLASS(NamedPlugin, "Lib", "NamedPlugin") { type.Implements<IPlugin>(); }
BREWDOCK_CLASS(PluginHost, "Lib", "PluginHost") { type.Constructor<Core::IReadOnlyList<std::shared_ptr<IPlugin>>>(); }

}  // namespace CollectionsTestsLib

using namespace CollectionsTestsLib;
using Core::Object;
using Core::TypeOf;

namespace {

Object PluginArray(std::initializer_list<const char*> ids) {
    // The length is fixed here and the slots are filled by index: two ids give length 2 and slots
    // 0 and 1, while an empty list gives length 0 and the loop is skipped.
    Object made = Core::Array::CreateInstance(TypeOf<IPlugin>(), ids.size());
    std::size_t index = 0;
    for (const char* id : ids)
        made.As<Core::Array>()->SetValue(Object::From(std::make_shared<NamedPlugin>(id)), index++);
    return made;
}

}  // namespace

TEST(Collections, ViewsHaveTheStandardInterfaceDescriptors) {
    const auto* list = TypeOf<Core::IReadOnlyList<std::shared_ptr<IPlugin>>>();
    // Compares descriptors by pointer, so the view class and the closed generic type must share
    // one descriptor, not just a name.
    EXPECT_EQ(list, Core::KnownTypes::IReadOnlyListOfT()->MakeGenericType({TypeOf<IPlugin>()}));
    EXPECT_EQ(list->GetGenericTypeDefinition(), Core::KnownTypes::IReadOnlyListOfT());
    EXPECT_EQ(list->ToString(), "System.Collections.Generic.IReadOnlyList`1[Lib.IPlugin]");
    EXPECT_TRUE(list->IsInterface());
    EXPECT_EQ(TypeOf<Core::IEnumerable<int>>()->ToString(), "System.Collections.Generic.IEnumerable`1[System.Int32]");
    EXPECT_EQ(TypeOf<Core::IReadOnlyCollection<int>>()->GetGenericTypeDefinition(),
              Core::KnownTypes::IReadOnlyCollectionOfT());
}

TEST(Collections, ReadOnlyListReadsARuntimeArrayOfServices) {
    Core::IReadOnlyList<std::shared_ptr<IPlugin>> plugins(PluginArray({"ads", "analytics"}));
    ASSERT_TRUE(plugins);
    ASSERT_EQ(plugins.Count(), 2u);
    EXPECT_EQ(plugins[1]->Id(), "analytics");
    std::vector<std::string> ids;
    for (const auto& plugin : plugins) ids.push_back(plugin->Id());
    EXPECT_EQ(ids, (std::vector<std::string>{"ads", "analytics"}));
    // With a count of 2 the valid indexes are 0 and 1, so 2 is the first one past the end.
    EXPECT_THROW(plugins[2], Core::IndexOutOfRangeException);

    // AsObject gives back something another kind of view can be built on, with the same two
    // elements.
    Core::IEnumerable<std::shared_ptr<IPlugin>> asEnumerable(plugins.AsObject());
    EXPECT_EQ(asEnumerable.Count(), 2u);
}

TEST(Collections, ConstructorParameterReceivesTheArray) {
    const auto& constructor = TypeOf<PluginHost>()->GetConstructors().at(0);
    EXPECT_EQ(constructor.GetParameterTypes()[0], TypeOf<Core::IReadOnlyList<std::shared_ptr<IPlugin>>>());
    Object arguments[] = {PluginArray({"one"})};
    auto host = constructor.Invoke(arguments).As<PluginHost>();
    ASSERT_EQ(host->plugins.Count(), 1u);
    EXPECT_EQ(host->plugins[0]->Id(), "one");

    // An absent argument is accepted and arrives as an empty view instead of raising an error.
    Object absent[] = {Object()};
    EXPECT_FALSE(constructor.Invoke(absent).As<PluginHost>()->plugins);
}

TEST(Collections, ViewRefusesAnObjectOfAnotherType) {
    Object ints = Core::Array::CreateInstance(TypeOf<int>(), 1);
    try {
        Core::IReadOnlyList<std::shared_ptr<IPlugin>> plugins(ints);
        FAIL();
    } catch (const Core::InvalidCastException& error) {
        EXPECT_EQ(error.Message(),
                  "Unable to cast object of type 'System.Int32[]' to type "
                  "'System.Collections.Generic.IReadOnlyList`1[Lib.IPlugin]'.");
    }
    // A view built over nothing is false and counts 0 elements; it does not throw.
    EXPECT_FALSE(Core::IReadOnlyList<int>());
    EXPECT_EQ(Core::IReadOnlyList<int>().Count(), 0u);
}

TEST(Collections, StdVectorIsAListThatViewsAndGrows) {
    Object boxed = Object::Box(std::vector<int>{3, 4});
    EXPECT_EQ(boxed.GetType()->ToString(), "System.Collections.Generic.List`1[System.Int32]");
    Core::IReadOnlyCollection<int> view(boxed);
    EXPECT_EQ(view[1], 4);

    Core::ListView list(boxed);
    list.Add(Object::Box(5));
    list.Set(0, Object::Box(1));
    // The box started as {3, 4}; Add made it {3, 4, 5} and Set made it {1, 4, 5}. Reading the box
    // itself proves the view did not work on a copy.
    EXPECT_EQ(boxed.As<std::vector<int>>()->size(), 3u);
    EXPECT_EQ(boxed.As<std::vector<int>>()->front(), 1);
    EXPECT_THROW(list.Add(Object::Box("six")), Core::InvalidCastException);

    Object created = TypeOf<std::vector<std::string>>()->CreateInstance();
    // The ListView is a temporary, yet the added element stays because it went into the vector
    // held by created.
    Core::ListView(created).Add(Object::Box("x"));
    EXPECT_EQ(created.As<std::vector<std::string>>()->at(0), "x");
}

TEST(Collections, ArraysAreFixedSize) {
    Core::ListView list(Core::Array::CreateInstance(TypeOf<int>(), 1));
    try {
        // The value has the right element type, so the refusal can only come from the array's
        // fixed length.
        list.Add(Object::Box(1));
        FAIL();
    } catch (const Core::NotSupportedException& error) {
        EXPECT_EQ(error.Message(), "Collection was of a fixed size.");
    }
    // A fixed size does not stop an array from counting as a list; only Add is refused.
    EXPECT_TRUE(Core::ListView::IsList(list.Source()));
    EXPECT_FALSE(Core::ListView::IsList(Object::Box(1)));
    EXPECT_THROW(Core::ListView(Object::Box(1)), Core::InvalidCastException);
}
