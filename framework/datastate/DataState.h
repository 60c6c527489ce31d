// An in-memory tree of typed values addressed by dotted paths, with change listeners per exact path.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/errors/Exception.h"

namespace Modules::General {

// Main thread only. A path splits at every "." (empty parts are names too): all parts but the last name nodes,
// the last names a value inside the last node. A node may hold a value and a child node under the same name.
class DataState {
public:
    // Called with the old and the new value (std::any holding the T of the Set).
    using UpdateCallback = std::function<void(const std::any& oldValue, const std::any& newValue)>;

    struct StateListener {
        UpdateCallback updateCallback;
        std::string groupName;
        std::string listenValue;  // the exact path listened to
    };

    struct StateLeaf {
        std::map<std::string, std::any, std::less<>> values;
        std::map<std::string, std::unique_ptr<StateLeaf>, std::less<>> leaves;
        StateLeaf* parent = nullptr;
    };

    DataState() : leaf(std::make_unique<StateLeaf>()) {}

    // Reads the old value first, so a path holding another type fails with InvalidCastException before anything
    // changes. Then stores and calls the path's listeners (old, new) in registration order, even when unchanged.
    template <class T>
    void Set(const std::string& valueName, T value) {
        T old = Get<T>(valueName);
        StateLeaf* node = leaf.get();
        auto parts = Split(valueName);
        for (size_t i = 0; i + 1 < parts.size(); ++i) {
            auto& child = node->leaves[std::string(parts[i])];
            if (!child) {
                child = std::make_unique<StateLeaf>();
                child->parent = node;
            }
            node = child.get();
        }
        node->values[std::string(parts.back())] = value;
        Notify(valueName, std::any(std::move(old)), std::any(std::move(value)));
    }

    // False, with T's default, when absent. A value of another type fails with InvalidCastException; an empty
    // (null) entry is none for a pointer type and fails with NullReferenceException for a value type.
    template <class T>
    bool TryGet(const std::string& valueName, T& value) const {
        value = T();
        const std::any* entry = Find(valueName);
        if (!entry) return false;
        if (!entry->has_value()) {
            if constexpr (IsNullable<T>::value) return true;
            throw Core::NullReferenceException();
        }
        const T* typed = std::any_cast<T>(entry);
        if (!typed) throw Core::InvalidCastException();
        value = *typed;
        return true;
    }

    template <class T>
    T Get(const std::string& valueName) const {
        T value;
        TryGet(valueName, value);
        return value;
    }

    // Removes the value and the child node of the same name with everything below it; nothing when there is no
    // value of that name. Notifies no one.
    void Remove(const std::string& valueName);

    void AddListener(const std::string& valueName, UpdateCallback callback);  // duplicates allowed
    void RemoveListener(const std::string& valueName);                        // the earliest one only
    void Listen(const std::string& groupName) { currentGroup = groupName; }   // group of listeners added next
    void Stop(const std::string& groupName);                                  // every listener of the group

    size_t ListenerCount() const { return listeners.size(); }

private:
    template <class T>
    struct IsNullable : std::false_type {};
    template <class X>
    struct IsNullable<std::shared_ptr<X>> : std::true_type {};
    template <class X>
    struct IsNullable<X*> : std::true_type {};

    static std::vector<std::string_view> Split(std::string_view path);
    StateLeaf* FindNode(const std::vector<std::string_view>& parts) const;
    const std::any* Find(const std::string& valueName) const;
    void Notify(const std::string& valueName, const std::any& oldValue, const std::any& newValue);

    std::vector<std::shared_ptr<const StateListener>> listeners;
    std::unique_ptr<StateLeaf> leaf;
    std::string currentGroup = "default";
};

}  // namespace Modules::General
