/*
 * Exercises a dictionary that is stored as two parallel lists, one of keys and one of values.
 * OnAfterDeserialize rebuilds the entries from the lists, and from then on reads and changes work
 * on the entries alone. The lists remain the stored state, so a later load discards what was
 * changed at run time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/errors/Exception.h"
#include "framework/helpers/SerializableDictionary.h"

using Modules::General::SerializableDictionary;

namespace {

// Imitates a load: the lists are filled first, because OnAfterDeserialize builds the entries from
// what they hold at that moment.
SerializableDictionary<std::string, int> Loaded(std::vector<std::string> keys, std::vector<int> values) {
    SerializableDictionary<std::string, int> loaded;
    loaded.keysList = std::move(keys);
    loaded.valuesList = std::move(values);
    loaded.OnAfterDeserialize();
    return loaded;
}

}  // namespace

TEST(SerializableDictionary, LoadingPairsTheListsAndALaterDuplicateWins) {
    // The key a occurs at positions 0 and 2, so its value 1 is replaced by 3 and two entries
    // remain from three pairs.
    const auto loaded = Loaded({"a", "b", "a"}, {1, 2, 3});
    EXPECT_EQ(loaded.Count(), 2u);
    EXPECT_EQ(loaded["a"], 3);
    EXPECT_EQ(loaded["b"], 2);
    EXPECT_EQ(loaded.Keys(), (std::vector<std::string>{"a", "b"}));
}

TEST(SerializableDictionary, UnpairedKeysAndValuesAreLeftOut) {
    // Pairing stops at the shorter list: b has no value and is dropped, and in the second case the
    // values 2 and 3 have no key.
    const auto moreKeys = Loaded({"a", "b"}, {1});
    EXPECT_EQ(moreKeys.Count(), 1u);
    EXPECT_EQ(moreKeys["a"], 1);
    EXPECT_FALSE(moreKeys.ContainsKey("b"));
    const auto moreValues = Loaded({"a"}, {1, 2, 3});
    EXPECT_EQ(moreValues.Values(), (std::vector<int>{1}));
}

TEST(SerializableDictionary, RunTimeChangesDoNotTouchTheStoredLists) {
    auto loaded = Loaded({"a"}, {1});
    loaded.Add("b", 2);
    loaded.Set("a", 5);
    // Saving does not copy the entries back, so the lists still hold only a = 1 although the live
    // entries are a = 5 and b = 2.
    loaded.OnBeforeSerialize();
    EXPECT_EQ(loaded.keysList, (std::vector<std::string>{"a"}));
    EXPECT_EQ(loaded.valuesList, (std::vector<int>{1}));
    // A later load goes back to what the lists hold.
    loaded.OnAfterDeserialize();
    EXPECT_EQ(loaded["a"], 1);
    EXPECT_FALSE(loaded.ContainsKey("b"));
}

TEST(SerializableDictionary, ActsAsADictionary) {
    SerializableDictionary<std::string, int> tips;
    // The fallback is returned without being stored; otherwise the Add that follows would throw
    // for a duplicate key.
    EXPECT_EQ(tips.Get("ann", 7), 7);
    tips.Add("ann", 2);
    EXPECT_EQ(tips.Get("ann", 7), 2);
    EXPECT_THROW(tips.Add("ann", 3), Core::ArgumentException);
    // Indexing a missing key throws, where Get returns its fallback. Set, used below for the same
    // key, adds it without complaint.
    EXPECT_THROW(tips["bob"], Core::KeyNotFoundException);
    int found = 0;
    EXPECT_TRUE(tips.TryGetValue("ann", found));
    EXPECT_EQ(found, 2);
    EXPECT_TRUE(tips.ContainsValue(2));
    tips.Set("bob", 4);
    std::vector<std::string> order;
    for (const auto& [name, amount] : tips) order.push_back(name + "=" + std::to_string(amount));
    EXPECT_EQ(order, (std::vector<std::string>{"ann=2", "bob=4"}));
    EXPECT_TRUE(tips.Remove("ann"));
    tips.Clear();
    EXPECT_EQ(tips.Count(), 0u);
}
