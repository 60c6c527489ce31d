// Callbacks waiting for a keyed one-time event; Call runs each distinct callback of the key once, then forgets it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <exception>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/errors/Exception.h"
#include "core/events/Delegate.h"

namespace Modules::General::HelperClasses {

template <class T>
class CallbackCache {
public:
    using Callback = Core::Delegate<void(T)>;

    // Appends the callback to the key's list unless an equal delegate (same function, or the same member of the
    // same object) is already there. An empty delegate throws ArgumentNullException("callback").
    void AddCallback(const std::string& key, Callback callback) {
        if (!callback) throw Core::ArgumentNullException("callback");
        AddIfMissing(callbacks[key], std::move(callback));
    }

    // False when nothing waits for the key. Otherwise calls the key's callbacks in order with arg, forgets the key
    // and returns true.
    // Re-entrancy: the call runs the list as it was when Call began. A callback that adds callbacks for the same
    // key registers them for the next Call; RemoveAll for the key during the call does not stop it. When a
    // callback throws, the later ones are not called and the key keeps its whole list (ahead of any callback
    // added meanwhile); the error propagates.
    bool Call(const std::string& key, T arg) {
        auto found = callbacks.find(key);
        if (found == callbacks.end()) return false;
        std::vector<Callback> running = std::move(found->second);
        callbacks.erase(found);
        for (const auto& callback : running) {
            try {
                callback(arg);
            } catch (...) {
                Restore(key, std::move(running));
                throw;
            }
        }
        return true;
    }

    bool DoesCallersExist(const std::string& key) const { return callbacks.find(key) != callbacks.end(); }

    // Forgets the key's callbacks without calling them; nothing happens for an unknown key.
    void RemoveAll(const std::string& key) { callbacks.erase(key); }

private:
    static void AddIfMissing(std::vector<Callback>& list, Callback callback) {
        if (std::find(list.begin(), list.end(), callback) == list.end()) list.push_back(std::move(callback));
    }

    void Restore(const std::string& key, std::vector<Callback> running) {
        auto& list = callbacks[key];
        for (auto& added : list) AddIfMissing(running, std::move(added));
        list = std::move(running);
    }

    std::unordered_map<std::string, std::vector<Callback>> callbacks;
};

}  // namespace Modules::General::HelperClasses
