// What a JSON serializer is made from: how reading treats values already held, and the converters it consults.
#pragma once

#include <memory>
#include <vector>

#include "framework/helpers/JsonConverter.h"

namespace Modules::Quarrin::Serialization {

// Reading always builds every value afresh (objects and collections a member held are replaced, never filled in),
// whatever is chosen here; the choice is kept so that settings read as their authors wrote them.
enum class ObjectCreationHandling { Auto = 0, Reuse = 1, Replace = 2 };

struct JsonSerializerSettings {
    ObjectCreationHandling objectCreationHandling = ObjectCreationHandling::Auto;
    // Asked in order; the first that can convert a type converts it, at the top and inside other values alike.
    std::vector<std::shared_ptr<JsonConverter>> converters;
};

}  // namespace Modules::Quarrin::Serialization
