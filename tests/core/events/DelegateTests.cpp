/*
 * Tests when two delegates compare equal and what calling one does. Equality depends on the kind
 * of target: functions compare by address, members by object and member together, and lambdas by
 * the construction they came from. Copies share their target, including any state it holds. Empty
 * delegates can be made in several ways and behave alike.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/events/Delegate.h"

using Core::Delegate;

namespace {

int Twice(int value) { return value * 2; }
int Thrice(int value) { return value * 3; }

struct Counter {
    int total = 0;
    // Returns the running total, so a second call shows whether the state lives in the bound
    // object: 5, then 5 + 2 = 7.
    int Add(int amount) { return total += amount; }
    int Sub(int amount) { return total -= amount; }
    int Peek(int) const { return total; }
};

}  // namespace

TEST(Delegate, CopiesOfOneLambdaDelegateAreEqualButTwoConstructionsNeverAre) {
    auto lambda = [](int value) { return value; };
    // Each construction gets an identity of its own, even from the same lambda object, because
    // lambdas cannot be compared. Only a copy such as the one below keeps the identity.
    Delegate<int(int)> first(lambda);
    Delegate<int(int)> second(lambda);
    Delegate<int(int)> copy = first;

    EXPECT_EQ(first, copy);
    EXPECT_NE(first, second);
    EXPECT_NE(Delegate<int(int)>([](int v) { return v; }), Delegate<int(int)>([](int v) { return v; }));
}

TEST(Delegate, FunctionPointersAreEqualWhenTheyNameTheSameFunction) {
    EXPECT_EQ(Delegate<int(int)>(&Twice), Delegate<int(int)>(Twice));
    EXPECT_NE(Delegate<int(int)>(&Twice), Delegate<int(int)>(&Thrice));
    EXPECT_EQ(Delegate<int(int)>(&Thrice)(4), 12);
}

TEST(Delegate, MembersAreEqualWhenSameMemberOnSameObject) {
    Counter a, b;
    EXPECT_EQ(Core::Bind(&a, &Counter::Add), Core::Bind(&a, &Counter::Add));
    EXPECT_EQ(Delegate<int(int)>::FromMember(&a, &Counter::Add), Core::Bind(&a, &Counter::Add));
    EXPECT_NE(Core::Bind(&a, &Counter::Add), Core::Bind(&b, &Counter::Add));
    EXPECT_NE(Core::Bind(&a, &Counter::Add), Core::Bind(&a, &Counter::Sub));
    EXPECT_NE(Core::Bind(&a, &Counter::Add), Delegate<int(int)>(&Twice));
}

TEST(Delegate, MemberDelegateCallsTheBoundObject) {
    Counter counter;
    auto add = Core::Bind(&counter, &Counter::Add);
    const Counter& view = counter;
    // A const object can be bound through a const member; peek reads the total that add changed.
    auto peek = Core::Bind(&view, &Counter::Peek);

    EXPECT_EQ(add(5), 5);
    EXPECT_EQ(add(2), 7);
    EXPECT_EQ(peek(0), 7);
}

TEST(Delegate, EmptyDelegatesTestFalseAndThrowWhenCalled) {
    Delegate<void()> none;
    Delegate<void()> fromNull(nullptr);
    // An empty std::function or a null function pointer must make an empty delegate, not one that
    // holds a target and tests true.
    Delegate<void()> fromEmptyFunction(std::function<void()>{});
    int (*nullFunction)(int) = nullptr;
    Delegate<int(int)> fromNullPointer(nullFunction);

    EXPECT_FALSE(none);
    EXPECT_FALSE(fromNull);
    EXPECT_FALSE(fromEmptyFunction);
    EXPECT_FALSE(fromNullPointer);
    EXPECT_EQ(none, fromNull);
    EXPECT_NE(none, Delegate<void()>([] {}));
    EXPECT_THROW(none(), Core::NullReferenceException);
}

TEST(Delegate, FromMemberRejectsANullObject) {
    Counter* missing = nullptr;
    try {
        // The null object is refused while binding, before any call is made.
        Core::Bind(missing, &Counter::Add);
        FAIL() << "expected ArgumentNullException";
    } catch (const Core::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "object");
    }
}

TEST(Delegate, VoidDelegateAcceptsACallableThatReturnsAValue) {
    int calls = 0;
    // The lambda returns a size_t, which the void signature discards.
    Delegate<void(const std::string&)> handler([&](const std::string& text) {
        ++calls;
        return text.size();
    });
    handler("latte");
    EXPECT_EQ(calls, 1);
}

TEST(Delegate, MutableLambdaKeepsItsStateAcrossCalls) {
    Delegate<int()> next([count = 0]() mutable { return ++count; });
    Delegate<int()> shared = next;
    EXPECT_EQ(next(), 1);
    EXPECT_EQ(shared(), 2);  // copies share one target
}
