// Queue-like and null-tolerant access to std::vector lists; a pointer argument stands for a list that may be absent.
#pragma once

#include <utility>
#include <vector>

#include "core/errors/Exception.h"

namespace Modules::General::ListExtensions {

namespace Detail {
// The runtime's message for reading item 0 of an empty list.
[[noreturn]] inline void ThrowEmptyListIndex() {
    throw Core::ArgumentOutOfRangeException(
        "index", "Index was out of range. Must be non-negative and less than the size of the collection.");
}
}  // namespace Detail

// T's default value when the list is absent or empty, else item 0.
template <class T, class A>
T First(const std::vector<T, A>* list) {
    return list == nullptr || list->empty() ? T{} : list->front();
}
template <class T, class A>
T First(const std::vector<T, A>& list) {
    return First(&list);
}

// T's default value when the list is absent or empty, else the last item.
template <class T, class A>
T Last(const std::vector<T, A>* list) {
    return list == nullptr || list->empty() ? T{} : list->back();
}
template <class T, class A>
T Last(const std::vector<T, A>& list) {
    return Last(&list);
}

template <class T, class A>
bool IsNullOrEmpty(const std::vector<T, A>* list) {
    return list == nullptr || list->empty();
}
template <class T, class A>
bool IsNullOrEmpty(const std::vector<T, A>& list) {
    return list.empty();
}

// Appends obj at the end: the queue's tail is the list's end.
template <class T, class A, class U>
void Enqueue(std::vector<T, A>& list, U&& obj) {
    list.push_back(std::forward<U>(obj));
}

// Removes and returns item 0; an empty list throws ArgumentOutOfRangeException("index") and stays unchanged.
template <class T, class A>
T Dequeue(std::vector<T, A>& list) {
    if (list.empty()) Detail::ThrowEmptyListIndex();
    T item = std::move(list.front());
    list.erase(list.begin());
    return item;
}

// Item 0 without removing it; an empty list throws ArgumentOutOfRangeException("index").
template <class T, class A>
T Peek(const std::vector<T, A>& list) {
    if (list.empty()) Detail::ThrowEmptyListIndex();
    return list.front();
}

}  // namespace Modules::General::ListExtensions
