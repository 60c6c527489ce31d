// A converter teaches the JSON serializer its own form for one or more C++ types, in place of the form their own
// conversion gives; the serializer asks each converter of its settings, in order, whether it takes a type.
#pragma once

#include <any>
#include <nlohmann/json.hpp>
#include <typeindex>

namespace Modules::Quarrin::Serialization {

// The JSON tree the serializers build and read; it keeps object members in the order they were written.
using Json = nlohmann::ordered_json;

class JsonSerializer;

class JsonConverter {
public:
    virtual ~JsonConverter() = default;

    // Fills writer, the node standing for value. value holds the C++ value (of a type CanConvert accepted), or
    // nothing for a null value.
    virtual void WriteJson(Json& writer, const std::any& value, const JsonSerializer& serializer) const = 0;
    // The value of objectType that reader stands for. existingValue holds the current value of the member being
    // read, when there is one. Errors of reading (a missing member, a member of the wrong kind) reach the caller.
    virtual std::any ReadJson(const Json& reader, std::type_index objectType, const std::any& existingValue,
                              const JsonSerializer& serializer) const = 0;
    virtual bool CanConvert(std::type_index objectType) const = 0;
};

}  // namespace Modules::Quarrin::Serialization
