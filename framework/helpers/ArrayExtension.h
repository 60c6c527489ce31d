// Helpers over std::vector lists and arrays: exclusive adds, fills, random picks, engine-object identity tests.
//
// Lists are std::vector<T>& (T's == is the list's equality). Where the caller must see whether an operation gave
// back "the same array" or a new one, arrays are std::shared_ptr<std::vector<T>> and the identity is the pointer.
// Engine objects are Engine::Ref<T> handles; a destroyed one tests as absent everywhere.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/errors/Exception.h"
#include "core/random/Guid.h"
#include "engine/math/Random.h"
#include "engine/objects/Ref.h"

namespace Modules::General::ArrayExtension {

// A random integer in [minInclusive, maxExclusive). An empty factory means the engine's integer random range.
using RandomFactory = std::function<int(int minInclusive, int maxExclusive)>;

namespace Detail {

inline int Draw(const RandomFactory& random, int minInclusive, int maxExclusive) {
    return random ? random(minInclusive, maxExclusive) : Engine::Random::Range(minInclusive, maxExclusive);
}

// The runtime's message for an index outside a list.
[[noreturn]] inline void ThrowIndexOutOfRange() {
    throw Core::ArgumentOutOfRangeException(
        "index", "Index was out of range. Must be non-negative and less than the size of the collection.");
}

template <class T, class A>
const T& CheckedAt(const std::vector<T, A>& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) ThrowIndexOutOfRange();
    return list[static_cast<std::size_t>(index)];
}

// The fill and init forms: a plain value, a producer called once per element, or a producer given the index.
template <class F, class T>
concept Producer = std::is_invocable_r_v<T, F&>;
template <class F, class T>
concept IndexProducer = !Producer<F, T> && std::is_invocable_r_v<T, F&, int>;
template <class F, class T>
concept IndexPairProducer = !Producer<F, T> && std::is_invocable_r_v<T, F&, int, int>;

template <class C, class V>
void AddTo(C& collection, V&& value) {
    if constexpr (requires { collection.push_back(std::forward<V>(value)); }) {
        collection.push_back(std::forward<V>(value));
    } else {
        collection.insert(std::forward<V>(value));
    }
}

}  // namespace Detail

// Adds element unless the list already contains it; true when added.
template <class T, class A>
bool AddExclusive(std::vector<T, A>& list, const std::type_identity_t<T>& element) {
    if (std::find(list.begin(), list.end(), element) != list.end()) return false;
    list.push_back(element);
    return true;
}

// AddExclusive for each item of elements, in order.
template <class T, class A, std::ranges::input_range Range>
void AddRangeExclusive(std::vector<T, A>& list, const Range& elements) {
    for (const auto& element : elements) AddExclusive(list, element);
}

// False when the list contains element. Otherwise inserts at index clamped to [0, count] (count appends); true.
template <class T, class A>
bool InsertExclusive(std::vector<T, A>& list, int index, const std::type_identity_t<T>& element) {
    if (std::find(list.begin(), list.end(), element) != list.end()) return false;
    const int count = static_cast<int>(list.size());
    const int at = std::clamp(index, 0, count);
    list.insert(list.begin() + at, element);
    return true;
}

// False for an absent array or an absent / destroyed value; else true when an element is that very object.
template <class T, class A, class U>
bool ArrayContains(const std::vector<Engine::Ref<T>, A>* array, const Engine::Ref<U>& value) {
    if (array == nullptr || !value) return false;
    for (const auto& element : *array) {
        if (element == value) return true;
    }
    return false;
}
template <class T, class A, class U>
bool ArrayContains(const std::vector<Engine::Ref<T>, A>& array, const Engine::Ref<U>& value) {
    return ArrayContains(&array, value);
}

// Same count and the same object at every index, except that an absent or destroyed element of the first list
// matches anything.
template <class T, class A, class U, class B>
bool ArrayEqual(const std::vector<Engine::Ref<T>, A>* first, const std::vector<Engine::Ref<U>, B>* second) {
    if (first == nullptr || second == nullptr || first->size() != second->size()) return false;
    for (std::size_t i = 0; i < first->size(); ++i) {
        if (!(*first)[i]) continue;
        if (!((*first)[i] == (*second)[i])) return false;
    }
    return true;
}
template <class T, class A, class U, class B>
bool ArrayEqual(const std::vector<Engine::Ref<T>, A>& first, const std::vector<Engine::Ref<U>, B>& second) {
    return ArrayEqual(&first, &second);
}

// Items of list1 missing from list2 (list1's order), then items of list2 missing from list1; duplicates remain.
template <class T, class A>
std::vector<T, A> Diff(const std::vector<T, A>& list1, const std::vector<T, A>& list2) {
    std::vector<T, A> result;
    for (const auto& item : list1) {
        if (std::find(list2.begin(), list2.end(), item) == list2.end()) result.push_back(item);
    }
    for (const auto& item : list2) {
        if (std::find(list1.begin(), list1.end(), item) == list1.end()) result.push_back(item);
    }
    return result;
}

// The array itself when present and its length equals desiredLength (or, with ensureAtLeast, is at least
// desiredLength); otherwise a new array of desiredLength default elements (contents are never copied).
// A negative desiredLength that needs a new array throws OverflowException, as allocating one would.
template <class T, class A>
std::shared_ptr<std::vector<T, A>> EnsureLength(std::shared_ptr<std::vector<T, A>> array, int desiredLength,
                                                bool ensureAtLeast = false) {
    if (array) {
        const auto length = static_cast<long long>(array->size());
        if (ensureAtLeast ? length >= desiredLength : length == desiredLength) return array;
    }
    if (desiredLength < 0) throw Core::OverflowException();
    return std::make_shared<std::vector<T, A>>(static_cast<std::size_t>(desiredLength));
}

// Every element set to with; returns the same array.
template <class T, class A>
std::vector<T, A>& FillWith(std::vector<T, A>& array, const std::type_identity_t<T>& with) {
    for (auto& element : array) element = with;
    return array;
}
// Every element set to a fresh producer() result, in index order.
template <class T, class A, Detail::Producer<T> F>
std::vector<T, A>& FillWith(std::vector<T, A>& array, F producer) {
    for (auto& element : array) element = producer();
    return array;
}
// Every element set to producer(index).
template <class T, class A, Detail::IndexProducer<T> F>
std::vector<T, A>& FillWith(std::vector<T, A>& array, F producer) {
    for (std::size_t i = 0; i < array.size(); ++i) array[i] = producer(static_cast<int>(i));
    return array;
}

// Two-dimensional forms: array[first][second]. The second index runs in the outer loop and the first in the inner
// one, so producers are called column by column; rows shorter than the longest are filled as far as they go.
namespace Detail {
template <class T, class A, class B, class Set>
void FillColumns(std::vector<std::vector<T, A>, B>& array, Set set) {
    std::size_t columns = 0;
    for (const auto& row : array) columns = std::max(columns, row.size());
    for (std::size_t second = 0; second < columns; ++second) {
        for (std::size_t first = 0; first < array.size(); ++first) {
            if (second < array[first].size())
                set(array[first][second], static_cast<int>(first), static_cast<int>(second));
        }
    }
}
}  // namespace Detail

template <class T, class A, class B>
std::vector<std::vector<T, A>, B>& FillWith(std::vector<std::vector<T, A>, B>& array,
                                            const std::type_identity_t<T>& with) {
    Detail::FillColumns(array, [&](T& element, int, int) { element = with; });
    return array;
}
template <class T, class A, class B, Detail::Producer<T> F>
std::vector<std::vector<T, A>, B>& FillWith(std::vector<std::vector<T, A>, B>& array, F producer) {
    Detail::FillColumns(array, [&](T& element, int, int) { element = producer(); });
    return array;
}
// producer(first index, second index).
template <class T, class A, class B, Detail::IndexPairProducer<T> F>
std::vector<std::vector<T, A>, B>& FillWith(std::vector<std::vector<T, A>, B>& array, F producer) {
    Detail::FillColumns(array, [&](T& element, int first, int second) { element = producer(first, second); });
    return array;
}

// Clears the collection (any container with clear() and push_back() or insert()), then adds count items: the
// value, a producer's result per item, or producer(position) for positions 0 .. count - 1. Returns it.
template <class C>
C& InitWith(C& collection, const typename C::value_type& with, int count) {
    collection.clear();
    for (int i = 0; i < count; ++i) Detail::AddTo(collection, with);
    return collection;
}
template <class C, Detail::Producer<typename C::value_type> F>
C& InitWith(C& collection, F producer, int count) {
    collection.clear();
    for (int i = 0; i < count; ++i) Detail::AddTo(collection, producer());
    return collection;
}
template <class C, Detail::IndexProducer<typename C::value_type> F>
C& InitWith(C& collection, F producer, int count) {
    collection.clear();
    for (int i = 0; i < count; ++i) Detail::AddTo(collection, producer(i));
    return collection;
}

// T's default value for an empty list, else the first / last item.
template <class T, class A>
T FirstObject(const std::vector<T, A>& list) {
    return list.empty() ? T{} : list.front();
}
template <class T, class A>
T LastObject(const std::vector<T, A>& list) {
    return list.empty() ? T{} : list.back();
}

// T's default value for an empty list, else the item at random(0, count).
template <class T, class A>
T RandomObject(const std::vector<T, A>& list, const RandomFactory& random = {}) {
    if (list.empty()) return T{};
    return Detail::CheckedAt(list, Detail::Draw(random, 0, static_cast<int>(list.size())));
}

// The sequence ordered by a fresh random GUID per item (Core::Guid::NewGuid), first n items: n = 1 when
// elementsCount <= 0, else min(elementsCount, length).
template <std::ranges::input_range Range>
auto RandomObjects(const Range& sequence, int elementsCount) {
    using T = std::ranges::range_value_t<Range>;
    std::vector<std::pair<Core::Guid, T>> keyed;
    for (const auto& item : sequence) keyed.emplace_back(Core::Guid::NewGuid(), item);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const std::size_t n = elementsCount <= 0 ? 1 : static_cast<std::size_t>(elementsCount);
    std::vector<T> result;
    for (std::size_t i = 0; i < keyed.size() && i < n; ++i) result.push_back(std::move(keyed[i].second));
    return result;
}

// The same array when index < 0 or index >= length; else a new array without that element.
// An absent array throws ArgumentNullException("array").
template <class T, class A>
std::shared_ptr<std::vector<T, A>> RemoveAt(std::shared_ptr<std::vector<T, A>> array, int index) {
    if (!array) throw Core::ArgumentNullException("array");
    if (index < 0 || static_cast<std::size_t>(index) >= array->size()) return array;
    auto result = std::make_shared<std::vector<T, A>>();
    result->reserve(array->size() - 1);
    for (std::size_t i = 0; i < array->size(); ++i) {
        if (i != static_cast<std::size_t>(index)) result->push_back((*array)[i]);
    }
    return result;
}

// Fisher-Yates from the end, in place: while n > 1: k = random(0, n); n = n - 1; swap items k and n.
template <class T, class A>
void Shuffle(std::vector<T, A>& list, const RandomFactory& random = {}) {
    int n = static_cast<int>(list.size());
    while (n > 1) {
        const int k = Detail::Draw(random, 0, n);
        if (k < 0 || k >= n) Detail::ThrowIndexOutOfRange();
        n = n - 1;
        std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
    }
}

// Calls breakFunc on each item in order and stops after the first call that returns true; nothing when empty.
template <std::ranges::input_range Range>
void ForEach(const Range& sequence, const std::function<bool(const std::ranges::range_value_t<Range>&)>& breakFunc) {
    if (!breakFunc) return;
    for (const auto& item : sequence) {
        if (breakFunc(item)) return;
    }
}

}  // namespace Modules::General::ArrayExtension
