// The JSON form of the engine's colours that other subsystems read and write through their settings:
// {"a":..,"r":..,"g":..,"b":..}, each a fraction 0 to 1.
#pragma once

#include <any>
#include <typeindex>

#include "framework/helpers/JsonConverter.h"

namespace Modules::Quarrin::Serialization {

class ColorConverter : public JsonConverter {
public:
    // An object of exactly "a", "r", "g", "b" in that order, each a number from a 32-bit float; a byte colour's bytes
    // are divided by 255 first. Nothing gives null; anything else fails with InvalidCastException.
    void WriteJson(Json& writer, const std::any& value, const JsonSerializer& serializer) const override;
    // null gives the colour of objectType with every component 0. An object gives its "r", "g", "b", "a" members
    // (any order, further members ignored); a missing one fails with the package's error. A byte colour takes each
    // member as a fraction and stores round(v x 255) clamped to 0..255, so it reads back what WriteJson wrote.
    std::any ReadJson(const Json& reader, std::type_index objectType, const std::any& existingValue,
                      const JsonSerializer& serializer) const override;
    // The float colour and the byte colour.
    bool CanConvert(std::type_index objectType) const override;
};

}  // namespace Modules::Quarrin::Serialization
