// Out-of-line Vector3 operations.
#include "engine/math/Vector3.h"

#include "core/errors/Exception.h"
#include "engine/math/SmoothDampImpl.h"

namespace Engine {
namespace {

// Rodrigues' rotation of unit vector v about unit axis k by angle radians.
Vector3 RotateAbout(Vector3 v, Vector3 k, float angle) {
    // For a unit k this turns right (1, 0, 0) by pi/2 about up into (0, 0, -1): c is 0 and s is 1,
    // so only Cross(up, right) is left.
    float c = std::cos(angle), s = std::sin(angle);
    return v * c + Vector3::Cross(k, v) * s + k * (Vector3::Dot(k, v) * (1.0f - c));
}

// Any unit vector perpendicular to v (v unit length).
Vector3 AnyPerpendicular(Vector3 v) {
    // The helper axis must not be nearly parallel to v, or the cross product would vanish. From
    // |v.x| = 0.9 on, |v.y| is at most about 0.44, so up is well clear of v.
    Vector3 axis = Vector3::Cross(v, std::fabs(v.x) < 0.9f ? Vector3::right : Vector3::up);
    return axis.normalized();
}

}  // namespace

float& Vector3::operator[](int index) {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        default:
            throw Core::IndexOutOfRangeException("Invalid Vector3 index!");
    }
}

// The cast lets both overloads share one range check; the element is only read and comes back as a
// copy.
float Vector3::operator[](int index) const { return const_cast<Vector3&>(*this)[index]; }

Vector3 Vector3::normalized() const {
    float length = magnitude();
    // A NaN length fails the comparison too and gives zero.
    return length > kNormalizeEpsilon ? *this / length : zero;
}

float Vector3::Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::LerpUnclamped(Vector3 a, Vector3 b, float t) {
    // A t outside 0..1 extrapolates: from 0 to 10 with t = 1.5 gives 15.
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t) {
    float lengthA = a.magnitude(), lengthB = b.magnitude();
    // A direction is undefined for a (nearly) zero vector; fall back to a straight line.
    if (lengthA <= kNormalizeEpsilon || lengthB <= kNormalizeEpsilon) return LerpUnclamped(a, b, t);
    Vector3 dirA = a / lengthA, dirB = b / lengthB;
    // Rounding can push the dot product of two unit vectors just past 1, where acos would return
    // NaN.
    float cosine = Mathf::Clamp(Dot(dirA, dirB), -1.0f, 1.0f);
    float angle = std::acos(cosine);
    // Length and direction are interpolated separately. From (1, 0, 0) to (0, 2, 0) at t = 0.5 the
    // length is 1.5 and the turn 45 degrees, giving about (1.06, 1.06, 0).
    float length = lengthA + (lengthB - lengthA) * t;
    Vector3 axis = Cross(dirA, dirB);
    float axisLength = axis.magnitude();
    // The cross product's length is the sine of the angle, so it vanishes for equal and for
    // opposite directions; the cosine's sign tells the two apart.
    if (axisLength <= 1e-6f) {
        if (cosine > 0.0f) return dirA * length;  // same direction: only the length changes
        axis = AnyPerpendicular(dirA);            // opposite: any great circle will do
    } else {
        axis = axis / axisLength;
    }
    // Normalizing again removes the rounding error of the rotation, so the result has exactly the
    // interpolated length up to float precision.
    return RotateAbout(dirA, axis, angle * t).normalized() * length;
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    Vector3 delta = target - current;
    float sqrDistance = delta.sqrMagnitude();
    // The test for zero distance stands apart because a negative maxDistanceDelta skips the second
    // test, and the division below would then be by zero. A negative delta moves away from the
    // target.
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    // From the origin to (3, 4, 0) with a step of 2 this gives (1.2, 1.6, 0); a step of 5 or more
    // returned target itself above.
    return current + delta / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta, float maxMagnitudeDelta) {
    float lengthCurrent = current.magnitude(), lengthTarget = target.magnitude();
    if (lengthCurrent <= kNormalizeEpsilon || lengthTarget <= kNormalizeEpsilon) {
        // Without a direction there is no angle to limit, so only the magnitude limit applies,
        // along a straight line.
        return MoveTowards(current, target, maxMagnitudeDelta);
    }
    Vector3 dirCurrent = current / lengthCurrent, dirTarget = target / lengthTarget;
    float angle = std::acos(Mathf::Clamp(Dot(dirCurrent, dirTarget), -1.0f, 1.0f));
    float length = Mathf::MoveTowards(lengthCurrent, lengthTarget, maxMagnitudeDelta);
    // Taking the target's direction itself prevents overshoot and lets repeated calls settle on
    // it.
    if (angle <= maxRadiansDelta) return dirTarget * length;
    Vector3 axis = Cross(dirCurrent, dirTarget);
    // Opposite directions have no usable cross product, so any perpendicular axis serves, as in
    // SlerpUnclamped.
    axis = axis.magnitude() <= 1e-6f ? AnyPerpendicular(dirCurrent) : axis.normalized();
    return RotateAbout(dirCurrent, axis, maxRadiansDelta).normalized() * length;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    return Detail::SmoothDampVector(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    float sqrLength = v.sqrMagnitude();
    // The root is taken only when v has to be shortened. The strict comparison also keeps a zero
    // vector away from the division.
    if (sqrLength > maxLength * maxLength) return v / std::sqrt(sqrLength) * maxLength;
    return v;
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
    float sqrLength = Dot(onNormal, onNormal);
    if (sqrLength < Mathf::Epsilon) return zero;
    // Dividing by the squared length means onNormal need not be a unit vector: (3, 4, 0) onto (2,
    // 0, 0) is 6 / 4 = 1.5 times (2, 0, 0), so (3, 0, 0).
    return onNormal * (Dot(v, onNormal) / sqrLength);
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
    float sqrLength = Dot(planeNormal, planeNormal);
    // Without a usable normal there is no plane, so v comes back unchanged, whereas Project
    // returns zero.
    if (sqrLength < Mathf::Epsilon) return v;
    return v - planeNormal * (Dot(v, planeNormal) / sqrLength);
}

Vector3 Vector3::Reflect(Vector3 direction, Vector3 normal) {
    // normal must have unit length, since nothing is divided out here. (1, -1, 0) about up gives
    // (1, 1, 0); a flipped normal gives the same result.
    return direction - normal * (2.0f * Dot(normal, direction));
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    // Guards the division below; the denominator is the product of both lengths.
    if (denominator < 1e-15f) return 0.0f;
    float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // Only the side that axis points to matters, not its length: forward to right is +90 about up
    // and -90 about down.
    float sign = Mathf::Sign(Dot(axis, Cross(from, to)));
    return Angle(from, to) * sign;
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent) {
    normal = normal.normalized();
    // normalized() yields either a unit vector or zero, so this catches exactly the inputs too
    // short to have a direction.
    if (normal == zero) normal = forward;
    // normal has to be final by now, because the tangent's part along it is what gets removed.
    tangent = ProjectOnPlane(tangent, normal).normalized();
    // A tangent that was zero or parallel to normal has nothing left after the projection, so a
    // perpendicular is chosen for it.
    if (tangent == zero) tangent = AnyPerpendicular(normal);
}

}  // namespace Engine
