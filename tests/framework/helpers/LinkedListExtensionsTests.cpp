// Bulk append and emptiness of linked lists, as the scheduler uses them.
#include <gtest/gtest.h>

#include <list>
#include <vector>

#include "framework/helpers/LinkedListExtensions.h"

namespace LinkedListExtensions = Modules::General::LinkedListExtensions;

// Checks that appending a vector or a list keeps the existing items in front and the added ones in
// their own order, and that null and empty lists are both reported as empty.
TEST(LinkedListExtensions, AddRangeAsLastAppendsInRangeOrder) {
    std::list<int> list{1};
    LinkedListExtensions::AddRangeAsLast(list, std::vector<int>{2, 3});
    LinkedListExtensions::AddRangeAsLast(list, std::list<int>{4});
    // An empty range must leave the list unchanged.
    LinkedListExtensions::AddRangeAsLast(list, std::vector<int>{});
    EXPECT_EQ(list, (std::list<int>{1, 2, 3, 4}));
}

TEST(LinkedListExtensions, IsNullOrEmpty) {
    const std::list<int>* none = nullptr;
    EXPECT_TRUE(LinkedListExtensions::IsNullOrEmpty(none));
    EXPECT_TRUE(LinkedListExtensions::IsNullOrEmpty(std::list<int>{}));
    const std::list<int> one{0};
    EXPECT_FALSE(LinkedListExtensions::IsNullOrEmpty(&one));
}
