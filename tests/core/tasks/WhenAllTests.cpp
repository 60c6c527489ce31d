/*
 * Checks how several tasks are combined into one. WhenAll waits until every task has ended, then
 * gives the values in list order, or the collected faults, or a cancellation, with faults taking
 * precedence. WhenAny ends with the first task to end and hands back that task itself. The tests
 * drive the inputs through completion sources, so the order of completion is fixed and differs on
 * purpose from the order in the list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tasks/WhenAll.h"

using Core::Task;
using Core::TaskCompletionSource;
using Core::TaskStatus;

TEST(WhenAll, CompletesWithEveryValueInTaskOrderOnceAllEnded) {
    TaskCompletionSource<int> first, second, third;
    Task<std::vector<int>> all = Core::WhenAll(std::vector<Task<int>>{first.Task(), second.Task(), third.Task()});

    // The tasks end in the order 3, 1, 2, but the values must come out as 1, 2, 3.
    third.SetResult(3);
    first.SetResult(1);
    EXPECT_FALSE(all.IsCompleted());
    second.SetResult(2);
    EXPECT_EQ(all.Result(), (std::vector<int>{1, 2, 3}));
}

TEST(WhenAll, AggregatesEveryFaultInTaskOrderNotCompletionOrder) {
    TaskCompletionSource<void> first, second, third, fourth;
    Task<void> all = Core::WhenAll({first.Task(), second.Task(), third.Task(), fourth.Task()});

    third.SetException(Core::FormatException("third"));
    // The cancellation adds no entry to the aggregate: with two faults and one cancellation there
    // are two inner exceptions.
    second.SetCanceled();
    first.SetException(Core::KeyNotFoundException("first"));
    EXPECT_FALSE(all.IsCompleted());  // still waits for the last one
    fourth.SetResult();

    ASSERT_TRUE(all.IsFaulted());
    try {
        all.Result();
        FAIL() << "expected AggregateException";
    } catch (const Core::AggregateException& error) {
        // ASSERT guards the indexing below, which would read out of range on a shorter list.
        ASSERT_EQ(error.InnerExceptions().size(), 2u);
        EXPECT_EQ(Core::DescribeException(error.InnerExceptions()[0]),
                  "System.Collections.Generic.KeyNotFoundException: first");
        EXPECT_EQ(Core::DescribeException(error.InnerExceptions()[1]), "System.FormatException: third");
    }
}

TEST(WhenAll, IsCancelledWhenOneWasCancelledAndNoneFaulted) {
    Task<void> all = Core::WhenAll({Core::CompletedTask(), Task<void>::FromCanceled(), Core::CompletedTask()});
    EXPECT_EQ(all.Status(), TaskStatus::Canceled);
}

TEST(WhenAll, EmptyListCompletesAtOnce) {
    EXPECT_TRUE(Core::WhenAll(std::vector<Task<void>>{}).IsCompletedSuccessfully());
    // With no tasks to wait for, the typed form succeeds with an empty vector.
    EXPECT_TRUE(Core::WhenAll(std::vector<Task<int>>{}).Result().empty());
}

TEST(WhenAll, NullTaskIsRejectedAtOnce) {
    try {
        // The check is made in the call itself, so the error is thrown to the caller and not
        // stored in the returned task.
        Core::WhenAll({Core::CompletedTask(), Task<void>{}});
        FAIL() << "expected ArgumentException";
    } catch (const Core::ArgumentException& error) {
        EXPECT_EQ(error.Message(), "The tasks argument included a null value.");
        EXPECT_EQ(error.ParamName(), "tasks");
    }
}

TEST(WhenAny, CompletesWithTheFirstTaskToEndWhateverItsOutcome) {
    TaskCompletionSource<int> slow, fast;
    Task<Task<int>> any = Core::WhenAny(std::vector<Task<int>>{slow.Task(), fast.Task()});
    EXPECT_FALSE(any.IsCompleted());

    fast.SetException(Core::FormatException("spilled"));
    // The later success must not replace the winner.
    slow.SetResult(1);
    // WhenAny succeeds even though the winning task faulted. The fault stays in the inner task and
    // is seen only when that one is read.
    ASSERT_TRUE(any.IsCompletedSuccessfully());
    EXPECT_TRUE(any.Result() == fast.Task());
    EXPECT_THROW(Core::WhenAny(std::vector<Task<int>>{}), Core::ArgumentException);
}
