/*
 * Tests an event that keeps an ordered list of handlers and calls them in turn when raised. A
 * raise works on the list as it was at the start, so changes made by a handler count from the next
 * raise. Subscriptions end through an equal delegate, through the token that Subscribe returned,
 * or through a ScopedSubscription that unsubscribes when destroyed. The last test raises on one
 * thread while another changes the list.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "core/events/Event.h"

using Core::Event;
using Core::ScopedSubscription;
using Core::SubscriptionToken;

namespace {

// Holds a raw pointer to the caller's log, so the log must outlive the recorder. The name labels
// the entries: "a" with value 7 logs "a7".
struct Recorder {
    std::vector<std::string>* log;
    std::string name;
    void OnValue(int value) { log->push_back(name + std::to_string(value)); }
};

}  // namespace

TEST(Event, RaiseCallsSubscribersInSubscriptionOrder) {
    Event<int> event;
    std::vector<std::string> log;
    Recorder a{&log, "a"}, b{&log, "b"};
    event.Subscribe(Core::Bind(&b, &Recorder::OnValue));
    event.Subscribe([&](int value) { log.push_back("lambda" + std::to_string(value)); });
    event.Subscribe(Core::Bind(&a, &Recorder::OnValue));

    event.Raise(1);
    // The call operator does the same as Raise.
    event(2);

    EXPECT_EQ(log, (std::vector<std::string>{"b1", "lambda1", "a1", "b2", "lambda2", "a2"}));
}

TEST(Event, SubscribingDuringARaiseTakesEffectFromTheNextRaise) {
    Event<> event;
    std::vector<std::string> log;
    bool added = false;
    event.Subscribe([&] {
        log.push_back("first");
        // Without this guard every raise would add one more late handler, and the expected log
        // would grow.
        if (!added) {
            added = true;
            event.Subscribe([&] { log.push_back("late"); });
        }
    });

    event.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    event.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "first", "late"}));
}

TEST(Event, UnsubscribingDuringARaiseTakesEffectFromTheNextRaise) {
    Event<> event;
    std::vector<std::string> log;
    SubscriptionToken second;
    // The token is captured by reference because it is assigned only once the second Subscribe
    // below returns. On the second raise it is already spent, and unsubscribing it again changes
    // nothing.
    event.Subscribe([&] {
        log.push_back("first");
        event.Unsubscribe(second);
    });
    second = event.Subscribe([&] { log.push_back("second"); });

    event.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    event.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "first"}));
}

TEST(Event, AnExceptionEndsTheRaiseAndReachesTheRaiser) {
    Event<int> event;
    std::vector<int> called;
    event.Subscribe([&](int) { called.push_back(1); });
    event.Subscribe([&](int) -> void { throw Core::InvalidOperationException("The cup is full."); });
    event.Subscribe([&](int) { called.push_back(3); });

    try {
        event.Raise(0);
        FAIL() << "expected the handler's exception";
    } catch (const Core::InvalidOperationException& error) {
        EXPECT_EQ(error.Message(), "The cup is full.");
    }
    // The first handler ran and the third did not: an exception stops the remaining calls instead
    // of being collected.
    EXPECT_EQ(called, (std::vector<int>{1}));
    EXPECT_EQ(event.Count(), 3u);  // the list itself is untouched
}

TEST(Event, UnsubscribeByDelegateRemovesTheMostRecentEqualSubscription) {
    Event<int> event;
    std::vector<std::string> log;
    // Both recorders carry the same name and log, so only their addresses distinguish the bound
    // delegates.
    Recorder a{&log, "a"}, other{&log, "a"};
    event.Subscribe(Core::Bind(&a, &Recorder::OnValue));
    event.Subscribe([&](int) { log.push_back("lambda"); });
    event.Subscribe(Core::Bind(&a, &Recorder::OnValue));

    EXPECT_FALSE(event.Unsubscribe(Core::Bind(&other, &Recorder::OnValue)));  // same member, other object
    EXPECT_TRUE(event.Unsubscribe(Core::Bind(&a, &Recorder::OnValue)));
    event.Raise(7);

    // The order tells which copy was removed. With the later one gone the log reads a7, lambda;
    // removing the first would have given lambda, a7.
    EXPECT_EQ(log, (std::vector<std::string>{"a7", "lambda"}));
    EXPECT_TRUE(event.Unsubscribe(Core::Bind(&a, &Recorder::OnValue)));
    EXPECT_FALSE(event.Unsubscribe(Core::Bind(&a, &Recorder::OnValue)));
    EXPECT_EQ(event.Count(), 1u);
}

TEST(Event, AFreshLambdaNeverUnsubscribesButTheSameDelegateDoes) {
    Event<> event;
    int calls = 0;
    auto handler = [&] { ++calls; };
    Event<>::Handler kept(handler);
    event.Subscribe(kept);

    // Wrapping the same lambda again makes a new delegate that equals no other, so nothing is
    // found. A caller who wants to unsubscribe this way must keep the delegate, as with kept.
    EXPECT_FALSE(event.Unsubscribe(Event<>::Handler(handler)));
    EXPECT_EQ(event.Count(), 1u);
    EXPECT_TRUE(event.Unsubscribe(kept));
    EXPECT_TRUE(event.IsEmpty());
}

TEST(Event, UnsubscribeByTokenRemovesExactlyThatSubscription) {
    Event<> event, otherEvent;
    std::vector<int> log;
    // One delegate is subscribed three times, so delegate equality could not single out a
    // subscription; the tokens can.
    auto handler = Event<>::Handler([&] { log.push_back(1); });
    SubscriptionToken first = event.Subscribe(handler);
    SubscriptionToken second = event.Subscribe(handler);
    SubscriptionToken elsewhere = otherEvent.Subscribe(handler);

    EXPECT_NE(first, second);
    // A token from another event matches nothing here, and neither does a used or
    // default-constructed one. Each of these calls returns false and leaves the list alone.
    EXPECT_FALSE(event.Unsubscribe(elsewhere));
    EXPECT_TRUE(event.Unsubscribe(first));
    EXPECT_FALSE(event.Unsubscribe(first));
    EXPECT_FALSE(event.Unsubscribe(SubscriptionToken{}));
    EXPECT_EQ(event.Count(), 1u);
    EXPECT_EQ(otherEvent.Count(), 1u);
    (void)second;
}

TEST(Event, EmptyHandlerIsIgnored) {
    Event<int> event;
    // An empty handler is not stored, and the token returned for it tests false.
    SubscriptionToken token = event.Subscribe(Event<int>::Handler{});
    EXPECT_FALSE(token);
    EXPECT_TRUE(event.IsEmpty());
    event.Raise(1);  // nothing to call, nothing thrown
}

TEST(Event, ClearRemovesEverySubscriber) {
    Event<> event;
    int calls = 0;
    event.Subscribe([&] { ++calls; });
    event.Subscribe([&] { ++calls; });
    event.Clear();
    event.Raise();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(event.Count(), 0u);
}

TEST(Event, ScopedSubscriptionLeavesWhenDestroyedOrReset) {
    Event<> event;
    int calls = 0;
    {
        ScopedSubscription scoped = event.SubscribeScoped([&] { ++calls; });
        event.Raise();
        EXPECT_EQ(event.Count(), 1u);
    }
    // The scope has ended, so this raise finds no handler and calls stays at 1.
    event.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(event.IsEmpty());

    ScopedSubscription reset = event.SubscribeScoped([&] { ++calls; });
    // Moving hands over the duty to unsubscribe; the source then tests false, so the handler is
    // removed once.
    ScopedSubscription moved = std::move(reset);
    EXPECT_FALSE(reset);
    // Reset returns whether it removed something, hence true and then false.
    EXPECT_TRUE(moved.Reset());
    EXPECT_FALSE(moved.Reset());
    EXPECT_TRUE(event.IsEmpty());
}

TEST(Event, ScopedSubscriptionReleasedKeepsTheHandler) {
    Event<> event;
    SubscriptionToken token;
    {
        ScopedSubscription scoped = event.SubscribeScoped([] {});
        // Release gives up the token and disarms the destructor, so from here on the caller has to
        // unsubscribe.
        token = scoped.Release();
    }
    EXPECT_EQ(event.Count(), 1u);
    EXPECT_TRUE(event.Unsubscribe(token));
}

TEST(Event, ScopedSubscriptionMayOutliveItsEvent) {
    ScopedSubscription scoped;
    {
        Event<> event;
        scoped = event.SubscribeScoped([] {});
    }
    // The event is gone before its subscription, so Reset must notice this and return false
    // instead of reaching into the destroyed list.
    EXPECT_FALSE(scoped.Reset());
}

TEST(Event, MovedEventKeepsSubscribersAndLeavesAnEmptyOne) {
    Event<> source;
    int calls = 0;
    ScopedSubscription scoped = source.SubscribeScoped([&] { ++calls; });
    Event<> target = std::move(source);
    target.Raise();
    // The handlers moved to target, so raising the source calls nobody and the count stays at 1.
    source.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(scoped.Reset());  // it follows the moved subscriber list
    EXPECT_TRUE(target.IsEmpty());
}

TEST(Event, RaisingWhileAnotherThreadSubscribesIsSafe) {
    Event<int> event;
    std::atomic<int> sum{0};
    // Relaxed order is enough because only the total matters, and it is read after the loop and
    // the join.
    event.Subscribe([&](int value) { sum.fetch_add(value, std::memory_order_relaxed); });
    std::atomic<bool> done{false};

    std::thread changer([&] {
        for (int i = 0; i < 2000; ++i) {
            // Each round adds and removes its own handler by token, so the permanent subscriber is
            // the one left at the end.
            SubscriptionToken token = event.Subscribe([](int) {});
            event.Unsubscribe(token);
        }
        done.store(true);
    });
    int raises = 0;
    // Raising goes on until the other thread is done, so that the two overlap, and at least 100
    // times in case that thread finishes early.
    while (!done.load() || raises < 100) {
        event.Raise(1);
        ++raises;
    }
    // The thread uses event and done by reference, so it must end before they go out of scope;
    // destroying a joinable std::thread would also terminate the program.
    changer.join();

    EXPECT_EQ(sum.load(), raises);  // the permanent subscriber saw every raise exactly once
    EXPECT_EQ(event.Count(), 1u);
}
