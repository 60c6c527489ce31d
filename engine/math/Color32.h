// The engine's byte colour (r, g, b, a, each 0..255); converts to and from Color.
#pragma once

#include <cstdint>

#include "engine/math/Color.h"

namespace Engine {

struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r, uint8_t g, uint8_t b, uint8_t a) : r(r), g(g), b(b), a(a) {}
    // Each channel clamped to 0..1, times 255, rounded to the nearest byte with halves to even.
    Color32(Color c)  // NOLINT(google-explicit-constructor): the engine converts implicitly
        : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

    uint8_t& operator[](int index);  // 0..3 = r, g, b, a; IndexOutOfRangeException otherwise
    uint8_t operator[](int index) const;

    // Channel-wise interpolation, each result truncated towards zero to a byte; t clamped to 0..1.
    static Color32 Lerp(Color32 a, Color32 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Color32 LerpUnclamped(Color32 a, Color32 b, float t);

    static uint8_t ToByte(float channel) {
        return static_cast<uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f));
    }
};

inline Color::Color(Color32 c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

inline bool operator==(Color32 x, Color32 y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; }
inline bool operator!=(Color32 x, Color32 y) { return !(x == y); }

}  // namespace Engine
