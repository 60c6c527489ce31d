// List and array helpers: exclusive adds, identity of returned arrays, fills, random picks, engine-object tests.
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/errors/Exception.h"
#include "core/random/Guid.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "framework/helpers/ArrayExtension.h"

namespace ArrayExtension = Modules::General::ArrayExtension;

namespace {

// A factory that replays fixed draws and records the ranges it was asked for.
struct ScriptedRandom {
    // In the initializer the outer name is the member and the inner one is the parameter that
    // hides it.
    explicit ScriptedRandom(std::vector<int> draws = {}) : draws(std::move(draws)) {}
    std::vector<int> draws;
    std::vector<std::pair<int, int>> asked;
    // Position of the next draw, advanced by calls to the functions that Factory returns.
    std::size_t next = 0;
    // The returned function holds a pointer to this object, so the object must outlive it and stay
    // in place.
    ArrayExtension::RandomFactory Factory() {
        return [this](int min, int max) {
            asked.emplace_back(min, max);
            // One draw more than was scripted makes at throw std::out_of_range; the range asked
            // for has been recorded by then.
            return draws.at(next++);
        };
    }
};

}  // namespace

TEST(ArrayExtension, AddExclusiveAddsOnlyMissingElements) {
    std::vector<int> list{1, 2};
    EXPECT_TRUE(ArrayExtension::AddExclusive(list, 3));
    EXPECT_FALSE(ArrayExtension::AddExclusive(list, 2));
    // Each element is checked against the list as it grows: 4 is added, 1 is present, the second 4
    // is by now present too, and 5 is added.
    ArrayExtension::AddRangeExclusive(list, std::vector<int>{4, 1, 4, 5});
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(ArrayExtension, InsertExclusiveClampsTheIndex) {
    struct Case {
        int index;
        std::vector<int> expected;
    };
    // The list has three elements, so -5 acts like 0 and 42 acts like 3, the position after the
    // last element.
    const Case cases[] = {
        {-5, {9, 1, 2, 3}}, {0, {9, 1, 2, 3}}, {1, {1, 9, 2, 3}}, {3, {1, 2, 3, 9}}, {42, {1, 2, 3, 9}},
    };
    for (const auto& c : cases) {
        // Each row needs its own list, since a 9 left by the row before would turn the insert into
        // a refusal.
        std::vector<int> list{1, 2, 3};
        EXPECT_TRUE(ArrayExtension::InsertExclusive(list, c.index, 9)) << c.index;
        EXPECT_EQ(list, c.expected) << c.index;
    }
}

TEST(ArrayExtension, InsertExclusiveOfAPresentElementChangesNothing) {
    std::vector<int> list{1, 2, 3};
    // The 3 already at the end is not moved to the requested front position.
    EXPECT_FALSE(ArrayExtension::InsertExclusive(list, 0, 3));
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
}

TEST(ArrayExtension, DiffKeepsOrderAndDuplicates) {
    const std::vector<int> a{1, 2, 2, 3, 5};
    const std::vector<int> b{3, 4, 4, 1, 6};
    // Elements of a missing from b come first (2, 2, 5), then those of b missing from a (4, 4, 6).
    // The shared 1 and 3 drop out although they stand at different positions.
    EXPECT_EQ(ArrayExtension::Diff(a, b), (std::vector<int>{2, 2, 5, 4, 4, 6}));
    EXPECT_TRUE(ArrayExtension::Diff(a, a).empty());
}

TEST(ArrayExtension, EnsureLengthReturnsTheSameArrayOnlyWhenItFits) {
    auto five = std::make_shared<std::vector<int>>(std::vector<int>{1, 2, 3, 4, 5});
    // With true, a longer array is accepted as it is. With false the length must match exactly, so
    // asking for 3 gives a new array.
    EXPECT_EQ(ArrayExtension::EnsureLength(five, 3, true), five);
    auto three = ArrayExtension::EnsureLength(five, 3, false);
    EXPECT_NE(three, five);
    EXPECT_EQ(*three, (std::vector<int>{0, 0, 0}));  // contents are never copied
    EXPECT_EQ(ArrayExtension::EnsureLength(five, 5), five);

    // Five elements are too few for 7, so a new array is made even though longer ones are allowed.
    auto grown = ArrayExtension::EnsureLength(five, 7, true);
    EXPECT_NE(grown, five);
    EXPECT_EQ(grown->size(), 7u);

    // A null array is treated as one that does not fit and is replaced by a new one.
    auto fromNone = ArrayExtension::EnsureLength(std::shared_ptr<std::vector<int>>(), 2);
    ASSERT_TRUE(fromNone);
    EXPECT_EQ(fromNone->size(), 2u);
    // With no array to return, a length of -1 would have to be allocated, and that throws.
    EXPECT_THROW(ArrayExtension::EnsureLength(std::shared_ptr<std::vector<int>>(), -1), Core::OverflowException);
}

TEST(ArrayExtension, FillWithHasThreeFormsAndReturnsTheSameArray) {
    std::vector<int> array(4);
    // Comparing addresses shows that a reference to the argument comes back and not a copy.
    EXPECT_EQ(&ArrayExtension::FillWith(array, 7), &array);
    EXPECT_EQ(array, (std::vector<int>{7, 7, 7, 7}));

    int calls = 0;
    // A callable without parameters runs once per element, front to back, so the counter gives 10,
    // 20, 30, 40.
    ArrayExtension::FillWith(array, [&] { return ++calls * 10; });
    EXPECT_EQ(array, (std::vector<int>{10, 20, 30, 40}));

    // A callable that takes an int receives the element's position.
    ArrayExtension::FillWith(array, [](int index) { return index * index; });
    EXPECT_EQ(array, (std::vector<int>{0, 1, 4, 9}));
}

TEST(ArrayExtension, FillWithTwoDimensionsRunsTheSecondIndexOutermost) {
    std::vector<std::vector<std::string>> grid(2, std::vector<std::string>(3));
    std::vector<std::string> order;
    // The reference matters: plain auto would copy the grid and the address check below would
    // fail.
    auto& same = ArrayExtension::FillWith(grid, [&](int first, int second) {
        std::string name = std::to_string(first) + "," + std::to_string(second);
        order.push_back(name);
        return name;
    });
    EXPECT_EQ(&same, &grid);
    EXPECT_EQ(order, (std::vector<std::string>{"0,0", "1,0", "0,1", "1,1", "0,2", "1,2"}));
    EXPECT_EQ(grid[1][2], "1,2");

    int calls = 0;
    std::vector<std::vector<int>> numbers(2, std::vector<int>(2));
    ArrayExtension::FillWith(numbers, [&] { return ++calls; });
    // Calls 1 and 2 fill the first column of both rows and calls 3 and 4 the second, so the rows
    // read {1, 3} and {2, 4}.
    EXPECT_EQ(numbers, (std::vector<std::vector<int>>{{1, 3}, {2, 4}}));
    ArrayExtension::FillWith(numbers, 5);
    EXPECT_EQ(numbers, (std::vector<std::vector<int>>{{5, 5}, {5, 5}}));
}

TEST(ArrayExtension, InitWithClearsAndAddsCountItems) {
    std::vector<int> list{9, 9, 9, 9, 9};
    EXPECT_EQ(&ArrayExtension::InitWith(list, 1, 3), &list);
    // The five old elements are gone, and the new length is the count and not the old size.
    EXPECT_EQ(list, (std::vector<int>{1, 1, 1}));
    ArrayExtension::InitWith(
        list, [](int position) { return position + 100; }, 2);
    EXPECT_EQ(list, (std::vector<int>{100, 101}));
    int calls = 0;
    std::list<int> linked{5};
    // Neither a linked list nor the set below has indexed access, so InitWith must get by with
    // clearing and adding.
    ArrayExtension::InitWith(
        linked, [&] { return ++calls; }, 3);
    EXPECT_EQ(linked, (std::list<int>{1, 2, 3}));
    std::set<int> set{8};
    ArrayExtension::InitWith(
        set, [](int position) { return position % 2; }, 4);
    // The four positions yield 0, 1, 0, 1, which a set reduces to two. The count is the number of
    // additions, not the final size.
    EXPECT_EQ(set, (std::set<int>{0, 1}));
}

TEST(ArrayExtension, FirstLastAndRandomObjectOfAnEmptyListAreDefault) {
    const std::vector<std::string> empty;
    EXPECT_EQ(ArrayExtension::FirstObject(empty), "");
    EXPECT_EQ(ArrayExtension::LastObject(empty), "");
    ScriptedRandom random;
    EXPECT_EQ(ArrayExtension::RandomObject(empty, random.Factory()), "");
    // An empty list is answered before the factory is asked; with no draws scripted, a request
    // would throw.
    EXPECT_TRUE(random.asked.empty());

    const std::vector<std::string> names{"a", "b", "c"};
    EXPECT_EQ(ArrayExtension::FirstObject(names), "a");
    EXPECT_EQ(ArrayExtension::LastObject(names), "c");
}

TEST(ArrayExtension, RandomObjectAsksTheFactoryForZeroToCount) {
    const std::vector<std::string> names{"a", "b", "c"};
    ScriptedRandom random{{2}};
    EXPECT_EQ(ArrayExtension::RandomObject(names, random.Factory()), "c");
    // The upper bound is exclusive: three names give the range 0 to 3, and the draw 2 picks the
    // last of them.
    EXPECT_EQ(random.asked, (std::vector<std::pair<int, int>>{{0, 3}}));
    // The fixed seed makes the draws repeatable. No name is empty, so an empty result would mean
    // that no element was picked.
    Engine::Random::InitState(5);
    for (int i = 0; i < 20; ++i) EXPECT_NE(ArrayExtension::RandomObject(names), "");
}

TEST(ArrayExtension, ShuffleSwapsFromTheEnd) {
    std::vector<char> list{'a', 'b', 'c', 'd'};
    ScriptedRandom random{{1, 0, 0}};
    ArrayExtension::Shuffle(list, random.Factory());
    // n=4: k=1 swaps 1,3 -> a d c b; n=3: k=0 swaps 0,2 -> c d a b; n=2: k=0 swaps 0,1 -> d c a b.
    EXPECT_EQ(list, (std::vector<char>{'d', 'c', 'a', 'b'}));
    // The range shrinks with the part still to be shuffled and ends at two elements, so four items
    // take three draws.
    EXPECT_EQ(random.asked, (std::vector<std::pair<int, int>>{{0, 4}, {0, 3}, {0, 2}}));

    std::vector<int> one{7};
    ScriptedRandom none;
    ArrayExtension::Shuffle(one, none.Factory());
    // A single element has nothing to swap with, so no draw is made.
    EXPECT_TRUE(none.asked.empty());
}

TEST(ArrayExtension, ShuffleWithTheEngineRandomKeepsTheItems) {
    Engine::Random::InitState(11);
    std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
    ArrayExtension::Shuffle(list);
    // A multiset ignores order but keeps counts, so a lost or doubled item shows up whatever order
    // the shuffle gives.
    std::multiset<int> items(list.begin(), list.end());
    EXPECT_EQ(items, (std::multiset<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(ArrayExtension, RandomObjectsTakesAtLeastOneAndAtMostAll) {
    const std::vector<int> items{1, 2, 3};
    // The count is held between 1 and the number of items: 0 and -4 become 1, and 10 becomes 3.
    EXPECT_EQ(ArrayExtension::RandomObjects(items, 0).size(), 1u);
    EXPECT_EQ(ArrayExtension::RandomObjects(items, -4).size(), 1u);
    EXPECT_EQ(ArrayExtension::RandomObjects(items, 2).size(), 2u);
    auto all = ArrayExtension::RandomObjects(items, 10);
    EXPECT_EQ(std::multiset<int>(all.begin(), all.end()), (std::multiset<int>{1, 2, 3}));
    // With no items the lower limit of one cannot be met, and the result is empty.
    EXPECT_TRUE(ArrayExtension::RandomObjects(std::vector<int>{}, 3).empty());
}

TEST(ArrayExtension, RandomObjectsOrdersByTheGuidDrawnForEachItem) {
    // Descending GUIDs reverse the sequence.
    std::vector<uint8_t> highBytes{0x30, 0x20, 0x10};
    std::size_t next = 0;
    // This factory is static and refers to local variables, so it has to be taken out again before
    // the test returns.
    Core::Guid::SetFactory([&] {
        Core::Guid::Bytes bytes{};
        // Only the first byte in text order is set, so that byte alone decides how the GUIDs
        // compare.
        bytes[0] = highBytes.at(next++);
        return Core::Guid::FromTextOrderBytes(bytes);
    });
    const auto picked = ArrayExtension::RandomObjects(std::vector<std::string>{"a", "b", "c"}, 3);
    Core::Guid::SetFactory(nullptr);
    // The draws give a 0x30, b 0x20 and c 0x10; sorted upwards by GUID, c comes first and a last.
    EXPECT_EQ(picked, (std::vector<std::string>{"c", "b", "a"}));
}

TEST(ArrayExtension, RemoveAtReturnsTheSameArrayForAnIndexOutside) {
    auto array = std::make_shared<std::vector<int>>(std::vector<int>{1, 2, 3});
    // For three elements the valid indexes are 0 to 2. Outside them the same pointer comes back
    // and nothing throws.
    EXPECT_EQ(ArrayExtension::RemoveAt(array, 3), array);
    EXPECT_EQ(ArrayExtension::RemoveAt(array, -1), array);
    auto shorter = ArrayExtension::RemoveAt(array, 1);
    EXPECT_NE(shorter, array);
    EXPECT_EQ(*shorter, (std::vector<int>{1, 3}));
    // Removal builds a new array, so other holders of the old one still see all three elements.
    EXPECT_EQ(*array, (std::vector<int>{1, 2, 3}));
    // A null array is an argument error even though a bad index is not.
    EXPECT_THROW(ArrayExtension::RemoveAt(std::shared_ptr<std::vector<int>>(), 0), Core::ArgumentNullException);
}

TEST(ArrayExtension, ForEachStopsAfterTheFirstTrue) {
    const std::vector<int> items{1, 2, 3, 4};
    std::vector<int> seen;
    ArrayExtension::ForEach(items, [&](const int& item) {
        seen.push_back(item);
        // The visitor's result is the stop signal: 2 is still visited, 3 and 4 are not.
        return item == 2;
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    ArrayExtension::ForEach(items, nullptr);  // nothing happens
}

TEST(ArrayExtension, ArrayContainsTreatsDestroyedObjectsAsAbsent) {
    Engine::TestWorld world;
    auto a = Engine::GameObject::Create("A");
    auto b = Engine::GameObject::Create("B");
    auto c = Engine::GameObject::Create("C");
    std::vector<Engine::Ref<Engine::GameObject>> array{a, b};
    EXPECT_TRUE(ArrayExtension::ArrayContains(array, b));
    EXPECT_FALSE(ArrayExtension::ArrayContains(array, c));
    // An empty reference is not found, and the null list below gives false instead of failing.
    EXPECT_FALSE(ArrayExtension::ArrayContains(&array, Engine::Ref<Engine::GameObject>()));
    const std::vector<Engine::Ref<Engine::GameObject>>* none = nullptr;
    EXPECT_FALSE(ArrayExtension::ArrayContains(none, a));

    Engine::Object::DestroyImmediate(b);
    EXPECT_FALSE(ArrayExtension::ArrayContains(array, b));  // the value is destroyed
    // The array now holds the live a, the destroyed b and c, which is destroyed next.
    array.push_back(c);
    Engine::Object::DestroyImmediate(c);
    auto d = Engine::GameObject::Create("D");
    EXPECT_FALSE(ArrayExtension::ArrayContains(array, d));  // destroyed elements never match a live value
}

TEST(ArrayExtension, ArrayEqualSkipsDestroyedElementsOfTheFirstList) {
    Engine::TestWorld world;
    auto a = Engine::GameObject::Create("A");
    auto b = Engine::GameObject::Create("B");
    auto c = Engine::GameObject::Create("C");
    using List = std::vector<Engine::Ref<Engine::GameObject>>;
    EXPECT_TRUE(ArrayExtension::ArrayEqual(List{a, b}, List{a, b}));
    EXPECT_FALSE(ArrayExtension::ArrayEqual(List{a, b}, List{b, a}));
    EXPECT_FALSE(ArrayExtension::ArrayEqual(List{a}, List{a, b}));
    // The list is built while c is alive, so its first slot later refers to a destroyed object.
    const List first{c, b};
    EXPECT_TRUE(ArrayExtension::ArrayEqual(List{{}, b}, List{a, b}));  // an absent first element matches anything
    Engine::Object::DestroyImmediate(c);
    // Slot 0 is skipped because c is gone, and b still has to equal b for the result to be true.
    EXPECT_TRUE(ArrayExtension::ArrayEqual(first, List{a, b}));
    // The rule is one-sided: here the first list's b is alive, so it is compared with the
    // destroyed c and differs.
    EXPECT_FALSE(ArrayExtension::ArrayEqual(List{a, b}, List{a, c}));  // a destroyed second element does not
    const List* none = nullptr;
    EXPECT_FALSE(ArrayExtension::ArrayEqual(none, &first));
}
