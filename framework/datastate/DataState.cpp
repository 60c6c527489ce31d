// The dotted-path value tree and its listeners.
#include "framework/datastate/DataState.h"

#include <algorithm>

namespace Modules::General {

// Resolves a dotted path by splitting it, walking the nodes named by the leading parts and looking
// up the last part among the values of the node reached. Listeners sit in a flat list outside the
// tree and are matched by the whole path text, so removing a value leaves them registered. The
// parts are views into the caller's string, which must outlive them.
std::vector<std::string_view> DataState::Split(std::string_view path) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t dot = path.find('.', start);
        if (dot == std::string_view::npos) {
            // The rest is added even when empty, so the result has at least one part and callers
            // may use back() unchecked: "a..b" gives "a", "" and "b".
            parts.push_back(path.substr(start));
            return parts;
        }
        parts.push_back(path.substr(start, dot - start));
        start = dot + 1;
    }
}

DataState::StateLeaf* DataState::FindNode(const std::vector<std::string_view>& parts) const {
    StateLeaf* node = leaf.get();
    // Stops before the last part: "a.b.c" ends at node b, while "a" stays at the root. A missing
    // node gives null and is not created.
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        auto child = node->leaves.find(parts[i]);
        if (child == node->leaves.end()) return nullptr;
        node = child->second.get();
    }
    return node;
}

const std::any* DataState::Find(const std::string& valueName) const {
    const auto parts = Split(valueName);
    const StateLeaf* node = FindNode(parts);
    if (!node) return nullptr;
    auto entry = node->values.find(parts.back());
    // Null means no entry, which differs from a pointer to an entry holding an empty std::any.
    return entry == node->values.end() ? nullptr : &entry->second;
}

void DataState::Remove(const std::string& valueName) {
    const auto parts = Split(valueName);
    StateLeaf* node = FindNode(parts);
    if (!node) return;
    auto entry = node->values.find(parts.back());
    if (entry == node->values.end()) return;
    node->values.erase(entry);
    // Erasing the child frees its whole subtree through the owning pointers. The name still reads
    // correctly after the value is erased because it views valueName, not the map's key.
    if (auto child = node->leaves.find(parts.back()); child != node->leaves.end()) node->leaves.erase(child);
}

void DataState::AddListener(const std::string& valueName, UpdateCallback callback) {
    // The group is copied now, so a later Listen call does not move this listener.
    listeners.push_back(
        std::make_shared<const StateListener>(StateListener{std::move(callback), currentGroup, valueName}));
}

void DataState::RemoveListener(const std::string& valueName) {
    auto found = std::find_if(listeners.begin(), listeners.end(),
                              [&](const auto& listener) { return listener->listenValue == valueName; });
    if (found != listeners.end()) listeners.erase(found);
}

void DataState::Stop(const std::string& groupName) {
    std::erase_if(listeners, [&](const auto& listener) { return listener->groupName == groupName; });
}

void DataState::Notify(const std::string& valueName, const std::any& oldValue, const std::any& newValue) {
    // A snapshot: listeners added or removed by a callback take effect from the next Set.
    std::vector<std::shared_ptr<const StateListener>> called;
    // Copying the shared pointers keeps a listener alive while its callback runs, even if that
    // callback removes it.
    for (const auto& listener : listeners)
        if (listener->listenValue == valueName) called.push_back(listener);
    for (const auto& listener : called)
        if (listener->updateCallback) listener->updateCallback(oldValue, newValue);
}

}  // namespace Modules::General
