// One list of saved progress: read from its key on first use and then served as this same live list; every change
// is written back whole as compact JSON. Stored text that is not a list of items reads as the default, which is
// not written until the list next changes, so the unreadable text stays for whoever can mend it.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/storage/CustomPlayerPrefs.h"

namespace SavedListDetail {

// The saved array under key, or none (logged when the text is there but unreadable).
std::optional<nlohmann::json> ReadArray(const std::string& key);
void LogUnreadable(const std::string& key);

}  // namespace SavedListDetail

template <class T>
class SavedList {
public:
    // read makes one item from its JSON (false when it cannot); write gives an item's JSON.
    using Read = bool (*)(const nlohmann::json&, T&);
    using Write = nlohmann::json (*)(const T&);

    SavedList(std::string key, std::vector<T> defaults, Read read, Write write)
        : key(std::move(key)), defaults(std::move(defaults)), read(read), write(write) {}

    std::vector<T>& Items() {
        if (!items) items = Load();
        return *items;
    }

    // Writes the list whole under its key, without an immediate save.
    void Store() {
        auto array = nlohmann::json::array();
        for (const T& item : Items()) array.push_back(write(item));
        Modules::General::CustomPlayerPrefs::SetObjectValue(key, array);
    }

    // The next use reads the store again.
    void Forget() { items.reset(); }

private:
    std::vector<T> Load() const {
        auto stored = SavedListDetail::ReadArray(key);
        if (!stored) return defaults;
        std::vector<T> result;
        result.reserve(stored->size());
        for (const auto& element : *stored) {
            T item{};
            if (!read(element, item)) {
                SavedListDetail::LogUnreadable(key);
                return defaults;
            }
            result.push_back(std::move(item));
        }
        return result;
    }

    std::string key;
    std::vector<T> defaults;
    Read read;
    Write write;
    std::optional<std::vector<T>> items;
};
