// Keyed one-time callbacks: deduplication by delegate identity, one call per key, failures, re-entrant changes.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/errors/Exception.h"
#include "core/events/Delegate.h"
#include "framework/helpers/CallbackCache.h"

namespace HelperClasses = Modules::General::HelperClasses;

namespace {

// RecordA and RecordB are plain functions, which can be compared as the same callback but cannot
// capture a fixture. They reach its entries through this pointer, which is set only while a
// fixture exists; calling them outside one would dereference null.
std::vector<std::string>* journal = nullptr;

void RecordA(int value) { journal->push_back("A" + std::to_string(value)); }
void RecordB(int value) { journal->push_back("B" + std::to_string(value)); }

struct Listener {
    std::vector<int> seen;
    void OnDone(int value) { seen.push_back(value); }
};

// Points the journal at its own entries for the length of one test, so every test starts with an
// empty record.
class CallbackCache : public ::testing::Test {
protected:
    CallbackCache() { journal = &entries; }
    ~CallbackCache() override { journal = nullptr; }
    std::vector<std::string> entries;
    HelperClasses::CallbackCache<int> cache;
};

}  // namespace

TEST_F(CallbackCache, CallRunsEachDistinctCallbackOnceInOrder) {
    cache.AddCallback("req", RecordB);
    cache.AddCallback("req", RecordA);
    cache.AddCallback("req", RecordB);  // same function: kept once
    Listener listener;
    // A bound callback is identified by object and member together, so the identical pair added
    // next is dropped. The listener is declared in the test and outlives the call that uses its
    // address.
    cache.AddCallback("req", Core::Bind(&listener, &Listener::OnDone));
    cache.AddCallback("req", Core::Bind(&listener, &Listener::OnDone));  // same member of the same object
    EXPECT_TRUE(cache.DoesCallersExist("req"));
    EXPECT_TRUE(cache.Call("req", 7));
    // B comes first because it was added first; adding it again neither moves it nor runs it
    // twice.
    EXPECT_EQ(entries, (std::vector<std::string>{"B7", "A7"}));
    EXPECT_EQ(listener.seen, (std::vector<int>{7}));
    EXPECT_FALSE(cache.DoesCallersExist("req"));
    EXPECT_FALSE(cache.Call("req", 8));  // called once
    EXPECT_EQ(entries.size(), 2u);
}

// Duplicates are looked for within one key only, and calling one key leaves the list of the other
// untouched.
TEST_F(CallbackCache, TheSameCallbackUnderTwoKeysRunsOncePerKey) {
    cache.AddCallback("one", RecordA);
    cache.AddCallback("two", RecordA);
    EXPECT_TRUE(cache.Call("one", 1));
    EXPECT_TRUE(cache.Call("two", 2));
    EXPECT_EQ(entries, (std::vector<std::string>{"A1", "A2"}));
}

TEST_F(CallbackCache, UnknownKeysAndRemoveAll) {
    EXPECT_FALSE(cache.Call("none", 0));
    EXPECT_FALSE(cache.DoesCallersExist("none"));
    // Removing a key that was never added is allowed and does nothing.
    cache.RemoveAll("none");
    cache.AddCallback("req", RecordA);
    cache.RemoveAll("req");
    EXPECT_FALSE(cache.DoesCallersExist("req"));
    EXPECT_FALSE(cache.Call("req", 1));
    EXPECT_TRUE(entries.empty());
}

TEST_F(CallbackCache, EmptyCallbackIsRejected) {
    EXPECT_THROW(cache.AddCallback("req", nullptr), Core::ArgumentNullException);
    // The refusal must come before the key is created, otherwise an empty list would be left
    // behind under it.
    EXPECT_FALSE(cache.DoesCallersExist("req"));
}

TEST_F(CallbackCache, AThrowingCallbackStopsTheCallAndKeepsTheList) {
    cache.AddCallback("req", RecordA);
    cache.AddCallback("req", [](int) { throw std::runtime_error("boom"); });
    cache.AddCallback("req", RecordB);
    // A runs, the second callback throws, and B is never reached. The exception passes through
    // Call to the caller, and the list is given up only after a call that completes.
    EXPECT_THROW(cache.Call("req", 1), std::runtime_error);
    EXPECT_EQ(entries, (std::vector<std::string>{"A1"}));
    EXPECT_TRUE(cache.DoesCallersExist("req"));
    // A therefore runs a second time, so callbacks that share a key with one that may throw have
    // to tolerate being repeated.
    EXPECT_THROW(cache.Call("req", 2), std::runtime_error);  // the whole list, in its order, is still there
    EXPECT_EQ(entries, (std::vector<std::string>{"A1", "A2"}));
}

TEST_F(CallbackCache, ChangesDuringACallWaitForTheNextCall) {
    // The same function as the second callback of the running list. It can still be added during
    // the call, because duplicates are not looked for in the list that is being run.
    Core::Delegate<void(int)> again = RecordB;
    // Add, remove and add again leave one waiting RecordB. The running list is not affected by
    // RemoveAll, so B1 still follows A1; the second call finds just the waiting callback and adds
    // B2, without running this lambda again.
    cache.AddCallback("req", [&](int value) {
        RecordA(value);
        cache.AddCallback("req", again);  // for the next event
        cache.RemoveAll("req");           // forgets only what was added meanwhile
        cache.AddCallback("req", again);
    });
    cache.AddCallback("req", RecordB);
    EXPECT_TRUE(cache.Call("req", 1));
    EXPECT_EQ(entries, (std::vector<std::string>{"A1", "B1"}));
    EXPECT_TRUE(cache.DoesCallersExist("req"));
    EXPECT_TRUE(cache.Call("req", 2));
    EXPECT_EQ(entries, (std::vector<std::string>{"A1", "B1", "B2"}));
}

TEST_F(CallbackCache, ArgumentsOfClassType) {
    HelperClasses::CallbackCache<std::string> texts;
    std::string received;
    // The callback takes its string by value, so this also covers arguments that are not plain
    // numbers.
    texts.AddCallback("name", [&](std::string value) { received = value; });
    EXPECT_TRUE(texts.Call("name", "latte"));
    EXPECT_EQ(received, "latte");
}
