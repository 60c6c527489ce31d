// Helpers over std::unordered_set; a pointer argument stands for a set that may be absent.
#pragma once

#include <cstddef>
#include <unordered_set>

namespace Modules::General::HashSetExtensions {

template <class T, class H, class E, class A>
void AddIfNotContains(std::unordered_set<T, H, E, A>& set, const T& item) {
    set.insert(item);  // a present item leaves the set unchanged
}

// Adds each item of range in order; items already present change nothing.
template <class T, class H, class E, class A, class Range>
void AddRange(std::unordered_set<T, H, E, A>& set, const Range& range) {
    for (const auto& item : range) set.insert(item);
}
template <class T, class H, class E, class A, class Range>
void AddRangeIfNotContains(std::unordered_set<T, H, E, A>& set, const Range& range) {
    AddRange(set, range);
}

template <class T, class H, class E, class A>
bool IsNullOrEmpty(const std::unordered_set<T, H, E, A>* set) {
    return set == nullptr || set->empty();
}
template <class T, class H, class E, class A>
bool IsNullOrEmpty(const std::unordered_set<T, H, E, A>& set) {
    return set.empty();
}

// The item at position index of the set's own enumeration order (a linear walk); T's default value for an absent
// or empty set and for an index that is negative or not below the count.
template <class T, class H, class E, class A>
T ItemAtIndexLinear(const std::unordered_set<T, H, E, A>* set, int index) {
    if (set == nullptr || index < 0 || static_cast<std::size_t>(index) >= set->size()) return T{};
    auto it = set->begin();
    for (int i = 0; i < index; ++i) ++it;
    return *it;
}
template <class T, class H, class E, class A>
T ItemAtIndexLinear(const std::unordered_set<T, H, E, A>& set, int index) {
    return ItemAtIndexLinear(&set, index);
}

}  // namespace Modules::General::HashSetExtensions
