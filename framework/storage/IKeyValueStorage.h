// A store of strings under string keys, on which key-value data sources keep their models.
#pragma once

#include <optional>
#include <string>

namespace Modules::Quarrin::Storage {

class IKeyValueStorage {
public:
    virtual ~IKeyValueStorage() = default;

    virtual bool ContainsKey(const std::string& key) = 0;
    // True when the key was present and is now gone.
    virtual bool Remove(const std::string& key) = 0;
    // value is the stored string, or null (nullopt) when the answer is false.
    virtual bool TryGetValue(const std::string& key, std::optional<std::string>& value) = 0;
    // Makes what was written durable.
    virtual void Save() = 0;
    // The indexer: get and set.
    virtual std::string Get(const std::string& key) = 0;
    virtual void Set(const std::string& key, const std::string& value) = 0;
};

}  // namespace Modules::Quarrin::Storage
