// The root directories a storage path can be resolved under.
#pragma once

#include <string>

namespace Modules::Quarrin::Storage {

// Undefined: the path is used as given.
enum class StorageScope : int { Undefined = 0, Roaming = 1, Local = 2, Cache = 3 };

// "Undefined", "Roaming", "Local", "Cache"; the number for any other value.
std::string StorageScopeName(StorageScope scope);

}  // namespace Modules::Quarrin::Storage
