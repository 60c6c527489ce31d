// The event a control raises (a click, a new value): listeners added at run time, called in the order added.
// Main thread only. Invoke() calls a snapshot: listeners added or removed during it take effect from the next
// Invoke(), and a listener may invoke the same event again (a field that puts its text back).
//
// A copy (Instantiate of a control) starts with no listeners: what a template wires is wired again when its
// factory runs, and a copied scene object is wired by whoever made it, as run-time listeners are never copied.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/events/Delegate.h"
#include "core/events/Event.h"

namespace Engine::Events {

template <class... Args>
class ListenerEvent {
public:
    using Listener = Core::Delegate<void(Args...)>;

    ListenerEvent() = default;
    ListenerEvent(const ListenerEvent&) {}
    ListenerEvent& operator=(const ListenerEvent&) {
        listeners.reset();
        return *this;
    }

    // An empty listener is ignored (empty token). Leave by the token or by the same delegate.
    Core::SubscriptionToken AddListener(Listener listener) {
        if (!listener) return {};
        const Core::SubscriptionToken token(Core::Detail::NextSubscriptionId());
        auto next = Copy();
        next->push_back(Entry{std::move(listener), token});
        listeners = std::move(next);
        return token;
    }
    // The most recent listener equal to the delegate; false when none is.
    bool RemoveListener(const Listener& listener) {
        return RemoveWhere([&](const Entry& entry) { return entry.listener == listener; });
    }
    bool RemoveListener(Core::SubscriptionToken token) {
        return token && RemoveWhere([&](const Entry& entry) { return entry.token == token; });
    }
    void RemoveAllListeners() { listeners.reset(); }
    size_t listenerCount() const { return listeners ? listeners->size() : 0; }

    void Invoke(Args... args) const {
        const std::shared_ptr<const List> snapshot = listeners;
        if (!snapshot) return;
        for (const Entry& entry : *snapshot) entry.listener(args...);
    }

private:
    struct Entry {
        Listener listener;
        Core::SubscriptionToken token;
    };
    using List = std::vector<Entry>;

    std::shared_ptr<List> Copy() const {
        return listeners ? std::make_shared<List>(*listeners) : std::make_shared<List>();
    }

    template <class Match>
    bool RemoveWhere(Match&& match) {
        if (!listeners) return false;
        for (size_t i = listeners->size(); i-- > 0;) {
            if (!match((*listeners)[i])) continue;
            auto next = Copy();
            next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
            listeners = next->empty() ? nullptr : std::move(next);
            return true;
        }
        return false;
    }

    std::shared_ptr<const List> listeners;  // replaced whole, so a running Invoke keeps its snapshot
};

}  // namespace Engine::Events
