// Lookups of the in-memory storage, with the dictionary's error for a missing key.
#include "framework/storage/InMemoryKeyValueStorage.h"

#include "core/errors/Exception.h"

namespace Modules::Quarrin::Storage {

bool InMemoryKeyValueStorage::TryGetValue(const std::string& key, std::optional<std::string>& value) {
    auto found = values.find(key);
    if (found == values.end()) {
        value.reset();
        return false;
    }
    value = found->second;
    return true;
}

std::string InMemoryKeyValueStorage::Get(const std::string& key) {
    auto found = values.find(key);
    if (found == values.end()) {
        throw Core::KeyNotFoundException("The given key '" + key + "' was not present in the dictionary.");
    }
    return found->second;
}

}  // namespace Modules::Quarrin::Storage
