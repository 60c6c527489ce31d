// Null-tolerant first / last and the queue operations the initialisation queue and asset queue rely on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/errors/Exception.h"
#include "framework/helpers/ListExtensions.h"

namespace ListExtensions = Modules::General::ListExtensions;

// Covers a vector used as a queue and read at its ends. First and Last tolerate null and empty
// lists by returning a default value, whereas Dequeue and Peek throw on an empty list.
TEST(ListExtensions, FirstAndLastOfAbsentOrEmptyAreDefault) {
    const std::vector<int>* none = nullptr;
    const std::vector<int> empty;
    const std::vector<int> items{4, 5, 6};
    EXPECT_EQ(ListExtensions::First(none), 0);
    EXPECT_EQ(ListExtensions::Last(none), 0);
    EXPECT_EQ(ListExtensions::First(empty), 0);
    EXPECT_EQ(ListExtensions::Last(empty), 0);
    EXPECT_EQ(ListExtensions::First(items), 4);
    // The helpers accept a pointer as well as a reference.
    EXPECT_EQ(ListExtensions::Last(&items), 6);
}

TEST(ListExtensions, IsNullOrEmpty) {
    const std::vector<std::string>* none = nullptr;
    EXPECT_TRUE(ListExtensions::IsNullOrEmpty(none));
    EXPECT_TRUE(ListExtensions::IsNullOrEmpty(std::vector<std::string>{}));
    // One empty string still makes the list non-empty.
    EXPECT_FALSE(ListExtensions::IsNullOrEmpty(std::vector<std::string>{""}));
}

TEST(ListExtensions, EnqueueAndDequeueAreFirstInFirstOut) {
    std::vector<std::string> queue;
    ListExtensions::Enqueue(queue, "a");
    ListExtensions::Enqueue(queue, std::string("b"));
    EXPECT_EQ(ListExtensions::Peek(queue), "a");
    // Peek leaves its item in place, so both are still queued.
    EXPECT_EQ(queue.size(), 2u);
    EXPECT_EQ(ListExtensions::Dequeue(queue), "a");
    EXPECT_EQ(ListExtensions::Dequeue(queue), "b");
    EXPECT_TRUE(queue.empty());
}

TEST(ListExtensions, DequeueAndPeekOfAnEmptyListFail) {
    std::vector<int> empty;
    // The unary plus turns each lambda into a plain function pointer, giving both the same type so
    // that one braced list can hold them.
    for (auto operation : {+[](std::vector<int>& list) { ListExtensions::Dequeue(list); },
                           +[](std::vector<int>& list) { ListExtensions::Peek(list); }}) {
        try {
            operation(empty);
            ADD_FAILURE() << "expected ArgumentOutOfRangeException";
        } catch (const Core::ArgumentOutOfRangeException& error) {
            EXPECT_EQ(error.ParamName(), "index");
            EXPECT_EQ(error.Message(),
                      "Index was out of range. Must be non-negative and less than the size of the collection.");
        }
        // A failed call must leave the list as it was.
        EXPECT_TRUE(empty.empty());
    }
}
