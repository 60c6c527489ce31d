// The engine's integer 2D vector (texture sizes, pixel coordinates); compared exactly.
#pragma once

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace Engine {

// Pairs two ints for grid-like coordinates, with arithmetic that stays in integers and applies to
// each axis separately. It widens implicitly to Vector2 where floats are needed, while the way
// back must be asked for by choosing floor, ceiling or rounding. Only lengths and distances leave
// the integers, through a square root.
struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x, int y) : x(x), y(y) {}
    constexpr operator Vector2() const {  // NOLINT(google-explicit-constructor): widening, as the engine does
        return {static_cast<float>(x), static_cast<float>(y)};
    }

    // Only declared here, because the type is still incomplete inside its own body; the constexpr
    // definitions follow the struct.
    static const Vector2Int zero, one, up, down, left, right;

    int& operator[](int index);  // 0 = x, 1 = y; IndexOutOfRangeException otherwise
    int operator[](int index) const;

    float magnitude() const { return std::sqrt(static_cast<float>(x * x + y * y)); }
    // The sum is formed in int and must fit: (32767, 32767) gives 2147352578, just under the limit
    // of 2147483647.
    int sqrMagnitude() const { return x * x + y * y; }
    // From (1, 2) to (4, 6) the difference is (-3, -4), whose length is 5.
    static float Distance(Vector2Int a, Vector2Int b) { return Vector2Int(a.x - b.x, a.y - b.y).magnitude(); }
    static constexpr Vector2Int Min(Vector2Int a, Vector2Int b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static constexpr Vector2Int Max(Vector2Int a, Vector2Int b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
    static constexpr Vector2Int Scale(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
    // Changes this vector in place, and expects min to be no greater than max on each axis.
    void Clamp(Vector2Int min, Vector2Int max) {
        x = Mathf::Clamp(x, min.x, max.x);
        y = Mathf::Clamp(y, min.y, max.y);
    }
    static Vector2Int FloorToInt(Vector2 v) { return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)}; }
    static Vector2Int CeilToInt(Vector2 v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }
    static Vector2Int RoundToInt(Vector2 v) { return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)}; }
};

inline constexpr Vector2Int Vector2Int::zero{0, 0};
inline constexpr Vector2Int Vector2Int::one{1, 1};
inline constexpr Vector2Int Vector2Int::up{0, 1};
inline constexpr Vector2Int Vector2Int::down{0, -1};
inline constexpr Vector2Int Vector2Int::left{-1, 0};
inline constexpr Vector2Int Vector2Int::right{1, 0};

inline constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) { return {a.x + b.x, a.y + b.y}; }
inline constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) { return {a.x - b.x, a.y - b.y}; }
inline constexpr Vector2Int operator-(Vector2Int a) { return {-a.x, -a.y}; }
inline constexpr Vector2Int operator*(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
inline constexpr Vector2Int operator*(Vector2Int a, int d) { return {a.x * d, a.y * d}; }
inline constexpr Vector2Int operator*(int d, Vector2Int a) { return {a.x * d, a.y * d}; }
// Integer division drops the fraction towards zero, so (-3, 3) / 2 gives (-1, 1); d must not be
// zero.
inline constexpr Vector2Int operator/(Vector2Int a, int d) { return {a.x / d, a.y / d}; }
// An exact match for this type, so comparing two of them does not convert to Vector2 and use its
// tolerance.
inline constexpr bool operator==(Vector2Int a, Vector2Int b) { return a.x == b.x && a.y == b.y; }
inline constexpr bool operator!=(Vector2Int a, Vector2Int b) { return !(a == b); }

}  // namespace Engine
