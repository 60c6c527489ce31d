// The runtime's error for adding a key that a keyed collection already holds, in one place for every collection.
#pragma once

#include <string_view>

#include "core/errors/Exception.h"

namespace Core {

// ArgumentException "An item with the same key has already been added. Key: {key}"; throw what it returns.
ArgumentException DuplicateKeyError(std::string_view key);

}  // namespace Core
