// A shared_ptr that threads may load, store and compare-and-swap at once, for copy-on-write lists.
#pragma once

#include <atomic>
#include <memory>
#include <thread>
#include <utility>

namespace Core::Detail {

// The pointer swap is guarded by a spin bit held only for a reference-count step, never while a pointee is
// copied, called or destroyed. std::atomic<std::shared_ptr> works the same way, but libstdc++ 12 releases its
// bit with relaxed order in load(), a race that ThreadSanitizer reports; this one releases with release order.
template <class T>
class AtomicSharedPtr {
public:
    AtomicSharedPtr() noexcept = default;
    AtomicSharedPtr(const AtomicSharedPtr&) = delete;
    AtomicSharedPtr& operator=(const AtomicSharedPtr&) = delete;

    std::shared_ptr<T> Load() const noexcept {
        Guard guard(busy);
        return value;
    }

    void Store(std::shared_ptr<T> desired) noexcept {
        {
            Guard guard(busy);
            value.swap(desired);
        }
        // desired now holds the old pointee, released here outside the bit.
    }

    // Replaces the pointer with desired when it still is expected (the same object); otherwise loads the
    // current pointer into expected and returns false.
    bool CompareExchange(std::shared_ptr<T>& expected, std::shared_ptr<T> desired) noexcept {
        std::shared_ptr<T> previous;
        {
            Guard guard(busy);
            if (value != expected) {
                previous = std::exchange(expected, value);
                return false;
            }
            previous = std::exchange(value, std::move(desired));
        }
        return true;
    }

private:
    class Guard {
    public:
        explicit Guard(std::atomic_flag& flag) noexcept : flag(flag) {
            while (flag.test_and_set(std::memory_order_acquire)) std::this_thread::yield();
        }
        ~Guard() { flag.clear(std::memory_order_release); }

    private:
        std::atomic_flag& flag;
    };

    mutable std::atomic_flag busy = ATOMIC_FLAG_INIT;
    std::shared_ptr<T> value;
};

}  // namespace Core::Detail
