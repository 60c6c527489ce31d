// Set helpers: adds that ignore present items and the linear walk to an index.
#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <vector>

#include "framework/helpers/HashSetExtensions.h"

namespace HashSetExtensions = Modules::General::HashSetExtensions;

// Exercises set helpers that add single items or ranges without disturbing what is present, test
// for null or empty, and fetch an item by its position in iteration order.
TEST(HashSetExtensions, AddsLeavePresentItemsAlone) {
    std::unordered_set<int> set{1};
    HashSetExtensions::AddIfNotContains(set, 1);
    HashSetExtensions::AddIfNotContains(set, 2);
    HashSetExtensions::AddRange(set, std::vector<int>{2, 3});
    // 3 is already in the set and the second 4 repeats the first; both are ignored.
    HashSetExtensions::AddRangeIfNotContains(set, std::vector<int>{3, 4, 4});
    EXPECT_EQ(set, (std::unordered_set<int>{1, 2, 3, 4}));
}

TEST(HashSetExtensions, IsNullOrEmpty) {
    const std::unordered_set<int>* none = nullptr;
    EXPECT_TRUE(HashSetExtensions::IsNullOrEmpty(none));
    EXPECT_TRUE(HashSetExtensions::IsNullOrEmpty(std::unordered_set<int>{}));
    EXPECT_FALSE(HashSetExtensions::IsNullOrEmpty(std::unordered_set<int>{0}));
}

TEST(HashSetExtensions, ItemAtIndexLinearFollowsTheEnumerationOrder) {
    const std::unordered_set<std::string> set{"a", "b", "c"};
    // The order of an unordered set is unspecified but stable while the set is unchanged, so the
    // expected order is taken from the set itself.
    const std::vector<std::string> order(set.begin(), set.end());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(HashSetExtensions::ItemAtIndexLinear(set, i), order[i]);
    // An index outside 0 to 2 gives a default item, here an empty string, and so does a null set
    // below.
    for (int index : {-1, 3, 100}) EXPECT_EQ(HashSetExtensions::ItemAtIndexLinear(set, index), "") << index;
    const std::unordered_set<std::string>* none = nullptr;
    EXPECT_EQ(HashSetExtensions::ItemAtIndexLinear(none, 0), "");
}
