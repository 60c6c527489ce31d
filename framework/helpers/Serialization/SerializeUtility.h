// Reflection over an object's fields through its descriptor: deep lookups along the base types, the fields that
// carry an attribute, and their differences between two objects as JSON text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/types/TypeOf.h"
#include "framework/helpers/OrderedDictionary.h"
#include "framework/helpers/Serialization/SerializedField.h"

namespace Modules::General::Serialization {

class SerializeUtility {
public:
    SerializeUtility() = delete;

    using FieldValues = OrderedDictionary<std::string, Core::Object>;

    // The first field called name that type, then each of its base types, declares under flags; null when none.
    static const Core::FieldInfo* GetDeepField(const Core::Type* type, std::string_view name, Core::BindingFlags flags);
    // The fields each of type and its base types declares under flags (the type's own first), leaving out those
    // marked NonSerializedAttribute.
    static std::vector<const Core::FieldInfo*> GetDeepFields(const Core::Type* type, Core::BindingFlags flags);
    // Field name -> current value over the public and non-public instance fields of obj's type and bases that
    // carry attributeType (or an attribute derived from it); empty without an attribute type. ArgumentException
    // "An item with the same key has already been added. Key: <name>" when a type declares a field with the name
    // of a base type's field; ArgumentNullException "obj" for none.
    static FieldValues FindFields(const Core::Object& obj, const Core::Type* attributeType = nullptr);
    // The tagged fields of instance whose JSON text differs from that of the same field of referenceObject, in
    // instance's field order; a field found on one side only is not reported. Each is logged through the debug
    // log as "name : value".
    static std::vector<SerializedField> DiffFields(const Core::Object& referenceObject, const Core::Object& instance,
                                                   const Core::Type* attributeType = nullptr);
};

}  // namespace Modules::General::Serialization
