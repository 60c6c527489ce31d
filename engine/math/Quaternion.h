// The engine's rotation: a unit quaternion (x, y, z, w). Euler angles are degrees applied z, then x, then y.
#pragma once

#include "engine/math/Vector3.h"

namespace Engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;  // a default-made rotation is the identity

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static const Quaternion identity;

    float& operator[](int index);  // 0..3 = x, y, z, w; IndexOutOfRangeException otherwise
    float operator[](int index) const;

    void Set(float newX, float newY, float newZ, float newW) {
        x = newX;
        y = newY;
        z = newZ;
        w = newW;
    }

    // Rotation by z degrees about z, then x about x, then y about y (q = qY * qX * qZ).
    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    // Degrees that Euler() turns back into this rotation; each component in [0, 360).
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 degrees) { *this = Euler(degrees); }

    // Rotation of angleDegrees about axis (left-handed: clockwise looking along the axis); axis need not be unit.
    static Quaternion AngleAxis(float angleDegrees, Vector3 axis);
    // The angle in degrees (0..360) and unit axis of this rotation; the identity gives 0 about +x.
    void ToAngleAxis(float& angleDegrees, Vector3& axis) const;
    // The rotation whose +z points along forward and whose +y lies in the plane of forward and upwards.
    // A zero forward gives the identity; an upwards parallel to forward picks the shortest turn from +z.
    static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::up);
    void SetLookRotation(Vector3 forward, Vector3 upwards = Vector3::up) { *this = LookRotation(forward, upwards); }
    // The shortest rotation taking direction from onto direction to.
    static Quaternion FromToRotation(Vector3 fromDirection, Vector3 toDirection);
    void SetFromToRotation(Vector3 fromDirection, Vector3 toDirection) {
        *this = FromToRotation(fromDirection, toDirection);
    }

    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Angle in degrees between two rotations, 0..180.
    static float Angle(Quaternion a, Quaternion b);
    static Quaternion Inverse(Quaternion q);
    static Quaternion Normalize(Quaternion q);
    Quaternion normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }

    // Spherical interpolation along the shorter arc; t clamped to 0..1 (Unclamped: any t).
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Normalised linear interpolation along the shorter arc; t clamped to 0..1 (Unclamped: any t).
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    // Turns from towards to by at most maxDegreesDelta.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
};

inline constexpr Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

// Composition: (a * b) rotates by b first, then by a.
Quaternion operator*(Quaternion a, Quaternion b);
// The point rotated by the rotation.
Vector3 operator*(Quaternion rotation, Vector3 point);
// Rotations are equal when their dot product exceeds 0.999999 (q and -q, though the same turn, are not).
inline bool operator==(Quaternion a, Quaternion b) { return Quaternion::Dot(a, b) > 0.999999f; }
inline bool operator!=(Quaternion a, Quaternion b) { return !(a == b); }
inline bool ExactlyEqual(Quaternion a, Quaternion b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

}  // namespace Engine
