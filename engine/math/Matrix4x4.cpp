// Matrix4x4 construction, products and the inverse (cofactor expansion in double).
#include "engine/math/Matrix4x4.h"

#include <cmath>

#include "core/errors/Exception.h"

namespace Engine {
namespace {

// Member pointers in column-major order: element access without pointer arithmetic across fields.
constexpr float Matrix4x4::*kElements[16] = {&Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30,
                                             &Matrix4x4::m01, &Matrix4x4::m11, &Matrix4x4::m21, &Matrix4x4::m31,
                                             &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,
                                             &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33};

}  // namespace

// Looks the index up in kElements, so m[12] is m03, the x of the translation column.
float& Matrix4x4::operator[](int index) {
    if (index < 0 || index >= 16) throw Core::IndexOutOfRangeException("Invalid matrix index!");
    return this->*kElements[index];
}

// Reuses the bounds check of the writable overload; the cast does not lead to a write because the
// element is returned by value.
float Matrix4x4::operator[](int index) const { return const_cast<Matrix4x4&>(*this)[index]; }

float& Matrix4x4::operator()(int row, int column) {
    // Row and column are checked separately, since row 5 of column 0 would otherwise give index 5
    // and silently reach m11.
    if (row < 0 || row >= 4 || column < 0 || column >= 4) {
        throw Core::IndexOutOfRangeException("Invalid matrix index!");
    }
    // Row 1, column 3 gives 1 + 3 * 4 = 13, which is m13.
    return this->*kElements[row + column * 4];
}

float Matrix4x4::operator()(int row, int column) const { return const_cast<Matrix4x4&>(*this)(row, column); }

// A bad index is caught by operator(), which throws IndexOutOfRangeException; GetRow relies on the
// same check.
Vector4 Matrix4x4::GetColumn(int index) const {
    const Matrix4x4& m = *this;
    return {m(0, index), m(1, index), m(2, index), m(3, index)};
}

Vector4 Matrix4x4::GetRow(int index) const {
    const Matrix4x4& m = *this;
    return {m(index, 0), m(index, 1), m(index, 2), m(index, 3)};
}

// A bad index throws on the first element, before anything has been written.
void Matrix4x4::SetColumn(int index, Vector4 column) {
    for (int row = 0; row < 4; ++row) (*this)(row, index) = column[row];
}

void Matrix4x4::SetRow(int index, Vector4 row) {
    for (int column = 0; column < 4; ++column) (*this)(index, column) = row[column];
}

// Multiplying each rotation column by one scale component equals rotation * scale without a full
// product. Rotate leaves the fourth column at (0, 0, 0, 1), so the translation can simply be
// stored in it.
Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    Matrix4x4 m = Rotate(rotation);
    m.m00 *= scale.x;
    m.m10 *= scale.x;
    m.m20 *= scale.x;
    m.m01 *= scale.y;
    m.m11 *= scale.y;
    m.m21 *= scale.y;
    m.m02 *= scale.z;
    m.m12 *= scale.z;
    m.m22 *= scale.z;
    m.m03 = position.x;
    m.m13 = position.y;
    m.m23 = position.z;
    return m;
}

// Only the fourth column differs from identity, so points move while directions passed to
// MultiplyVector do not.
Matrix4x4 Matrix4x4::Translate(Vector3 offset) {
    Matrix4x4 m = identity;
    m.m03 = offset.x;
    m.m13 = offset.y;
    m.m23 = offset.z;
    return m;
}

// Expects a unit quaternion, as nothing here normalises it. A quarter turn about z has z = w =
// 0.7071, so zz and wz are both 1; m00 becomes 0 and m10 becomes 1, which sends +x to +y.
Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
    float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    Matrix4x4 m;
    m.m00 = 1.0f - (yy + zz);
    m.m10 = xy + wz;
    m.m20 = xz - wy;
    m.m01 = xy - wz;
    m.m11 = 1.0f - (xx + zz);
    m.m21 = yz + wx;
    m.m02 = xz + wy;
    m.m12 = yz - wx;
    m.m22 = 1.0f - (xx + yy);
    // The matrix starts as all zeros, so the corner must be set for the result to stay affine.
    m.m33 = 1.0f;
    return m;
}

Matrix4x4 Matrix4x4::Scale(Vector3 scale) {
    Matrix4x4 m;
    m.m00 = scale.x;
    m.m11 = scale.y;
    m.m22 = scale.z;
    m.m33 = 1.0f;
    return m;
}

// The field of view is the vertical one, and aspect (width over height) narrows x. Aspect must not
// be 0, and zNear and zFar must differ.
Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float zNear, float zFar) {
    float cotangent = 1.0f / std::tan(fovDegrees * Mathf::Deg2Rad * 0.5f);
    float depth = zNear - zFar;
    Matrix4x4 m;
    m.m00 = cotangent / aspect;
    m.m11 = cotangent;
    // With near 1 and far 3, m22 is -2 and m23 is -3. A point at z = -1 gives -1 with w = 1, and
    // one at z = -3 gives 3 with w = 3, so depth ends at -1 and 1.
    m.m22 = (zFar + zNear) / depth;
    m.m23 = 2.0f * zFar * zNear / depth;
    // Copies -z into w, so the later division by w shrinks distant points; m33 has to stay 0 for
    // that.
    m.m32 = -1.0f;
    return m;
}

// Each axis is scaled to a length of 2 and then centred: left 0 and right 10 give 0.2 and -1, so x
// = 10 lands on 1. Opposite bounds must differ. The z scale is negative because the view looks
// down -z.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 m = identity;
    m.m00 = 2.0f / (right - left);
    m.m11 = 2.0f / (top - bottom);
    m.m22 = -2.0f / (zFar - zNear);
    m.m03 = -(right + left) / (right - left);
    m.m13 = -(top + bottom) / (top - bottom);
    m.m23 = -(zFar + zNear) / (zFar - zNear);
    return m;
}

// The bounds are measured on the near plane. Unequal bounds put a skew into m02 and m12; symmetric
// ones make both 0 and give the same form as Perspective.
Matrix4x4 Matrix4x4::Frustum(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 m;
    m.m00 = 2.0f * zNear / (right - left);
    m.m11 = 2.0f * zNear / (top - bottom);
    m.m02 = (right + left) / (right - left);
    m.m12 = (top + bottom) / (top - bottom);
    m.m22 = -(zFar + zNear) / (zFar - zNear);
    m.m23 = -2.0f * zFar * zNear / (zFar - zNear);
    m.m32 = -1.0f;
    return m;
}

// The viewing direction is to - from, so its degenerate cases (zero length, or parallel to up) are
// settled by LookRotation.
Matrix4x4 Matrix4x4::LookAt(Vector3 from, Vector3 to, Vector3 up) {
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one);
}

// Pairs the 2x2 minors of the top two rows (s) with those of the bottom two rows (c) over the
// complementary columns: s0 uses columns 0 and 1, c5 uses 2 and 3. For a diagonal of 2, 3, 4, 1
// only s0 * c5 = 6 * 4 = 24 remains.
float Matrix4x4::determinant() const {
    const Matrix4x4& m = *this;
    // Each product is widened to double before it is formed, which limits the loss when nearly
    // equal products are subtracted.
    double s0 = double(m.m00) * m.m11 - double(m.m10) * m.m01;
    double s1 = double(m.m00) * m.m12 - double(m.m10) * m.m02;
    double s2 = double(m.m00) * m.m13 - double(m.m10) * m.m03;
    double s3 = double(m.m01) * m.m12 - double(m.m11) * m.m02;
    double s4 = double(m.m01) * m.m13 - double(m.m11) * m.m03;
    double s5 = double(m.m02) * m.m13 - double(m.m12) * m.m03;
    double c5 = double(m.m22) * m.m33 - double(m.m32) * m.m23;
    double c4 = double(m.m21) * m.m33 - double(m.m31) * m.m23;
    double c3 = double(m.m21) * m.m32 - double(m.m31) * m.m22;
    double c2 = double(m.m20) * m.m33 - double(m.m30) * m.m23;
    double c1 = double(m.m20) * m.m32 - double(m.m30) * m.m22;
    double c0 = double(m.m20) * m.m31 - double(m.m30) * m.m21;
    return static_cast<float>(s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0);
}

Matrix4x4 Matrix4x4::inverse() const {
    // Laplace expansion by 2x2 minors of the top two and bottom two rows.
    const Matrix4x4& m = *this;
    // Copying into doubles first keeps all the minors and cofactors below out of float arithmetic.
    double a00 = m.m00, a01 = m.m01, a02 = m.m02, a03 = m.m03;
    double a10 = m.m10, a11 = m.m11, a12 = m.m12, a13 = m.m13;
    double a20 = m.m20, a21 = m.m21, a22 = m.m22, a23 = m.m23;
    double a30 = m.m30, a31 = m.m31, a32 = m.m32, a33 = m.m33;
    double s0 = a00 * a11 - a10 * a01, s1 = a00 * a12 - a10 * a02, s2 = a00 * a13 - a10 * a03;
    double s3 = a01 * a12 - a11 * a02, s4 = a01 * a13 - a11 * a03, s5 = a02 * a13 - a12 * a03;
    double c5 = a22 * a33 - a32 * a23, c4 = a21 * a33 - a31 * a23, c3 = a21 * a32 - a31 * a22;
    double c2 = a20 * a33 - a30 * a23, c1 = a20 * a32 - a30 * a22, c0 = a20 * a31 - a30 * a21;
    double det = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
    // Only an exact zero or a non-finite determinant is rejected, so a nearly singular matrix
    // still gets an inverse, with very large elements. Callers can detect failure by comparing the
    // result with zero.
    if (det == 0.0 || !std::isfinite(det)) return zero;
    double k = 1.0 / det;
    Matrix4x4 r;
    // Each element is a transposed cofactor divided by the determinant. The first two columns of
    // the result are built from the bottom-row minors c, the last two from the top-row minors s.
    r.m00 = static_cast<float>((a11 * c5 - a12 * c4 + a13 * c3) * k);
    r.m01 = static_cast<float>((-a01 * c5 + a02 * c4 - a03 * c3) * k);
    r.m02 = static_cast<float>((a31 * s5 - a32 * s4 + a33 * s3) * k);
    r.m03 = static_cast<float>((-a21 * s5 + a22 * s4 - a23 * s3) * k);
    r.m10 = static_cast<float>((-a10 * c5 + a12 * c2 - a13 * c1) * k);
    r.m11 = static_cast<float>((a00 * c5 - a02 * c2 + a03 * c1) * k);
    r.m12 = static_cast<float>((-a30 * s5 + a32 * s2 - a33 * s1) * k);
    r.m13 = static_cast<float>((a20 * s5 - a22 * s2 + a23 * s1) * k);
    r.m20 = static_cast<float>((a10 * c4 - a11 * c2 + a13 * c0) * k);
    r.m21 = static_cast<float>((-a00 * c4 + a01 * c2 - a03 * c0) * k);
    r.m22 = static_cast<float>((a30 * s4 - a31 * s2 + a33 * s0) * k);
    r.m23 = static_cast<float>((-a20 * s4 + a21 * s2 - a23 * s0) * k);
    r.m30 = static_cast<float>((-a10 * c3 + a11 * c1 - a12 * c0) * k);
    r.m31 = static_cast<float>((a00 * c3 - a01 * c1 + a02 * c0) * k);
    r.m32 = static_cast<float>((-a30 * s3 + a31 * s1 - a32 * s0) * k);
    r.m33 = static_cast<float>((a20 * s3 - a21 * s1 + a22 * s0) * k);
    return r;
}

// Writes into a separate matrix, so no element is overwritten before it has been read.
Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) r(column, row) = (*this)(row, column);
    }
    return r;
}

// The comparison has no tolerance, so a product that is off by one rounding step is not identity.
bool Matrix4x4::isIdentity() const { return *this == identity; }

// Passes the z and y columns as forward and up. LookRotation normalises the axes it derives from
// them, so positive scale drops out; the x column is not read.
Quaternion Matrix4x4::rotation() const {
    Vector3 forward{m02, m12, m22};
    Vector3 up{m01, m11, m21};
    return Quaternion::LookRotation(forward, up);
}

// Lengths carry no sign, so a matrix built with scale -2 on one axis reports 2.
Vector3 Matrix4x4::lossyScale() const {
    return {Vector3(m00, m10, m20).magnitude(), Vector3(m01, m11, m21).magnitude(), Vector3(m02, m12, m22).magnitude()};
}

bool Matrix4x4::ValidTRS() const {
    if (m30 != 0.0f || m31 != 0.0f || m32 != 0.0f || m33 != 1.0f) return false;
    Vector3 c0{m00, m10, m20}, c1{m01, m11, m21}, c2{m02, m12, m22};
    float l0 = c0.magnitude(), l1 = c1.magnitude(), l2 = c2.magnitude();
    // Must precede the divisions, which would otherwise blow up on a collapsed axis.
    if (l0 < 1e-6f || l1 < 1e-6f || l2 < 1e-6f) return false;
    c0 /= l0;
    c1 /= l1;
    c2 /= l2;
    const float tolerance = 1e-4f;
    // The columns have unit length by now, so each dot product is a cosine and the tolerance does
    // not depend on scale; 1e-4 allows about 0.006 degrees away from perpendicular.
    if (std::fabs(Vector3::Dot(c0, c1)) > tolerance || std::fabs(Vector3::Dot(c0, c2)) > tolerance ||
        std::fabs(Vector3::Dot(c1, c2)) > tolerance) {
        return false;
    }
    // The triple product is negative for a mirrored basis. Negative scale on one axis therefore
    // fails, while on two axes it passes, being the same as a half turn.
    return Vector3::Dot(Vector3::Cross(c0, c1), c2) > 0.0f;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    float x = m00 * p.x + m01 * p.y + m02 * p.z + m03;
    float y = m10 * p.x + m11 * p.y + m12 * p.z + m13;
    float z = m20 * p.x + m21 * p.y + m22 * p.z + m23;
    float w = m30 * p.x + m31 * p.y + m32 * p.z + m33;
    // The point must not map to w = 0. For an affine matrix w is 1 and the result equals that of
    // MultiplyPoint3x4.
    w = 1.0f / w;
    return {x * w, y * w, z * w};
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    return {m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
            m20 * p.x + m21 * p.y + m22 * p.z + m23};
}

// Scale still applies, so a unit direction may come back with another length.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z, m20 * v.x + m21 * v.y + m22 * v.z};
}

// With column vectors, a * b applies b first and then a. The product goes into its own matrix, so
// an operand can safely be the assignment target, as in m = m * n.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            r(row, column) = a(row, 0) * b(0, column) + a(row, 1) * b(1, column) + a(row, 2) * b(2, column) +
                             a(row, 3) * b(3, column);
        }
    }
    return r;
}

// Does not divide by w: an input w of 1 includes the translation, 0 leaves it out.
Vector4 operator*(const Matrix4x4& m, Vector4 v) {
    return {
        m.m00 * v.x + m.m01 * v.y + m.m02 * v.z + m.m03 * v.w, m.m10 * v.x + m.m11 * v.y + m.m12 * v.z + m.m13 * v.w,
        m.m20 * v.x + m.m21 * v.y + m.m22 * v.z + m.m23 * v.w, m.m30 * v.x + m.m31 * v.y + m.m32 * v.z + m.m33 * v.w};
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int i = 0; i < 16; ++i) {
        // Float comparison rules hold here: 0 equals -0, and a matrix containing NaN is not equal
        // even to itself.
        if (a[i] != b[i]) return false;
    }
    return true;
}

}  // namespace Engine
