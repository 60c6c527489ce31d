// The types a stored type name may resolve to: a saved record names its value's type, and only the types
// allowed here are ever made from such a name.
#pragma once

#include <string_view>

#include "core/types/TypeOf.h"

namespace Modules::General::Serialization {

// Process-wide; any thread. The built-in value types, string and object are allowed from the start, and so are
// the dictionary and object array the JSON reader makes of untyped text.
class SerializedTypeRegistry {
public:
    SerializedTypeRegistry() = delete;

    static void Allow(const Core::Type* type);  // ArgumentNullException "type" for null
    template <class T>
    static void Allow() {
        Allow(Core::TypeOf<T>());
    }
    // The allowed type of that full name ("System.Int32", "Cafe.Order"); null when none is allowed.
    static const Core::Type* Find(std::string_view fullName);
    // Back to the built-in types only.
    static void ResetForTests();
};

}  // namespace Modules::General::Serialization
