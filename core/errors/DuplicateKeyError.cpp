// The duplicate-key message as the runtime words it.
#include "core/errors/DuplicateKeyError.h"

#include <string>

namespace Core {

ArgumentException DuplicateKeyError(std::string_view key) {
    return ArgumentException("An item with the same key has already been added. Key: " + std::string(key));
}

}  // namespace Core
