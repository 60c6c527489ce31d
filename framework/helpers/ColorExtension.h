// Copy-and-change helpers for the engine's float colour, with hue, saturation and brightness in the HSL sense.
#pragma once

#include <string>

#include "engine/math/Color.h"

namespace Modules::General::ColorExtension {

using Engine::Color;

constexpr Color Set(Color, float r, float g, float b, float a) { return {r, g, b, a}; }
constexpr Color SetR(Color c, float value) { return {value, c.g, c.b, c.a}; }
constexpr Color SetG(Color c, float value) { return {c.r, value, c.b, c.a}; }
constexpr Color SetB(Color c, float value) { return {c.r, c.g, value, c.a}; }
constexpr Color SetA(Color c, float value) { return {c.r, c.g, c.b, value}; }

// (random, random, random, 1): the engine's random value in [0, 1] drawn for r, then g, then b.
Color RandomColor();

// r, g and b each plus shift, clamped to [0, 1]; alpha unchanged.
Color Shift(Color c, float shift);

// (max(r, g, b) + min(r, g, b)) / 2.
float GetBrightness(Color c);
// 0 for a grey (min and max approximately equal); else (max - min) / (max + min) when the brightness is at most
// 0.5, or (max - min) / (2 - max - min) above it.
float GetSaturation(Color c);
// Degrees in [0, 360): 0 for grey and red, 120 for green, 240 for blue.
float GetHue(Color c);

// Each channel clamped to [0, 1], times 255, rounded half to even to a byte, then "#RRGGBBAA".
std::string ToHex(Color c);

}  // namespace Modules::General::ColorExtension
