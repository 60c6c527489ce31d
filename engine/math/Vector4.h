// The engine's 4D vector of floats (homogeneous points, shader parameters); == is approximate like Vector3's.
#pragma once

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

// Stores four floats and offers the same kind of arithmetic as Vector3, with w counted in every
// length, dot product and comparison. Vector2 and Vector3 convert to it and back implicitly;
// widening fills the added components with 0 and narrowing discards them without dividing by w.
// Operators and small functions are inline here, while indexing, normalization, interpolation,
// movement and projection are defined out of line.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    // Compared with a squared distance, which saves operator== a square root.
    static constexpr float kEqualitySqrEpsilon = 9.99999944e-11f;
    // Compared with a plain length, not a squared one.
    static constexpr float kNormalizeEpsilon = 1e-5f;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    // w becomes 0, so code that needs a homogeneous point with w = 1 has to pass all four values.
    constexpr Vector4(float x, float y, float z) : x(x), y(y), z(z), w(0.0f) {}
    constexpr Vector4(float x, float y) : x(x), y(y), z(0.0f), w(0.0f) {}
    // w (and z) = 0.
    constexpr Vector4(Vector3 v) : x(v.x), y(v.y), z(v.z), w(0.0f) {}   // NOLINT(google-explicit-constructor)
    constexpr Vector4(Vector2 v) : x(v.x), y(v.y), z(0.0f), w(0.0f) {}  // NOLINT(google-explicit-constructor)
    // Drops w (and z).
    constexpr operator Vector3() const { return {x, y, z}; }  // NOLINT(google-explicit-constructor)
    constexpr operator Vector2() const { return {x, y}; }     // NOLINT(google-explicit-constructor)

    // Only declared here, since the type is still incomplete; the definitions follow the struct.
    static const Vector4 zero, one, positiveInfinity, negativeInfinity;

    float& operator[](int index);  // 0..3 = x, y, z, w; IndexOutOfRangeException otherwise
    float operator[](int index) const;

    void Set(float newX, float newY, float newZ, float newW) {
        x = newX;
        y = newY;
        z = newZ;
        w = newW;
    }

    // Includes w: (3, 4, 0, 12) gives 169 and a magnitude of 13.
    float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Zero when the length is 1e-5 or less.
    Vector4 normalized() const;
    // Changes this vector in place; one too short to have a direction becomes zero.
    void Normalize() { *this = normalized(); }

    static float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Distance(Vector4 a, Vector4 b);
    // Clamps t to 0..1, so the result stays between a and b.
    static Vector4 Lerp(Vector4 a, Vector4 b, float t);
    // Takes t as it is, so values outside 0..1 extrapolate past a or b.
    static Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t);
    // Returns target itself once it lies within maxDistanceDelta, so repeated steps do not
    // overshoot.
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta);
    static Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
    // The part of a along b; zero when b is too short to divide by.
    static Vector4 Project(Vector4 a, Vector4 b);
    // Works per component, so the result can be a mix of both: (1, 5, 0, 0) and (2, 3, 0, 0) give
    // (1, 3, 0, 0).
    static Vector4 Min(Vector4 a, Vector4 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    static Vector4 Max(Vector4 a, Vector4 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }

    Vector4 operator-() const { return {-x, -y, -z, -w}; }
    Vector4& operator+=(Vector4 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        w += o.w;
        return *this;
    }
    Vector4& operator-=(Vector4 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        w -= o.w;
        return *this;
    }
    Vector4& operator*=(float d) {
        x *= d;
        y *= d;
        z *= d;
        w *= d;
        return *this;
    }
    // d is not checked; under IEEE arithmetic a zero gives infinities or NaN.
    Vector4& operator/=(float d) {
        x /= d;
        y /= d;
        z /= d;
        w /= d;
        return *this;
    }
};

inline constexpr Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Vector4 Vector4::positiveInfinity{Mathf::Infinity, Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector4 Vector4::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity,
                                                   Mathf::NegativeInfinity, Mathf::NegativeInfinity};

inline Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
inline Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
inline Vector4 operator*(Vector4 a, float d) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
inline Vector4 operator*(float d, Vector4 a) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
inline Vector4 operator/(Vector4 a, float d) { return {a.x / d, a.y / d, a.z / d, a.w / d}; }
// Not transitive: x values of 0, 0.8e-5 and 1.6e-5 are equal to their neighbours (6.4e-11), but
// the first and last are not (2.56e-10).
inline bool operator==(Vector4 a, Vector4 b) { return (a - b).sqrMagnitude() < Vector4::kEqualitySqrEpsilon; }
inline bool operator!=(Vector4 a, Vector4 b) { return !(a == b); }
// No tolerance: any differing component makes the vectors unequal, though 0 and -0 match and NaN
// matches nothing.
inline bool ExactlyEqual(Vector4 a, Vector4 b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

}  // namespace Engine
