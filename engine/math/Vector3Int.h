// The engine's integer 3D vector (grid cells, texture volumes); compared exactly.
#pragma once

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace Engine {

// Holds three int components and does component-wise arithmetic on them without leaving int,
// except for lengths, which are float. Conversion to Vector3 is implicit, while the way back has
// to name its rounding through FloorToInt, CeilToInt or RoundToInt. Sums, products and squared
// lengths are computed in int, so callers must keep components small enough for the results to
// fit.
struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int x, int y, int z = 0) : x(x), y(y), z(z) {}
    // A float holds every integer exactly only up to 2^24 = 16777216; larger components may be
    // rounded.
    constexpr operator Vector3() const {  // NOLINT(google-explicit-constructor): widening, as the engine does
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }

    static const Vector3Int zero, one, up, down, left, right, forward, back;

    int& operator[](int index);  // 0..2 = x, y, z; IndexOutOfRangeException otherwise
    int operator[](int index) const;

    // The squares are summed as int and converted afterwards: (2, 3, 6) gives 49, then 7.
    float magnitude() const { return std::sqrt(static_cast<float>(x * x + y * y + z * z)); }
    int sqrMagnitude() const { return x * x + y * y + z * z; }
    static float Distance(Vector3Int a, Vector3Int b) {
        return Vector3Int(a.x - b.x, a.y - b.y, a.z - b.z).magnitude();
    }
    static constexpr Vector3Int Min(Vector3Int a, Vector3Int b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3Int Max(Vector3Int a, Vector3Int b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    // Rounds towards negative infinity, so cells stay evenly sized across zero: -0.5 belongs to
    // -1, not to 0.
    static Vector3Int FloorToInt(Vector3 v) {
        return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
    }
    static Vector3Int CeilToInt(Vector3 v) {
        return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
    }
    static Vector3Int RoundToInt(Vector3 v) {
        return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
    }
};

// The constants are defined after the struct because a constexpr object needs its type to be
// complete.
inline constexpr Vector3Int Vector3Int::zero{0, 0, 0};
inline constexpr Vector3Int Vector3Int::one{1, 1, 1};
inline constexpr Vector3Int Vector3Int::up{0, 1, 0};
inline constexpr Vector3Int Vector3Int::down{0, -1, 0};
inline constexpr Vector3Int Vector3Int::left{-1, 0, 0};
inline constexpr Vector3Int Vector3Int::right{1, 0, 0};
inline constexpr Vector3Int Vector3Int::forward{0, 0, 1};
inline constexpr Vector3Int Vector3Int::back{0, 0, -1};

inline constexpr Vector3Int operator+(Vector3Int a, Vector3Int b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline constexpr Vector3Int operator-(Vector3Int a, Vector3Int b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline constexpr Vector3Int operator-(Vector3Int a) { return {-a.x, -a.y, -a.z}; }
inline constexpr Vector3Int operator*(Vector3Int a, int d) { return {a.x * d, a.y * d, a.z * d}; }
inline constexpr Vector3Int operator*(int d, Vector3Int a) { return {a.x * d, a.y * d, a.z * d}; }
// Integer division truncates towards zero, unlike FloorToInt: (-3, 3, 5) / 2 is (-1, 1, 2). d must
// not be 0.
inline constexpr Vector3Int operator/(Vector3Int a, int d) { return {a.x / d, a.y / d, a.z / d}; }
inline constexpr bool operator==(Vector3Int a, Vector3Int b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
inline constexpr bool operator!=(Vector3Int a, Vector3Int b) { return !(a == b); }

}  // namespace Engine
