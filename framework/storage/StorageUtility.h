// The narrow string store the device-identity code uses; made on first use on the main thread.
#pragma once

#include <memory>
#include <string>

#include "framework/storage/IStorage.h"

namespace Modules::General {

class StorageUtility {
public:
    static StorageUtility& Instance();  // not thread-safe: main thread only

    std::string Load(const std::string& key) { return storage->Load(key); }
    void Save(const std::string& key, const std::string& value) { storage->Save(key, value); }
    void Remove(const std::string& key) { storage->Remove(key); }

private:
    StorageUtility();
    std::unique_ptr<IStorage> storage;
};

}  // namespace Modules::General
