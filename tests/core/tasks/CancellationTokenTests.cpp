/*
 * Covers cancellation from the request to its effects: callbacks, exceptions, linked sources and
 * delayed cancellation. A source hands out tokens, callbacks are registered through a token, and
 * Cancel() runs them on the calling thread before it returns. Disposal breaks the ties between a
 * source and its parents or timer without cancelling its tokens. The delay tests run on a manual
 * clock, so a source is cancelled there only after the time was advanced and the main thread
 * pumped.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "core/tasks/CancellationToken.h"
#include "tests/core/tasks/MainThreadFixture.h"

using Core::CancellationToken;
using Core::CancellationTokenSource;

TEST(CancellationToken, NoneIsNeverCancelled) {
    CancellationToken none = CancellationToken::None;
    bool called = false;
    auto registration = none.Register([&] { called = true; });

    EXPECT_FALSE(none.CanBeCanceled());
    EXPECT_FALSE(none.IsCancellationRequested());
    EXPECT_NO_THROW(none.ThrowIfCancellationRequested());
    // The empty token keeps no callback, so there is nothing to remove and the result is false.
    EXPECT_FALSE(registration.Dispose());
    EXPECT_FALSE(called);
    EXPECT_TRUE(CancellationToken() == CancellationToken::None);
}

TEST(CancellationToken, CancelRunsCallbacksOnceNewestFirst) {
    CancellationTokenSource source;
    CancellationToken token = source.Token();
    std::vector<int> order;
    // The returned registration is dropped at once, yet the callback still runs later: letting a
    // registration go does not unregister it, only Dispose() does.
    token.Register([&] { order.push_back(1); });
    token.Register([&] { order.push_back(2); });
    token.Register([&] { order.push_back(3); });

    source.Cancel();
    // A repeated Cancel() is harmless and must not run the callbacks again, or the order would
    // hold six entries.
    source.Cancel();

    EXPECT_EQ(order, (std::vector<int>{3, 2, 1}));
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_TRUE(source.IsCancellationRequested());
}

TEST(CancellationToken, ThrowIfCancellationRequestedThrowsOperationCanceled) {
    CancellationTokenSource source;
    source.Cancel();
    try {
        source.Token().ThrowIfCancellationRequested();
        FAIL() << "expected OperationCanceledException";
    } catch (const Core::OperationCanceledException& error) {
        EXPECT_EQ(error.Message(), "The operation was canceled.");
    }
}

TEST(CancellationToken, RegisterAfterCancelRunsAtOnceOnTheCallingThread) {
    CancellationTokenSource source;
    source.Cancel();
    std::thread::id ranOn;
    // The callback runs inside Register() itself, so the thread id is already set on the next line
    // and nothing remains to dispose.
    auto registration = source.Token().Register([&] { ranOn = std::this_thread::get_id(); });
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_FALSE(registration.Dispose());
}

TEST(CancellationToken, DisposedRegistrationIsNotCalled) {
    CancellationTokenSource source;
    int calls = 0;
    auto registration = source.Token().Register([&] { ++calls; });
    // The second callback adds 10 so that the total tells the two apart: 10 means only this one
    // ran, 11 would mean both did.
    source.Token().Register([&] { calls += 10; });
    EXPECT_TRUE(registration.Dispose());
    // Only the call that really removed the callback returns true.
    EXPECT_FALSE(registration.Dispose());
    source.Cancel();
    EXPECT_EQ(calls, 10);
}

TEST(CancellationToken, CallbackErrorsAreThrownTogetherAfterAllCallbacksRan) {
    CancellationTokenSource source;
    std::vector<int> ran;
    source.Token().Register([&] {
        ran.push_back(1);
        // This callback was registered first and so runs last; its error therefore comes second in
        // the aggregate, after "three".
        throw Core::FormatException("one");
    });
    source.Token().Register([&] { ran.push_back(2); });
    source.Token().Register([&] {
        ran.push_back(3);
        // Throwing from the first callback to run must not keep the two older ones from running.
        throw Core::FormatException("three");
    });
    try {
        source.Cancel();
        FAIL() << "expected AggregateException";
    } catch (const Core::AggregateException& error) {
        ASSERT_EQ(error.InnerExceptions().size(), 2u);
        EXPECT_EQ(Core::DescribeException(error.InnerExceptions()[0]), "System.FormatException: three");
        EXPECT_EQ(Core::DescribeException(error.InnerExceptions()[1]), "System.FormatException: one");
    }
    EXPECT_EQ(ran, (std::vector<int>{3, 2, 1}));
}

TEST(CancellationToken, DisposeWaitsForTheCallbackRunningOnAnotherThread) {
    CancellationTokenSource source;
    // The flags steer three threads: started says the callback is running, release lets it go on,
    // and finished marks its last step.
    std::atomic<bool> started{false}, release{false}, finished{false};
    auto registration = source.Token().Register([&] {
        started.store(true);
        while (!release.load()) std::this_thread::yield();
        finished.store(true);
    });
    // Cancel() blocks in the callback until release is set, so it needs a thread of its own.
    std::thread canceller([&] { source.Cancel(); });
    while (!started.load()) std::this_thread::yield();

    bool finishedWhenDisposeReturned = false;
    std::thread disposer([&] {
        // The callback is already running and cannot be withdrawn. Dispose() has to wait for its
        // end, so that the caller may then destroy what the callback uses.
        registration.Dispose();
        // A plain bool is enough here, because joining the disposer orders this write before the
        // final check.
        finishedWhenDisposeReturned = finished.load();
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // lets the disposer reach its wait
    // If the disposer has not reached Dispose() by now, the check still holds but proves less.
    release.store(true);
    disposer.join();
    canceller.join();
    EXPECT_TRUE(finishedWhenDisposeReturned);
}

TEST(CancellationTokenSource, DisposedSourceRefusesUseButItsTokensStayValid) {
    CancellationTokenSource source;
    CancellationToken token = source.Token();
    source.Dispose();
    // Disposing twice is allowed; only later use of the source throws.
    source.Dispose();

    EXPECT_TRUE(source.IsDisposed());
    EXPECT_FALSE(token.IsCancellationRequested());
    try {
        source.Token();
        FAIL() << "expected ObjectDisposedException";
    } catch (const Core::ObjectDisposedException& error) {
        EXPECT_EQ(error.Message(), "The CancellationTokenSource has been disposed.");
        EXPECT_EQ(error.ObjectName(), "CancellationTokenSource");
    }
    EXPECT_THROW(source.Cancel(), Core::ObjectDisposedException);
    EXPECT_THROW(source.CancelAfter(10), Core::ObjectDisposedException);
}

TEST(CancellationTokenSource, MoveAssignmentDisposesTheSourceAssignedOver) {
    CancellationTokenSource first;
    CancellationToken oldToken = first.Token();
    // The old state is disposed, not cancelled. The old token stays uncancelled and no longer
    // follows this variable, as the Cancel() below confirms.
    first = CancellationTokenSource();
    EXPECT_FALSE(first.IsDisposed());
    EXPECT_FALSE(oldToken.IsCancellationRequested());
    first.Cancel();
    EXPECT_FALSE(oldToken.IsCancellationRequested());
}

TEST(CancellationTokenSource, LinkedSourceIsCancelledByAnyParentButNeverCancelsThem) {
    CancellationTokenSource a, b;
    CancellationTokenSource linked = CancellationTokenSource::CreateLinkedTokenSource(a.Token(), b.Token());
    // A second source with the same parents shows that cancellation does not travel up to a parent
    // and from there down to a sibling.
    CancellationTokenSource other = CancellationTokenSource::CreateLinkedTokenSource(a.Token(), b.Token());
    bool linkedCallback = false;
    linked.Token().Register([&] { linkedCallback = true; });

    other.Cancel();
    EXPECT_FALSE(a.IsCancellationRequested());
    EXPECT_FALSE(b.IsCancellationRequested());
    EXPECT_FALSE(linked.IsCancellationRequested());

    // One cancelled parent is enough, and the linked callbacks have run by the time this call
    // returns.
    b.Cancel();
    EXPECT_TRUE(linked.IsCancellationRequested());
    EXPECT_TRUE(linkedCallback);
    EXPECT_FALSE(a.IsCancellationRequested());
}

TEST(CancellationTokenSource, LinkedToAnAlreadyCancelledTokenStartsCancelled) {
    CancellationTokenSource parent;
    parent.Cancel();
    // The empty token in the list contributes nothing and must not hide the cancelled one after
    // it.
    auto linked = CancellationTokenSource::CreateLinkedTokenSource({CancellationToken::None, parent.Token()});
    EXPECT_TRUE(linked.IsCancellationRequested());
}

TEST(CancellationTokenSource, DisposedLinkedSourceIsNoLongerCancelledByItsParent) {
    CancellationTokenSource parent;
    auto linked = CancellationTokenSource::CreateLinkedTokenSource(parent.Token());
    CancellationToken linkedToken = linked.Token();
    // Disposal unhooks the source from its parent, so the later parent cancellation finds nothing
    // to pass on.
    linked.Dispose();
    parent.Cancel();
    EXPECT_FALSE(linkedToken.IsCancellationRequested());
}

class CancelAfter : public MainThreadFixture {};

TEST_F(CancelAfter, CancelsAtThePumpOnceTheClockReachedTheDelay) {
    CancellationTokenSource source;
    source.CancelAfter(100);
    // One millisecond short of the delay, so this Pump must leave the source alone.
    Advance(99);
    Pump();
    EXPECT_FALSE(source.IsCancellationRequested());
    Advance(1);
    EXPECT_FALSE(source.IsCancellationRequested());  // only a Pump fires timers
    Pump();
    EXPECT_TRUE(source.IsCancellationRequested());
}

TEST_F(CancelAfter, ConstructorWithADelayCancelsLikeCancelAfter) {
    CancellationTokenSource source(50);
    Advance(50);
    Pump();
    EXPECT_TRUE(source.IsCancellationRequested());
}

TEST_F(CancelAfter, ALaterCallReplacesTheDueTimeAndMinusOneStopsIt) {
    CancellationTokenSource moved, stopped;
    moved.CancelAfter(10);
    // The delay counts from the latest call. Both calls happen at time 0, so the due time moves
    // from 10 to 100 and the Pump at 50 finds nothing due.
    moved.CancelAfter(100);
    stopped.CancelAfter(10);
    // Here -1 means no timeout, and it also removes the timer set by the line before.
    stopped.CancelAfter(-1);
    Advance(50);
    Pump();
    EXPECT_FALSE(moved.IsCancellationRequested());
    EXPECT_FALSE(stopped.IsCancellationRequested());
    Advance(50);
    Pump();
    EXPECT_TRUE(moved.IsCancellationRequested());
    EXPECT_FALSE(stopped.IsCancellationRequested());
    // Replaced and stopped timers must leave the queue, not merely be ignored when they come due.
    EXPECT_EQ(Core::MainThreadContext::Instance().PendingTimerCount(), 0u);
}

TEST_F(CancelAfter, DisposingTheSourceStopsItsTimer) {
    // Declared outside the block so that it can be checked after the source is gone.
    CancellationToken token;
    {
        CancellationTokenSource source;
        token = source.Token();
        source.CancelAfter(10);
    }
    EXPECT_EQ(Core::MainThreadContext::Instance().PendingTimerCount(), 0u);
    Advance(10);
    Pump();
    EXPECT_FALSE(token.IsCancellationRequested());
}

TEST_F(CancelAfter, RejectsADelayBelowMinusOne) {
    CancellationTokenSource source;
    try {
        // The smallest accepted delay is -1, so -2 is the first value to be refused.
        source.CancelAfter(-2);
        FAIL() << "expected ArgumentOutOfRangeException";
    } catch (const Core::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "millisecondsDelay");
    }
}
