// A string store keyed by name, as the device-identity code keeps its stored device id.
#pragma once

#include <string>

namespace Modules::General {

class IStorage {
public:
    virtual ~IStorage() = default;
    virtual void Initialize() = 0;
    virtual std::string Load(const std::string& key) = 0;  // "" when missing
    virtual void Save(const std::string& key, const std::string& value) = 0;
    virtual void Remove(const std::string& key) = 0;
};

}  // namespace Modules::General
