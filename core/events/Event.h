// Multicast event: an immutable subscriber list replaced whole by compare-and-swap; raising calls a snapshot.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/events/AtomicSharedPtr.h"
#include "core/events/Delegate.h"

namespace Core {

// Names one subscription of one event; tokens are unique across the process, so a token never matches another
// event's subscription. A default token names nothing.
class SubscriptionToken {
public:
    constexpr SubscriptionToken() noexcept = default;
    constexpr explicit SubscriptionToken(uint64_t id) noexcept : id(id) {}
    constexpr uint64_t Id() const noexcept { return id; }
    constexpr explicit operator bool() const noexcept { return id != 0; }
    friend constexpr bool operator==(SubscriptionToken, SubscriptionToken) noexcept = default;

private:
    uint64_t id = 0;
};

namespace Detail {

class EventStateBase {
public:
    virtual ~EventStateBase() = default;
    virtual bool Remove(SubscriptionToken token) = 0;
};

inline uint64_t NextSubscriptionId() noexcept {
    static std::atomic<uint64_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace Detail

// Leaves its subscription when destroyed or reset; outliving the event is safe (it then does nothing).
class ScopedSubscription {
public:
    ScopedSubscription() noexcept = default;
    ScopedSubscription(std::weak_ptr<Detail::EventStateBase> event, SubscriptionToken token) noexcept
        : event(std::move(event)), token(token) {}
    ScopedSubscription(ScopedSubscription&& other) noexcept
        : event(std::move(other.event)), token(std::exchange(other.token, SubscriptionToken{})) {}
    ScopedSubscription& operator=(ScopedSubscription&& other) noexcept {
        if (this != &other) {
            Reset();
            event = std::move(other.event);
            token = std::exchange(other.token, SubscriptionToken{});
        }
        return *this;
    }
    ScopedSubscription(const ScopedSubscription&) = delete;
    ScopedSubscription& operator=(const ScopedSubscription&) = delete;
    ~ScopedSubscription() { Reset(); }

    // Unsubscribes now; true when the subscription was still there.
    bool Reset() noexcept {
        auto target = event.lock();
        event.reset();
        bool removed = target && token && target->Remove(token);
        token = SubscriptionToken{};
        return removed;
    }
    // Keeps the subscription and gives up the duty to end it.
    SubscriptionToken Release() noexcept {
        event.reset();
        return std::exchange(token, SubscriptionToken{});
    }
    SubscriptionToken Token() const noexcept { return token; }
    explicit operator bool() const noexcept { return static_cast<bool>(token); }

private:
    std::weak_ptr<Detail::EventStateBase> event;
    SubscriptionToken token;
};

// Raise() calls a snapshot: handlers added or removed during it take effect from the next Raise(). Handlers run
// in subscription order on the raising thread; an exception from one ends that raise and reaches the raiser.
// Subscribing, unsubscribing and raising are safe from any thread.
template <class... Args>
class Event {
public:
    using Handler = Delegate<void(Args...)>;

    Event() : state(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    // Subscriptions travel with the moved event; the moved-from event is left empty and usable.
    Event(Event&& other) : state(std::exchange(other.state, std::make_shared<State>())) {}
    Event& operator=(Event&& other) {
        if (this != &other) state = std::exchange(other.state, std::make_shared<State>());
        return *this;
    }

    // Accepts a Delegate or any callable (a lambda becomes a fresh identity). An empty handler is ignored and
    // gets an empty token.
    SubscriptionToken Subscribe(Handler handler) {
        if (!handler) return SubscriptionToken{};
        SubscriptionToken token(Detail::NextSubscriptionId());
        state->Update([&](List& list) {
            list.push_back(Entry{handler, token});
            return true;
        });
        return token;
    }

    // The same as Subscribe, ended when the returned object goes away.
    [[nodiscard]] ScopedSubscription SubscribeScoped(Handler handler) {
        SubscriptionToken token = Subscribe(std::move(handler));
        return ScopedSubscription(std::weak_ptr<Detail::EventStateBase>(state), token);
    }

    // Removes the most recent subscription of an equal delegate; false when none matched.
    bool Unsubscribe(const Handler& handler) {
        if (!handler) return false;
        return state->Update([&](List& list) {
            for (auto it = list.rbegin(); it != list.rend(); ++it) {
                if (it->handler == handler) {
                    list.erase(std::next(it).base());
                    return true;
                }
            }
            return false;
        });
    }

    bool Unsubscribe(SubscriptionToken token) { return state->Remove(token); }

    void Raise(Args... args) const {
        auto snapshot = state->list.Load();
        if (!snapshot) return;
        for (const Entry& entry : *snapshot) entry.handler(args...);
    }
    void operator()(Args... args) const { Raise(std::forward<Args>(args)...); }

    void Clear() { state->list.Store(nullptr); }
    std::size_t Count() const {
        auto snapshot = state->list.Load();
        return snapshot ? snapshot->size() : 0;
    }
    bool IsEmpty() const { return Count() == 0; }

private:
    struct Entry {
        Handler handler;
        SubscriptionToken token;
    };
    using List = std::vector<Entry>;

    struct State final : Detail::EventStateBase {
        // Null stands for the empty list, so an event nobody subscribes to allocates nothing more.
        Detail::AtomicSharedPtr<const List> list;

        // Copies the current list, lets edit change the copy (it returns false to leave everything as it was)
        // and publishes the copy, retrying when another thread published first.
        template <class Edit>
        bool Update(Edit&& edit) {
            std::shared_ptr<const List> current = list.Load();
            for (;;) {
                auto next = current ? std::make_shared<List>(*current) : std::make_shared<List>();
                if (!edit(*next)) return false;
                std::shared_ptr<const List> published = next->empty() ? nullptr : std::move(next);
                if (list.CompareExchange(current, std::move(published))) return true;
            }
        }

        bool Remove(SubscriptionToken token) override {
            if (!token) return false;
            return Update([&](List& entries) {
                for (auto it = entries.begin(); it != entries.end(); ++it) {
                    if (it->token == token) {
                        entries.erase(it);
                        return true;
                    }
                }
                return false;
            });
        }
    };

    std::shared_ptr<State> state;
};

}  // namespace Core
