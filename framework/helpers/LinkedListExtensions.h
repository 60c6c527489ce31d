// Bulk append and emptiness test for std::list; a pointer argument stands for a list that may be absent.
#pragma once

#include <list>

namespace Modules::General::LinkedListExtensions {

// Appends every item of range at the end, in the range's order.
template <class T, class A, class Range>
void AddRangeAsLast(std::list<T, A>& list, const Range& range) {
    for (const auto& item : range) list.push_back(item);
}

template <class T, class A>
bool IsNullOrEmpty(const std::list<T, A>* list) {
    return list == nullptr || list->empty();
}
template <class T, class A>
bool IsNullOrEmpty(const std::list<T, A>& list) {
    return list.empty();
}

}  // namespace Modules::General::LinkedListExtensions
