// A key-value storage that is only a dictionary: nothing is ever written anywhere.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "framework/storage/IKeyValueStorage.h"

namespace Modules::Quarrin::Storage {

// The dictionary's own rules; not locked, like the dictionary it is.
class InMemoryKeyValueStorage : public IKeyValueStorage {
public:
    bool ContainsKey(const std::string& key) override { return values.count(key) != 0; }
    bool Remove(const std::string& key) override { return values.erase(key) != 0; }
    bool TryGetValue(const std::string& key, std::optional<std::string>& value) override;
    // Nothing to make durable.
    void Save() override {}
    // An absent key throws KeyNotFoundException("The given key '<key>' was not present in the dictionary.").
    std::string Get(const std::string& key) override;
    // Adds or replaces.
    void Set(const std::string& key, const std::string& value) override { values.insert_or_assign(key, value); }

    std::size_t Count() const noexcept { return values.size(); }

private:
    std::unordered_map<std::string, std::string> values;
};

}  // namespace Modules::Quarrin::Storage
