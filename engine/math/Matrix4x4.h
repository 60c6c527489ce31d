// The engine's 4x4 float matrix, column-major (mRowColumn fields stored column by column), for column vectors.
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace Engine {

struct Matrix4x4 {
    // Column 0, then 1, 2, 3: the memory order shaders and render code expect.
    float m00 = 0, m10 = 0, m20 = 0, m30 = 0;
    float m01 = 0, m11 = 0, m21 = 0, m31 = 0;
    float m02 = 0, m12 = 0, m22 = 0, m32 = 0;
    float m03 = 0, m13 = 0, m23 = 0, m33 = 0;

    constexpr Matrix4x4() = default;
    constexpr Matrix4x4(Vector4 column0, Vector4 column1, Vector4 column2, Vector4 column3)
        : m00(column0.x),
          m10(column0.y),
          m20(column0.z),
          m30(column0.w),
          m01(column1.x),
          m11(column1.y),
          m21(column1.z),
          m31(column1.w),
          m02(column2.x),
          m12(column2.y),
          m22(column2.z),
          m32(column2.w),
          m03(column3.x),
          m13(column3.y),
          m23(column3.z),
          m33(column3.w) {}

    static const Matrix4x4 identity, zero;

    // Element by column-major index 0..15; IndexOutOfRangeException otherwise.
    float& operator[](int index);
    float operator[](int index) const;
    // Element at row, column (each 0..3); IndexOutOfRangeException otherwise.
    float& operator()(int row, int column);
    float operator()(int row, int column) const;

    Vector4 GetColumn(int index) const;
    Vector4 GetRow(int index) const;
    void SetColumn(int index, Vector4 column);
    void SetRow(int index, Vector4 row);
    // The translation column.
    Vector3 GetPosition() const { return {m03, m13, m23}; }

    // Translation * rotation * scale: scales first, then rotates, then moves.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    void SetTRS(Vector3 position, Quaternion rotation, Vector3 scale) { *this = TRS(position, rotation, scale); }
    static Matrix4x4 Translate(Vector3 offset);
    static Matrix4x4 Rotate(Quaternion rotation);
    static Matrix4x4 Scale(Vector3 scale);
    // OpenGL-style clip matrices: the camera looks down -z of its view space and depth maps to -1..1.
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    static Matrix4x4 Frustum(float left, float right, float bottom, float top, float zNear, float zFar);
    // An object matrix placed at from with +z facing to and +y towards up (not a view matrix).
    static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up);

    float determinant() const;
    // The inverse; the zero matrix when this one is singular.
    Matrix4x4 inverse() const;
    static Matrix4x4 Inverse(const Matrix4x4& m) { return m.inverse(); }
    Matrix4x4 transpose() const;
    static Matrix4x4 Transpose(const Matrix4x4& m) { return m.transpose(); }
    bool isIdentity() const;
    // The rotation part, assuming no shear.
    Quaternion rotation() const;
    // Lengths of the three basis columns (the world scale, ignoring shear).
    Vector3 lossyScale() const;
    // True when the 3x3 part is a rotation with positive scale (no shear) and the last row is (0, 0, 0, 1).
    bool ValidTRS() const;

    // Full projective transform of a point (divides by w).
    Vector3 MultiplyPoint(Vector3 point) const;
    // Affine transform of a point (ignores the last row).
    Vector3 MultiplyPoint3x4(Vector3 point) const;
    // Transform of a direction (no translation).
    Vector3 MultiplyVector(Vector3 vector) const;
};

inline constexpr Matrix4x4 Matrix4x4::identity{Vector4(1, 0, 0, 0), Vector4(0, 1, 0, 0), Vector4(0, 0, 1, 0),
                                               Vector4(0, 0, 0, 1)};
inline constexpr Matrix4x4 Matrix4x4::zero{};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& m, Vector4 v);
// Exact element comparison.
bool operator==(const Matrix4x4& a, const Matrix4x4& b);
inline bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }

}  // namespace Engine
