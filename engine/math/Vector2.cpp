// Out-of-line Vector2 operations.
#include "engine/math/Vector2.h"

#include "core/errors/Exception.h"
#include "engine/math/SmoothDampImpl.h"

namespace Engine {

// Holds the Vector2 operations that need a root, an angle or a bounds check. Lengths are compared
// as squares where possible, and roots are taken only once a division is known to be needed.
// Near-zero inputs get a fixed answer instead of a division by zero.
float& Vector2::operator[](int index) {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        default:
            throw Core::IndexOutOfRangeException("Invalid Vector2 index!");
    }
}

// Shares the checked switch above; the cast only serves to read the component.
float Vector2::operator[](int index) const { return const_cast<Vector2&>(*this)[index]; }

Vector2 Vector2::normalized() const {
    float length = magnitude();
    return length > kNormalizeEpsilon ? *this / length : zero;
}

float Vector2::Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector2 Vector2::LerpUnclamped(Vector2 a, Vector2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    Vector2 delta = target - current;
    float sqrDistance = delta.sqrMagnitude();
    // The zero test protects the division below. A negative step skips the squared comparison,
    // which would lose its sign, and so moves away from the target.
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + delta / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
    float sqrLength = v.sqrMagnitude();
    if (sqrLength > maxLength * maxLength) return v / std::sqrt(sqrLength) * maxLength;
    return v;
}

Vector2 Vector2::Reflect(Vector2 direction, Vector2 normal) {
    // Assumes a unit normal: (1, -1) against (0, 1) has dot -1 and gives (1, 1).
    return direction - 2.0f * Dot(normal, direction) * normal;
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the cosine slightly past 1, where acos returns NaN.
    float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    // The sign of the 2D cross product gives the turn: (1, 0) to (0, 1) yields 1, hence +90
    // degrees.
    float sign = Mathf::Sign(from.x * to.y - from.y * to.x);
    return Angle(from, to) * sign;
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    return Detail::SmoothDampVector(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

}  // namespace Engine
