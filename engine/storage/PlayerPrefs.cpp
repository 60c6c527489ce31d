// The settings store's in-memory state: the current values plus the keys changed since the last save.
#include "engine/storage/PlayerPrefs.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_set>
#include <vector>

#include "engine/storage/PrefsDatabase.h"

namespace Engine {

namespace {

using Detail::PrefMap;
using Detail::PrefValue;

struct Store {
    std::mutex mutex;
    std::optional<std::filesystem::path> directory;  // set between Open and Close, even when the file is unusable
    std::unique_ptr<Detail::PrefsDatabase> database;
    PrefMap values;
    std::unordered_set<std::string> dirty;  // keys to write or (when absent from values) delete
    bool clearAll = false;                  // DeleteAll since the last save: every row goes first
};

// Never destroyed, so a worker still reading settings at exit finds a live store.
Store& TheStore() {
    static Store* store = new Store();
    return *store;
}

void FlushLocked(Store& store) {
    if (!store.database || (store.dirty.empty() && !store.clearAll)) return;
    std::vector<Detail::PrefChange> changes;
    changes.reserve(store.dirty.size());
    for (const std::string& key : store.dirty) {
        auto it = store.values.find(key);
        changes.emplace_back(&key, it == store.values.end() ? nullptr : &it->second);
    }
    if (store.database->Flush(store.clearAll, changes)) {
        store.dirty.clear();
        store.clearAll = false;
    }
}

// The loaded rows become the values, except where unsaved changes say otherwise.
void LoadLocked(Store& store) {
    PrefMap loaded;
    store.database = Detail::PrefsDatabase::Open(*store.directory, loaded);
    PrefMap merged = store.clearAll ? PrefMap() : std::move(loaded);
    for (const std::string& key : store.dirty) {
        auto it = store.values.find(key);
        if (it == store.values.end())
            merged.erase(key);
        else
            merged.insert_or_assign(key, it->second);
    }
    store.values = std::move(merged);
}

template <typename T>
T Get(const std::string& key, const T& defaultValue) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    auto it = store.values.find(key);
    if (it == store.values.end()) return defaultValue;
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : defaultValue;
}

void Set(const std::string& key, PrefValue value) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    store.values.insert_or_assign(key, std::move(value));
    store.dirty.insert(key);
}

}  // namespace

void PlayerPrefs::Open(const std::string& directory) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    if (store.directory) {
        FlushLocked(store);
        // What the old file could not take is dropped rather than carried into another directory's file.
        store.database.reset();
        store.values.clear();
        store.dirty.clear();
        store.clearAll = false;
    }
    store.directory = std::filesystem::path(directory);
    LoadLocked(store);
}

void PlayerPrefs::Close() {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    FlushLocked(store);
    store.database.reset();
    store.directory.reset();
    store.values.clear();
    store.dirty.clear();
    store.clearAll = false;
}

int32_t PlayerPrefs::GetInt(const std::string& key, int32_t defaultValue) { return Get(key, defaultValue); }
void PlayerPrefs::SetInt(const std::string& key, int32_t value) { Set(key, value); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return Get(key, defaultValue); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Set(key, value); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Get(key, defaultValue);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Set(key, value); }

bool PlayerPrefs::HasKey(const std::string& key) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    return store.values.count(key) != 0;
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    store.values.erase(key);
    store.dirty.insert(key);
}

void PlayerPrefs::DeleteAll() {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    store.values.clear();
    store.dirty.clear();
    store.clearAll = true;
}

void PlayerPrefs::Save() {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    FlushLocked(store);
}

void PlayerPrefs::SimulateKillForTests() {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    store.database.reset();
    store.values.clear();
    store.dirty.clear();
    store.clearAll = false;
    if (store.directory) LoadLocked(store);
}

}  // namespace Engine
