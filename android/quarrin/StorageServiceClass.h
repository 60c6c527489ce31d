// The framework's Java storage class (org.quarrin.foundation.storage.StorageService): the app's writable roots.
#pragma once

namespace Android::Quarrin {

inline constexpr const char* StorageServiceClassName = "org.quarrin.foundation.storage.StorageService";

// Loads the class: static getInternalStoragePath() and getCacheStoragePath(), each "()Ljava/lang/String;",
// answer "quarrin" under the persistent data path and under the cache path, creating the directory first.
void DefineStorageServiceClass();

}  // namespace Android::Quarrin
