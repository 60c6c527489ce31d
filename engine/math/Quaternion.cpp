// Quaternion arithmetic; conversions run in double so Euler round trips stay within float precision.
#include "engine/math/Quaternion.h"

#include <cmath>

#include "core/errors/Exception.h"

namespace Engine {
namespace {

// Builds, combines, interpolates and applies rotations stored as x, y, z, w. Conversions from
// angles, axes and directions produce unit quaternions, and the interpolations blend two of them
// and finish in Normalize. LookRotation builds an orthonormal basis for FromBasis and falls back
// on FromToRotation when up gives no usable side axis. RotateTowards combines Angle with
// SlerpUnclamped. Degenerate input such as a zero axis or direction mostly yields identity.
constexpr double kDeg2Rad = 3.14159265358979323846 / 180.0;
constexpr double kRad2Deg = 180.0 / 3.14159265358979323846;

struct QuaternionD {
    double x, y, z, w;
};

// Same product as the float operator*: the result applies b first, then a.
QuaternionD Multiply(QuaternionD a, QuaternionD b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// An angle in degrees brought into [0, 360) as a float.
float WrapDegrees(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    // fmod keeps the sign of its input, so -90 stays -90 and becomes 270 here.
    if (wrapped < 0.0) wrapped += 360.0;
    float result = static_cast<float>(wrapped);
    // A double just below 360 can round up to 360 as a float, which would fall outside the range.
    return result >= 360.0f ? 0.0f : result;
}

Vector3 AnyPerpendicular(Vector3 v) {
    // Expects a unit vector. Crossing with right fails when v lies near the x axis, so from |x| =
    // 0.9 on it uses up instead.
    return Vector3::Cross(v, std::fabs(v.x) < 0.9f ? Vector3::right : Vector3::up).normalized();
}

// The rotation whose matrix has the given orthonormal columns.
Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
    double m00 = right.x, m01 = up.x, m02 = forward.x;
    double m10 = right.y, m11 = up.y, m12 = forward.y;
    double m20 = right.z, m21 = up.z, m22 = forward.z;
    double trace = m00 + m11 + m22;
    double qx, qy, qz, qw;
    // Each branch takes the root for a component that is sure to be large, so s, four times that
    // component, is never a tiny divisor. A half turn about y has diagonal -1, 1, -1: the trace is
    // -1, the m11 branch runs, s is 4 and qy is 1.
    if (trace > 0.0) {
        double s = std::sqrt(trace + 1.0) * 2.0;
        qw = 0.25 * s;
        qx = (m21 - m12) / s;
        qy = (m02 - m20) / s;
        qz = (m10 - m01) / s;
    } else if (m00 > m11 && m00 > m22) {
        double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
        qw = (m21 - m12) / s;
        qx = 0.25 * s;
        qy = (m01 + m10) / s;
        qz = (m02 + m20) / s;
    } else if (m11 > m22) {
        double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
        qw = (m02 - m20) / s;
        qx = (m01 + m10) / s;
        qy = 0.25 * s;
        qz = (m12 + m21) / s;
    } else {
        double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
        qw = (m10 - m01) / s;
        qx = (m02 + m20) / s;
        qy = (m12 + m21) / s;
        qz = 0.25 * s;
    }
    // Removes the small length error left by a float basis that is not perfectly orthonormal.
    double length = std::sqrt(qx * qx + qy * qy + qz * qz + qw * qw);
    return {static_cast<float>(qx / length), static_cast<float>(qy / length), static_cast<float>(qz / length),
            static_cast<float>(qw / length)};
}

}  // namespace

float& Quaternion::operator[](int index) {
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
            throw Core::IndexOutOfRangeException("Invalid Quaternion index!");
    }
}

float Quaternion::operator[](int index) const { return const_cast<Quaternion&>(*this)[index]; }

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    double hx = xDegrees * kDeg2Rad * 0.5, hy = yDegrees * kDeg2Rad * 0.5, hz = zDegrees * kDeg2Rad * 0.5;
    QuaternionD qx{std::sin(hx), 0.0, 0.0, std::cos(hx)};
    QuaternionD qy{0.0, std::sin(hy), 0.0, std::cos(hy)};
    QuaternionD qz{0.0, 0.0, std::sin(hz), std::cos(hz)};
    // Rotates about z first, then x, then y; eulerAngles takes the matrix apart in the same order,
    // so both must change together.
    QuaternionD q = Multiply(Multiply(qy, qx), qz);
    return {static_cast<float>(q.x), static_cast<float>(q.y), static_cast<float>(q.z), static_cast<float>(q.w)};
}

Vector3 Quaternion::eulerAngles() const {
    // Dividing by the length lets a quaternion that is not unit length be converted too.
    double n = std::sqrt(double(x) * x + double(y) * y + double(z) * z + double(w) * w);
    if (n == 0.0) return Vector3::zero;
    double qx = x / n, qy = y / n, qz = z / n, qw = w / n;
    // Entries of the rotation matrix R = Ry * Rx * Rz; m12 = -sin(ex) isolates the x angle.
    double m12 = 2.0 * (qy * qz - qw * qx);
    double sinX = -m12;
    // Rounding can push the sine slightly past 1, where asin would return NaN.
    if (sinX > 1.0) sinX = 1.0;
    if (sinX < -1.0) sinX = -1.0;
    double ex = std::asin(sinX), ey, ez;
    // Within about 0.03 degrees of straight up or down, both arguments of each atan2 below
    // approach 0 and the angles would be noise.
    if (std::fabs(sinX) < 0.9999999) {
        double m02 = 2.0 * (qx * qz + qw * qy), m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
        double m10 = 2.0 * (qx * qy + qw * qz), m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: y and z turn about the same axis, so all of it goes to y.
        double m00 = 1.0 - 2.0 * (qy * qy + qz * qz), m20 = 2.0 * (qx * qz - qw * qy);
        // Euler(90, 30, 10) comes back as about (90, 20, 0), the same rotation with z folded into
        // y.
        ey = std::atan2(-m20, m00);
        ez = 0.0;
    }
    return {WrapDegrees(ex * kRad2Deg), WrapDegrees(ey * kRad2Deg), WrapDegrees(ez * kRad2Deg)};
}

Quaternion Quaternion::AngleAxis(float angleDegrees, Vector3 axis) {
    double length = std::sqrt(double(axis.x) * axis.x + double(axis.y) * axis.y + double(axis.z) * axis.z);
    if (length < 1e-12) return identity;
    double half = angleDegrees * kDeg2Rad * 0.5;
    // Dividing by the axis length here means the axis need not be normalised by the caller.
    double s = std::sin(half) / length;
    return {static_cast<float>(axis.x * s), static_cast<float>(axis.y * s), static_cast<float>(axis.z * s),
            static_cast<float>(std::cos(half))};
}

void Quaternion::ToAngleAxis(float& angleDegrees, Vector3& axis) const {
    Quaternion q = normalized();
    double qw = Mathf::Clamp(q.w, -1.0f, 1.0f);
    angleDegrees = static_cast<float>(2.0 * std::acos(qw) * kRad2Deg);
    double s = std::sqrt(1.0 - qw * qw);
    // Near a turn of 0 or 360 degrees the vector part vanishes and defines no axis, so right
    // stands in for it.
    if (s < 1e-6) {
        axis = Vector3::right;
    } else {
        axis = Vector3(static_cast<float>(q.x / s), static_cast<float>(q.y / s), static_cast<float>(q.z / s));
    }
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
    Vector3 f = forward.normalized();
    if (f == Vector3::zero) return identity;
    Vector3 right = Vector3::Cross(upwards, f);
    // The cross product vanishes when upwards is zero or parallel to f; the shortest turn from +z
    // is then used, with no control over roll.
    if (right.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward, f);
    right.Normalize();
    // Recomputed rather than taken from upwards, which need not be perpendicular to f; the basis
    // is orthonormal only with this one.
    Vector3 up = Vector3::Cross(f, right);
    return FromBasis(right, up, f);
}

Quaternion Quaternion::FromToRotation(Vector3 fromDirection, Vector3 toDirection) {
    Vector3 a = fromDirection.normalized(), b = toDirection.normalized();
    if (a == Vector3::zero || b == Vector3::zero) return identity;
    float d = Vector3::Dot(a, b);
    if (d >= 1.0f - 1e-7f) return identity;
    // Opposite directions make both the cross product and 1 + d vanish, so a half turn about an
    // arbitrary perpendicular is chosen.
    if (d <= -1.0f + 1e-6f) return AngleAxis(180.0f, AnyPerpendicular(a));
    Vector3 axis = Vector3::Cross(a, b);
    // Normalising (a x b, 1 + cos) halves the angle without trigonometry: from +x to +y it is (0,
    // 0, 1, 1), which becomes a quarter turn about z.
    return Normalize({axis.x, axis.y, axis.z, 1.0f + d});
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // q and -q are the same rotation, hence the absolute value; the cap at 1 keeps acos in its
    // domain.
    float d = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
    // Differences below about 0.16 degrees are reported as exactly 0.
    return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Inverse(Quaternion q) {
    float n = Dot(q, q);
    // Epsilon is the smallest positive float, so only a squared length of 0 takes this exit.
    if (n < Mathf::Epsilon) return identity;
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Quaternion::Normalize(Quaternion q) {
    float length = std::sqrt(Dot(q, q));
    if (length < Mathf::Epsilon) return identity;
    return {q.x / length, q.y / length, q.z / length, q.w / length};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    double cosine = double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z + double(a.w) * b.w;
    double sign = 1.0;
    // A negative dot product means b lies on the far side; negating its weight takes the shorter
    // way round.
    if (cosine < 0.0) {
        cosine = -cosine;
        sign = -1.0;
    }
    double wa, wb;
    if (cosine > 0.99999) {
        // Nearly the same rotation: the arc is a line and the sine ratio would lose precision.
        wa = 1.0 - t;
        wb = t;
    } else {
        double theta = std::acos(cosine), sinTheta = std::sin(theta);
        wa = std::sin((1.0 - t) * theta) / sinTheta;
        wb = std::sin(t * theta) / sinTheta;
    }
    wb *= sign;
    Quaternion r{static_cast<float>(wa * a.x + wb * b.x), static_cast<float>(wa * a.y + wb * b.y),
                 static_cast<float>(wa * a.z + wb * b.z), static_cast<float>(wa * a.w + wb * b.w)};
    // The linear weights cut across the arc and shorten the result, so it is brought back to unit
    // length.
    return Normalize(r);
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

// Cheaper than Slerp but does not turn at constant speed; the sign of t's weight again picks the
// shorter way.
Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    float wb = Dot(a, b) < 0.0f ? -t : t;
    float wa = 1.0f - t;
    return Normalize({wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    // Guards the division below, and also snaps to the goal once Angle reports 0.
    if (angle == 0.0f) return to;
    // With 90 degrees to go and a limit of 30, t is 1/3; the cap at 1 prevents overshooting.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

// The product is not normalised, so rounding error can build up over long chains.
Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Vector3 operator*(Quaternion rotation, Vector3 point) {
    // v' = v + w t + u x t with u the vector part and t = 2 (u x v).
    Vector3 u{rotation.x, rotation.y, rotation.z};
    Vector3 t = Vector3::Cross(u, point) * 2.0f;
    // Needs a unit quaternion. A quarter turn about z applied to (1, 0, 0) has t = (0, 1.414, 0),
    // giving (1, 1, 0) + (-1, 0, 0) = (0, 1, 0).
    return point + t * rotation.w + Vector3::Cross(u, t);
}

}  // namespace Engine
