// One Java class's state behind one lock, since native calls and the test driver reach it from any thread.
#pragma once

#include <mutex>
#include <utility>

namespace Android::XUBridge {

template <class State>
class XUJavaClassState {
public:
    // Runs use(state) under the lock and returns what it returns.
    template <class F>
    auto Use(F&& use) {
        std::lock_guard<std::mutex> lock(mutex);
        return use(state);
    }
    template <class T>
    T Get(T State::*field) {
        std::lock_guard<std::mutex> lock(mutex);
        return state.*field;
    }
    template <class T, class V>
    void Set(T State::*field, V&& value) {
        std::lock_guard<std::mutex> lock(mutex);
        state.*field = std::forward<V>(value);
    }
    void Reset() {
        std::lock_guard<std::mutex> lock(mutex);
        state = State{};
    }

private:
    std::mutex mutex;
    State state;
};

}  // namespace Android::XUBridge
