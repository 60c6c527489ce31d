// The narrow string store the device-identity code uses.
#include "framework/storage/StorageUtility.h"

#include "framework/storage/AndroidPlayerPrefsStorage.h"

namespace Modules::General {

StorageUtility::StorageUtility() : storage(std::make_unique<AndroidPlayerPrefsStorage>()) { storage->Initialize(); }

StorageUtility& StorageUtility::Instance() {
    static StorageUtility* instance = new StorageUtility();  // never destroyed: outlives static destruction
    return *instance;
}

}  // namespace Modules::General
