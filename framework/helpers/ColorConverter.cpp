// Writing and reading colours in the shared "a", "r", "g", "b" form.
#include "framework/helpers/ColorConverter.h"

#include <cmath>
#include <cstdint>

#include "core/errors/Exception.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "framework/helpers/JsonSerializer.h"

namespace Modules::Quarrin::Serialization {

namespace {

void WriteComponents(Json& writer, float r, float g, float b, float a) {
    // Assigning a fresh object discards whatever writer held before, so no earlier member stays
    // beside the four.
    writer = Json::object();
    writer["a"] = JsonNumber(a);
    writer["r"] = JsonNumber(r);
    writer["g"] = JsonNumber(g);
    writer["b"] = JsonNumber(b);
}

// at fails on a missing name instead of supplying a default, so an incomplete colour stops
// ReadJson.
float Member(const Json& reader, const char* name) { return reader.at(name).get<float>(); }

uint8_t FractionToByte(float fraction) {
    // Rounding absorbs the float error of the division by 255 in WriteJson: 128 is written as
    // about 0.50196 and comes back as 128, where plain truncation could land one lower.
    const float scaled = std::round(fraction * 255.0f);
    // The negated test is true for NaN as well as for zero and negatives. Both bounds must be
    // settled before the cast, since converting a float outside the byte range is undefined.
    if (!(scaled > 0.0f)) return 0;  // NaN too
    if (scaled >= 255.0f) return 255;
    return static_cast<uint8_t>(scaled);
}

}  // namespace

// The pointer form of any_cast gives null on a type mismatch, so the branches test for exact types
// in turn without throwing until the last one.
void ColorConverter::WriteJson(Json& writer, const std::any& value, const JsonSerializer&) const {
    if (!value.has_value()) {
        writer = nullptr;
    } else if (const auto* color = std::any_cast<Engine::Color>(&value)) {
        WriteComponents(writer, color->r, color->g, color->b, color->a);
    } else if (const auto* bytes = std::any_cast<Engine::Color32>(&value)) {
        WriteComponents(writer, bytes->r / 255.0f, bytes->g / 255.0f, bytes->b / 255.0f, bytes->a / 255.0f);
    } else {
        throw Core::InvalidCastException();
    }
}

std::any ColorConverter::ReadJson(const Json& reader, std::type_index objectType, const std::any&,
                                  const JsonSerializer&) const {
    const bool bytes = objectType == std::type_index(typeid(Engine::Color32));
    // Null is handled before the members are read, because a null node has none. An objectType
    // other than the byte colour takes the float path; CanConvert is not consulted here.
    if (reader.is_null()) return bytes ? std::any(Engine::Color32(0, 0, 0, 0)) : std::any(Engine::Color(0, 0, 0, 0));
    const float r = Member(reader, "r");
    const float g = Member(reader, "g");
    const float b = Member(reader, "b");
    const float a = Member(reader, "a");
    if (bytes) return Engine::Color32(FractionToByte(r), FractionToByte(g), FractionToByte(b), FractionToByte(a));
    return Engine::Color(r, g, b, a);
}

bool ColorConverter::CanConvert(std::type_index objectType) const {
    return objectType == std::type_index(typeid(Engine::Color)) ||
           objectType == std::type_index(typeid(Engine::Color32));
}

}  // namespace Modules::Quarrin::Serialization
