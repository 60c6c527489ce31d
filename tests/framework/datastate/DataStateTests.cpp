// The dotted-path tree: nodes, values of the same name, removal, type checks and listeners.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/datastate/DataState.h"

using Modules::General::DataState;

namespace {

// Exercises the in-memory tree in which a dotted path names a chain of nodes and the last part
// names a value. A name may hold a value and a child node side by side, and several tests turn on
// that difference. Values keep their type, and a mismatch throws instead of converting. Listeners
// are bound to one exact path, belong to a named group and receive the old and new values on a
// set.
TEST(DataState, PathsCreateNodesAndValuesLiveOnlyAtTheLastPart) {
    DataState state;
    state.Set("a.b.c", 1);
    // "a.b" exists only as a node on the way to "c", so it reads as the type's default.
    EXPECT_EQ(state.Get<int>("a.b"), 0);
    int value = -1;
    EXPECT_FALSE(state.TryGet("a.b", value));
    // A failed TryGet overwrites the output with the default; the earlier -1 does not survive.
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(state.TryGet("a.b.c", value));
    EXPECT_EQ(value, 1);
}

TEST(DataState, EmptyPartsAreNames) {
    DataState state;
    state.Set("a..b", 1);
    state.Set("", 2);
    // "a..b" splits into "a", an empty name and "b", so it is a different path from "a.b". The
    // empty path is a single empty name.
    EXPECT_EQ(state.Get<int>("a..b"), 1);
    EXPECT_EQ(state.Get<int>("a.b"), 0);
    EXPECT_EQ(state.Get<int>(""), 2);
}

TEST(DataState, RemovingAValueAlsoRemovesTheNodeOfTheSameName) {
    DataState state;
    state.Set("a", 5);
    state.Set("a.x", 7);
    state.Remove("a.x");
    // Removal of a child leaves the parent's own value alone.
    EXPECT_EQ(state.Get<int>("a"), 5);
    state.Set("a.x", 7);
    state.Remove("a");
    int value = 0;
    EXPECT_FALSE(state.TryGet("a", value));
    EXPECT_FALSE(state.TryGet("a.x", value));
}

TEST(DataState, RemovingWithoutAValueKeepsTheNode) {
    DataState state;
    state.Set("a.x", 7);
    // There is no value called "a", only a node, so this call removes nothing, unlike in the test
    // above.
    state.Remove("a");
    EXPECT_EQ(state.Get<int>("a.x"), 7);
}

TEST(DataState, ReadingOrWritingAnotherTypeFailsInvalidCastAndChangesNothing) {
    DataState state;
    state.Set<int>("p", 3);
    float asFloat = 0;
    // An int is not converted to float, and the mismatch throws instead of returning false.
    EXPECT_THROW(state.TryGet("p", asFloat), Core::InvalidCastException);
    int calls = 0;
    state.AddListener("p", [&](const std::any&, const std::any&) { ++calls; });
    EXPECT_THROW(state.Set<float>("p", 1.5f), Core::InvalidCastException);
    EXPECT_EQ(state.Get<int>("p"), 3);
    // The type check comes before the notification, so a rejected write is not announced.
    EXPECT_EQ(calls, 0);
}

TEST(DataState, NullEntryIsNoneForPointersAndFailsForValueTypes) {
    DataState state;
    state.Set<std::shared_ptr<std::string>>("s", nullptr);
    std::shared_ptr<std::string> text = std::make_shared<std::string>("x");
    // A stored null is a present entry: TryGet returns true and replaces the old text pointer with
    // null.
    EXPECT_TRUE(state.TryGet("s", text));
    EXPECT_EQ(text, nullptr);
    // An int has no null form, so the same entry cannot be read as one.
    EXPECT_THROW(state.Get<int>("s"), Core::InvalidCastException);
}

TEST(DataState, ListenersOfTheExactPathHearOldAndNewEvenWhenUnchanged) {
    DataState state;
    std::vector<std::pair<int, int>> heard;
    int parentCalls = 0;
    state.AddListener("a.b", [&](const std::any& o, const std::any& n) {
        heard.emplace_back(std::any_cast<int>(o), std::any_cast<int>(n));
    });
    state.AddListener("a", [&](const std::any&, const std::any&) { ++parentCalls; });
    state.Set("a.b", 4);
    state.Set("a.b", 4);
    // The first set reports 0 as the old value because nothing was stored; the second repeats 4
    // and is still reported.
    EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{0, 4}, {4, 4}}));
    EXPECT_EQ(parentCalls, 0);
}

TEST(DataState, GroupsAndRemovalOfListeners) {
    DataState state;
    std::vector<std::string> heard;
    state.AddListener("x", [&](const std::any&, const std::any&) { heard.push_back("default"); });
    // Listen chooses the group that later AddListener calls join, and Stop drops the listeners of
    // the named group.
    state.Listen("ui");
    state.AddListener("x", [&](const std::any&, const std::any&) { heard.push_back("ui"); });
    state.Stop("ui");
    state.Set("x", 1);
    EXPECT_EQ(heard, std::vector<std::string>{"default"});

    state.Listen("default");
    state.AddListener("x", [&](const std::any&, const std::any&) { heard.push_back("second"); });
    // One call takes off one listener, the earliest on the path, so "second" stays.
    state.RemoveListener("x");
    heard.clear();
    state.Set("x", 2);
    EXPECT_EQ(heard, std::vector<std::string>{"second"});
    state.RemoveListener("nothing");
    EXPECT_EQ(state.ListenerCount(), 1u);
}

TEST(DataState, ListenerChangesDuringANotificationWaitForTheNextOne) {
    DataState state;
    int later = 0;
    state.AddListener("x", [&](const std::any&, const std::any&) {
        // The first set runs only the outer listener, which adds an inner one. The second set runs
        // that inner one once, while the outer adds another that is not called yet, so later ends
        // at 1.
        state.AddListener("x", [&](const std::any&, const std::any&) { ++later; });
    });
    state.Set("x", 1);
    EXPECT_EQ(later, 0);
    state.Set("x", 2);
    EXPECT_EQ(later, 1);
}

}  // namespace
