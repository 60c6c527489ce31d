// Reading and writing one analytics cache list under its key-value store key, straight on the engine's
// thread-safe store, so the caller's lock is the only one the caches need.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/storage/PlayerPrefs.h"
#include "framework/helpers/JsonSerializer.h"

namespace Modules::Analytics {

class AnalyticsCacheStorage {
public:
    AnalyticsCacheStorage() = delete;

    // The stored list; an absent or empty key gives an empty one. A text the JSON serializer cannot read gets a
    // second go with the framework's simple reader; one neither can read writes one engine warning naming the key
    // and gives an empty list, so start-up goes on.
    template <class Record>
    static std::vector<Record> Read(const std::string& key) {
        const std::string text = Engine::PlayerPrefs::GetString(key);
        if (text.empty()) return {};
        try {
            return Quarrin::Serialization::JsonSerializer().Deserialize<std::vector<Record>>(text);
        } catch (...) {
        }
        try {
            if (std::optional<std::string> strict = SimpleReaderText(text)) {
                return Quarrin::Serialization::JsonSerializer().Deserialize<std::vector<Record>>(*strict);
            }
        } catch (...) {
        }
        LogUnreadable(key);
        return {};
    }

    // The whole list as JSON text; flushed to disk only when asked.
    template <class Record>
    static void Write(const std::string& key, const std::vector<Record>& list, bool flush) {
        Engine::PlayerPrefs::SetString(key, Quarrin::Serialization::JsonSerializer().Serialize(list));
        if (flush) Engine::PlayerPrefs::Save();
    }

    // After a flush: an empty list deletes the key and flushes at once; another is written without a flush.
    template <class Record>
    static void Sync(const std::string& key, const std::vector<Record>& list) {
        if (list.empty()) {
            Delete(key);
        } else {
            Write(key, list, false);
        }
    }

    static void Delete(const std::string& key);

private:
    // What the simple reader makes of the text, written back as strict JSON; none when it reads nothing.
    static std::optional<std::string> SimpleReaderText(const std::string& text);
    static void LogUnreadable(const std::string& key);
};

}  // namespace Modules::Analytics
