// The engine's key-value settings store as a key-value storage: values are seen at once and reach the disk on Save.
#pragma once

#include <optional>
#include <string>

#include "framework/storage/IKeyValueStorage.h"

namespace Modules::Quarrin::Storage {

// No state of its own; every instance is the same store.
class PlayerPrefsStorage : public IKeyValueStorage {
public:
    // A key holding a value of any kind.
    bool ContainsKey(const std::string& key) override;
    // Deletes a present key and answers true; an absent key is left alone and answers false.
    bool Remove(const std::string& key) override;
    // Present: true and the stored string; absent: false and null.
    bool TryGetValue(const std::string& key, std::optional<std::string>& value) override;
    // Flushes the store to disk.
    void Save() override;
    // The stored string; "" when absent.
    std::string Get(const std::string& key) override;
    // Stored at once in memory, not yet flushed.
    void Set(const std::string& key, const std::string& value) override;
};

}  // namespace Modules::Quarrin::Storage
