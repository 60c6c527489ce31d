// Helpers for the engine's byte colour: channel copies, the packed 0xAARRGGBB form, hex text.
#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Color32.h"

namespace Modules::General::Color32Extension {

using Engine::Color32;

constexpr Color32 Set(Color32, uint8_t r, uint8_t g, uint8_t b, uint8_t a) { return {r, g, b, a}; }
constexpr Color32 SetR(Color32 c, uint8_t value) { return {value, c.g, c.b, c.a}; }
constexpr Color32 SetG(Color32 c, uint8_t value) { return {c.r, value, c.b, c.a}; }
constexpr Color32 SetB(Color32 c, uint8_t value) { return {c.r, c.g, value, c.a}; }
constexpr Color32 SetA(Color32 c, uint8_t value) { return {c.r, c.g, c.b, value}; }

// r, g and b each from the engine's integer random range [0, 256), in that order; alpha 255.
Color32 RandomColor();

// The packed form: a in bits 24-31, r in 16-23, g in 8-15, b in 0-7.
constexpr uint32_t ToUInt(Color32 c) {
    return (static_cast<uint32_t>(c.a) << 24) | (static_cast<uint32_t>(c.r) << 16) | (static_cast<uint32_t>(c.g) << 8) |
           static_cast<uint32_t>(c.b);
}
constexpr int32_t ToInt(Color32 c) { return static_cast<int32_t>(ToUInt(c)); }
constexpr Color32 ToColor32(uint32_t packed) {
    return {static_cast<uint8_t>(packed >> 16), static_cast<uint8_t>(packed >> 8), static_cast<uint8_t>(packed),
            static_cast<uint8_t>(packed >> 24)};
}

// r, g and b each plus shift, capped at 255; alpha unchanged.
Color32 Shift(Color32 c, uint8_t shift);

// Each channel divided by 255, then the colour operation of the same name.
float GetBrightness(Color32 c);
float GetHue(Color32 c);
float GetSaturation(Color32 c);

// '#' and eight upper-case hex digits RRGGBBAA: (255, 128, 0, 255) -> "#FF8000FF".
std::string ToHex(Color32 c);

}  // namespace Modules::General::Color32Extension
