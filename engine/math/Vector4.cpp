// Out-of-line Vector4 operations.
#include "engine/math/Vector4.h"

#include "core/errors/Exception.h"

namespace Engine {

// Implements the Vector4 operations that are not inline, treating w as a fourth component equal to
// the other three. Distance, normalization, movement and projection all build on the
// four-component length or dot product, so a differing w changes their results. Inputs too short
// to divide by are caught before the division.
float& Vector4::operator[](int index) {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        case 3:
            return w;
        default:
            throw Core::IndexOutOfRangeException("Invalid Vector4 index!");
    }
}

float Vector4::operator[](int index) const { return const_cast<Vector4&>(*this)[index]; }

Vector4 Vector4::normalized() const {
    float length = magnitude();
    // A NaN length also fails this test and yields zero.
    return length > kNormalizeEpsilon ? *this / length : zero;
}

float Vector4::Distance(Vector4 a, Vector4 b) { return (a - b).magnitude(); }

Vector4 Vector4::Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector4 Vector4::LerpUnclamped(Vector4 a, Vector4 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
}

Vector4 Vector4::MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
    Vector4 delta = target - current;
    float sqrDistance = delta.sqrMagnitude();
    // Zero distance is tested by itself because a negative maxDistanceDelta, which moves away from
    // target, bypasses the second condition.
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + delta / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector4 Vector4::Project(Vector4 a, Vector4 b) {
    float sqrLength = Dot(b, b);
    if (sqrLength < Mathf::Epsilon) return zero;
    // b need not be a unit vector, as its squared length is divided out.
    return b * (Dot(a, b) / sqrLength);
}

}  // namespace Engine
