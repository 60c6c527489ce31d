// A converter the JSON reader and writer use in place of a type's fields: written as another value, rebuilt from
// the string-to-object dictionary the reader made of it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/types/TypeOf.h"
#include "framework/helpers/OrderedDictionary.h"

namespace Vaskel {

// What the reader makes of a JSON object and a JSON array when it is not told a more precise type.
using JsonDictionary = Modules::General::OrderedDictionary<std::string, Core::Object>;
using JsonList = std::vector<Core::Object>;

class JSONCustomConverter {
public:
    virtual ~JSONCustomConverter() = default;

    virtual bool IsCanBeDeserialized(std::string_view typeName) const = 0;
    virtual bool IsCanBeDeserialized(const Core::Type* type) const = 0;
    // The value the writer writes in place of value.
    virtual Core::Object Serialize(const Core::Object& value) const = 0;
    // The object rebuilt from what the reader produced; InvalidCastException when that is not a string-to-object
    // dictionary, KeyNotFoundException when an entry the converter needs is missing.
    virtual Core::Object Deserialize(const Core::Object& value) const = 0;
};

}  // namespace Vaskel
