// An integer 2D vector compared by value, with Manhattan distance and a "x  y" text form that reads back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/types/Object.h"
#include "core/types/TypeOf.h"
#include "engine/math/Vector3.h"

namespace Modules::General {

struct Vector2i {
    int32_t x = 0;
    int32_t y = 0;

    constexpr Vector2i() = default;
    constexpr Vector2i(int32_t x, int32_t y) : x(x), y(y) {}
    // Reads "x y": pieces split at spaces (empty ones dropped); zero unless exactly two pieces; a piece that is
    // not a decimal Int32 reads as 0. Empty text gives zero.
    explicit Vector2i(std::string_view text);

    static const Vector2i zero, one, left, right, up, down;

    Engine::Vector3 ConvertToV3() const { return {static_cast<float>(x), static_cast<float>(y), 0.0f}; }
    // |p.x - q.x| + |p.y - q.y| with 32-bit wrap-around.
    static int32_t Distance(Vector2i p, Vector2i q);

    bool Equals(const Vector2i& other) const { return x == other.x && y == other.y; }
    // True only for a boxed Vector2i with equal components.
    bool Equals(const Core::Object& other) const;
    int32_t GetHashCode() const { return x ^ y; }
    // x, two spaces, y: "3  -4".
    std::string ToString() const;
};

inline constexpr Vector2i Vector2i::zero{0, 0};
inline constexpr Vector2i Vector2i::one{1, 1};
inline constexpr Vector2i Vector2i::left{-1, 0};
inline constexpr Vector2i Vector2i::right{1, 0};
inline constexpr Vector2i Vector2i::up{0, 1};
inline constexpr Vector2i Vector2i::down{0, -1};

constexpr bool operator==(Vector2i a, Vector2i b) { return a.x == b.x && a.y == b.y; }
constexpr bool operator!=(Vector2i a, Vector2i b) { return !(a == b); }
// Component-wise sum wrapping around at 32 bits (computed unsigned, so overflow is defined).
constexpr Vector2i operator+(Vector2i a, Vector2i b) {
    return {static_cast<int32_t>(static_cast<uint32_t>(a.x) + static_cast<uint32_t>(b.x)),
            static_cast<int32_t>(static_cast<uint32_t>(a.y) + static_cast<uint32_t>(b.y))};
}

BREWDOCK_STRUCT(Vector2i, "Modules.General", "Vector2i") {}

}  // namespace Modules::General

template <>
struct std::hash<Modules::General::Vector2i> {
    std::size_t operator()(const Modules::General::Vector2i& v) const noexcept {
        return std::hash<int32_t>()(v.GetHashCode());
    }
};
