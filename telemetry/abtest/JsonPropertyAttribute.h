// The JSON name of a record's member when it differs from the member's own name; set with Attribute() after it.
#pragma once

#include <string>
#include <utility>

#include "core/types/TypeOf.h"

namespace Modules::AbTest {

class JsonPropertyAttribute {
public:
    JsonPropertyAttribute() = default;
    explicit JsonPropertyAttribute(std::string propertyName) : PropertyName(std::move(propertyName)) {}

    std::string PropertyName;
};

BREWDOCK_CLASS(JsonPropertyAttribute, "Modules.AbTest", "JsonPropertyAttribute") {}

}  // namespace Modules::AbTest
