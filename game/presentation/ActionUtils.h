// Swapping a callback variable before calling what it held, so a one-shot callback that sets the same variable
// again (or calls back into it) is safe.
#pragma once

#include <functional>
#include <utility>

namespace ActionUtils {

// variable takes replacement; then the callback it held before, if any, is called.
inline void ResetAndCall(std::function<void()>& variable, std::function<void()> replacement = {}) {
    auto previous = std::exchange(variable, std::move(replacement));
    if (previous) previous();
}

// The same, calling the old callback with the value(s).
template <class A>
void ResetAndCall(std::function<void(A)>& variable, A value, std::function<void(A)> replacement = {}) {
    auto previous = std::exchange(variable, std::move(replacement));
    if (previous) previous(std::move(value));
}

template <class A, class B>
void ResetAndCall(std::function<void(A, B)>& variable, A first, B second, std::function<void(A, B)> replacement = {}) {
    auto previous = std::exchange(variable, std::move(replacement));
    if (previous) previous(std::move(first), std::move(second));
}

}  // namespace ActionUtils
