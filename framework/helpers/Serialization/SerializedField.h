// One field's value as JSON text, as found by SerializeUtility::DiffFields, ready to be applied to an object.
#pragma once

#include <string>

#include "core/types/TypeOf.h"

namespace Modules::General::Serialization {

class SerializedField {
public:
    std::string field;      // the field's name
    std::string jsonValue;  // the JSON text of its value (Vaskel::JsonConvert)

    // Reads jsonValue as the type of obj's field called field (public or not, declared by obj's type or a base)
    // and writes it into that field when the result is an instance of the field's type. Nothing happens for
    // none, for a missing field or for a value of another type; errors of the JSON reader reach the caller.
    void ApplyValue(const Core::Object& obj) const;
};

}  // namespace Modules::General::Serialization
