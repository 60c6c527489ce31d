// The design's names of C++ classes, read from their type descriptors: the one place a class name is made.
#pragma once

#include <string>
#include <typeindex>

#include "core/types/TypeOf.h"

namespace Core {

// The descriptor of a C++ type, whatever ran before: a built-in type, or any registered type (known from the
// start of the process); null for a type without a registration.
const Type* FindType(std::type_index cppType);

// The descriptor's Name ("Profile", "List`1") or, with fullName, its FullName ("Lib.Outer+Inner"). A type
// without a registration is named from its C++ spelling instead (namespaces joined by dots, template
// arguments dropped): a readable fallback for diagnostics, so names that are stored, sent or matched come from
// registered types only. For the class of an object pass typeid(object).
std::string ClassName(std::type_index cppType, bool fullName = false);

// The same for a type known where it is named; T must be registered, so the name never comes from the compiler.
template <class T>
std::string ClassName(bool fullName = false) {
    const Type* type = TypeOf<T>();
    return fullName ? type->FullName() : type->Name();
}

}  // namespace Core
