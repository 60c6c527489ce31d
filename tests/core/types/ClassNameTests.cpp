// ClassName and FindType: names come from descriptors, whatever ran before; only unregistered types are spelled.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/types/ClassName.h"

namespace ClassNameTestsLib {

class IStore {
public:
    virtual ~IStore() = default;
};
// Its design name differs from its C++ name, so a name that matches came from the descriptor.
class StoreImplementation final : public IStore {};
struct Outer {
    struct Inner {};
};
// Named in no TypeOf<> anywhere: known only through its registration.
class Untouched final : public IStore {};
enum class Mood { None = 0, Calm = 1 };

BREWDOCK_INTERFACE(IStore, "Lib.Storage", "IStore") {}
BREWDOCK_CLASS(StoreImplementation, "Lib.Storage", "FileStore") { type.Implements<IStore>(); }
BREWDOCK_CLASS(Outer, "Lib", "Outer") {}
// NestedIn takes the place of the namespace, so the full name is built from the outer type and a
// plus sign: Lib.Outer+Inner.
BREWDOCK_STRUCT(Outer::Inner, Core::NestedIn<Outer>(), "Inner") {}
BREWDOCK_CLASS(Untouched, "Lib.Storage", "UntouchedStore") { type.Implements<IStore>(); }
BREWDOCK_ENUM(Mood, "Lib", "Mood") {}

// Never registered.
template <class T>
struct Holder {};
class Plain {};

}  // namespace ClassNameTestsLib

using namespace ClassNameTestsLib;

TEST(ClassName, ComesFromTheDescriptor) {
    struct Case {
        // A type_index can be copied into the table, which a type_info can't.
        std::type_index type;
        std::string simple;
        std::string full;
    };
    // The simple name of a generic type keeps the count mark, as in List`1, but omits the
    // arguments; the full name adds them in brackets.
    const Case cases[] = {
        {typeid(StoreImplementation), "FileStore", "Lib.Storage.FileStore"},
        {typeid(Outer::Inner), "Inner", "Lib.Outer+Inner"},
        {typeid(Mood), "Mood", "Lib.Mood"},
        {typeid(int), "Int32", "System.Int32"},
        {typeid(std::string), "String", "System.String"},
        {typeid(std::vector<int>), "List`1", "System.Collections.Generic.List`1[System.Int32]"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Core::ClassName(c.type), c.simple);
        EXPECT_EQ(Core::ClassName(c.type, true), c.full);
    }
}

TEST(ClassName, OfAnObjectIsItsOwnClass) {
    StoreImplementation store;
    const IStore& seen = store;
    // Because IStore has a virtual destructor, typeid on the reference yields the class of the
    // object, not IStore.
    EXPECT_EQ(Core::ClassName(typeid(seen)), "FileStore");
    EXPECT_EQ(Core::FindType(typeid(seen)), Core::TypeOf<StoreImplementation>());
}

TEST(ClassName, TypedFormNamesTheRegisteredType) {
    EXPECT_EQ(Core::ClassName<StoreImplementation>(), "FileStore");
    EXPECT_EQ(Core::ClassName<Outer::Inner>(true), "Lib.Outer+Inner");
}

TEST(ClassName, UnregisteredTypeIsSpelledWithoutTemplateArguments) {
    // The lookup returns null for an unregistered type, while ClassName still has to produce a
    // name from the C++ type.
    EXPECT_EQ(Core::FindType(typeid(Plain)), nullptr);
    EXPECT_EQ(Core::ClassName(typeid(Plain)), "Plain");
    // The full spelling joins namespace and class with a point, as registered names do.
    EXPECT_EQ(Core::ClassName(typeid(Plain), true), "ClassNameTestsLib.Plain");
    // Arguments are dropped before the name is cut to its last part; otherwise the nested
    // std::vector<int> could get in the way.
    EXPECT_EQ(Core::ClassName(typeid(Holder<std::vector<int>>)), "Holder");
    EXPECT_EQ(Core::ClassName(typeid(Holder<int>), true), "ClassNameTestsLib.Holder");
}

// A new process (re-executed, not forked): nothing has made a descriptor yet.
TEST(ClassName, IsTheSameBeforeAnyDescriptorWasMade) {
    // In this style the child process starts the test program anew and runs only this test, so
    // descriptors made by earlier tests don't exist there.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child reports its result through its exit code: 0 if both the registered and the
    // built-in name were right, otherwise 1.
    EXPECT_EXIT(
        {
            Untouched store;
            const IStore& seen = store;
            const bool registered = Core::ClassName(typeid(seen), true) == "Lib.Storage.UntouchedStore";
            const bool builtIn = Core::ClassName(typeid(double)) == "Double";
            std::exit(registered && builtIn ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}
