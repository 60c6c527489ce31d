// Conversions between 0..1 floats and bytes that every texture path shares, so CPU reads, kernels and
// encoders agree to the bit.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/render/PixelLanes.h"

namespace Engine::PixelMath {

// b / 255 for every byte, exactly as Color(Color32) divides.
inline constexpr std::array<float, 256> kByteToUnit = [] {
    std::array<float, 256> table{};
    for (int b = 0; b < 256; ++b) table[b] = static_cast<float>(b) / 255.0f;
    return table;
}();

inline float ByteToUnit(uint8_t b) { return kByteToUnit[b]; }

// Clamped to 0..1 (NaN gives 0), times 255, rounded to the nearest byte with halves to even like Color32.
// Adding 1.5 x 2^23 leaves the rounded integer in the low mantissa bits, which is what the FPU's
// round-to-nearest-even mode produces, without a call or a conversion instruction.
inline uint8_t UnitToByte(float value) {
    float clamped = value > 0.0f ? (value < 1.0f ? value : 1.0f) : 0.0f;
    float shifted = clamped * 255.0f + 12582912.0f;
    uint32_t bits;
    std::memcpy(&bits, &shifted, sizeof bits);
    return static_cast<uint8_t>(bits & 0xFFu);
}

static_assert(sizeof(Color) == 4 * sizeof(float), "a colour is four packed floats, r first");

// A colour as lanes r, g, b, a, and back.
inline PixelLanes::F4 ToLanes(Color c) {
    float lanes[4];
    std::memcpy(lanes, &c, sizeof lanes);
    return PixelLanes::F4::LoadHalves(lanes);
}

inline Color ToColor(PixelLanes::F4 lanes) {
    float values[4];
    lanes.StoreHalves(values);
    Color c;
    std::memcpy(&c, values, sizeof c);
    return c;
}

// Writes c as bytes R, G, B, A at p, each UnitToByte of its channel.
inline void StoreRgba8(uint8_t* p, Color c) { StoreUnitsAsBytes(p, ToLanes(c)); }

inline void StoreRgba8(uint8_t* p, Color32 c) {
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

inline Color LoadRgba8(const uint8_t* p) { return ToColor(PixelLanes::F4::FromBytes(p)); }

inline Color LerpColor(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace Engine::PixelMath
