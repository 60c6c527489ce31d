/*
 * Pins down the matrix conventions that callers rely on: column-major storage, column vectors
 * multiplied on the right, and a camera that looks along negative z with clip depth running from
 * -1 to 1. Each test builds a matrix from a factory such as TRS or Perspective, then pushes known
 * points through it or compares it element by element. Exact comparison is used where values are
 * merely stored or moved, and a tolerance where trigonometry or division brings rounding.
 */
#include <gtest/gtest.h>

#include "core/errors/Exception.h"
#include "engine/math/Matrix4x4.h"

using Engine::Matrix4x4;
using Engine::Quaternion;
using Engine::Vector3;
using Engine::Vector4;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The reported element is a storage index, so a failure at element 12 means row 0, column 3.
void ExpectNear(const Matrix4x4& actual, const Matrix4x4& expected, float tolerance = 1e-5f) {
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << "element " << i;
}

}  // namespace

TEST(Matrix4x4, StorageIsColumnMajor) {
    Matrix4x4 m = Matrix4x4::Translate(Vector3(5, 6, 7));
    EXPECT_EQ(m[12], 5.0f);
    EXPECT_EQ(m[13], 6.0f);
    EXPECT_EQ(m[14], 7.0f);
    // The flat index is row + 4 * column, so (0, 3) and m[12] are the same float.
    EXPECT_EQ(m(0, 3), 5.0f);
    EXPECT_EQ(m.m03, 5.0f);
    EXPECT_TRUE(Engine::ExactlyEqual(m.GetColumn(3), Vector4(5, 6, 7, 1)));
    EXPECT_TRUE(Engine::ExactlyEqual(m.GetRow(0), Vector4(1, 0, 0, 5)));
    EXPECT_THROW(m[16], Core::IndexOutOfRangeException);
    EXPECT_THROW(m(4, 0), Core::IndexOutOfRangeException);
}

TEST(Matrix4x4, TRSScalesThenRotatesThenMoves) {
    Matrix4x4 m = Matrix4x4::TRS(Vector3(1, 2, 3), Quaternion::AngleAxis(90, Vector3::up), Vector3(2, 2, 2));
    // Forward (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0), then moved by (1, 2, 3) to
    // (3, 2, 3).
    ExpectNear(m.MultiplyPoint3x4(Vector3::forward), Vector3(3, 2, 3));
    ExpectNear(m.MultiplyPoint(Vector3::forward), Vector3(3, 2, 3));
    // A direction has no position, so the translation is left out.
    ExpectNear(m.MultiplyVector(Vector3::forward), Vector3(2, 0, 0));
    ExpectNear(m.GetPosition(), Vector3(1, 2, 3));
    ExpectNear(m.lossyScale(), Vector3(2, 2, 2));
    EXPECT_LT(Quaternion::Angle(m.rotation(), Quaternion::AngleAxis(90, Vector3::up)), 1e-3f);
    EXPECT_TRUE(m.ValidTRS());
    // The rightmost factor acts on a point first, hence scale stands last in the product.
    ExpectNear(m, Matrix4x4::Translate(Vector3(1, 2, 3)) * Matrix4x4::Rotate(Quaternion::AngleAxis(90, Vector3::up)) *
                      Matrix4x4::Scale(Vector3(2, 2, 2)));
}

TEST(Matrix4x4, InverseUndoesTRS) {
    const Matrix4x4 matrices[] = {
        Matrix4x4::TRS(Vector3(1, -2, 3), Quaternion::Euler(10, 20, 30), Vector3(2, 0.5f, 3)),
        Matrix4x4::TRS(Vector3(100, 0, -50), Quaternion::Euler(-80, 190, 5), Vector3::one),
        Matrix4x4::Perspective(60, 1.5f, 0.3f, 1000),
    };
    // Both orders are multiplied out. The perspective matrix is in the list because its bottom row
    // is not (0, 0, 0, 1), which an inverse written just for TRS matrices would get wrong.
    for (const Matrix4x4& m : matrices) {
        ExpectNear(m * m.inverse(), Matrix4x4::identity, 1e-4f);
        ExpectNear(m.inverse() * m, Matrix4x4::identity, 1e-4f);
    }
    Matrix4x4 trs = matrices[0];
    ExpectNear(trs.inverse().MultiplyPoint3x4(trs.MultiplyPoint3x4(Vector3(4, 5, 6))), Vector3(4, 5, 6), 1e-4f);
}

TEST(Matrix4x4, SingularMatrixInvertsToZero) {
    Matrix4x4 flat = Matrix4x4::Scale(Vector3(1, 0, 1));
    EXPECT_EQ(flat.determinant(), 0.0f);
    // Flattening y cannot be undone, and the result is the zero matrix, not an exception or
    // infinities from dividing by zero.
    EXPECT_TRUE(flat.inverse() == Matrix4x4::zero);
    EXPECT_FLOAT_EQ(Matrix4x4::Scale(Vector3(2, 3, 4)).determinant(), 24.0f);
}

TEST(Matrix4x4, TransposeAndIdentity) {
    Matrix4x4 m = Matrix4x4::TRS(Vector3(1, 2, 3), Quaternion::Euler(0, 45, 0), Vector3::one);
    Matrix4x4 t = m.transpose();
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) EXPECT_EQ(t(row, column), m(column, row));
    }
    EXPECT_TRUE(Matrix4x4::identity.isIdentity());
    EXPECT_FALSE(m.isIdentity());
    EXPECT_TRUE(Matrix4x4::identity * m == m);
}

TEST(Matrix4x4, PerspectiveMapsNearAndFarToClipDepth) {
    Matrix4x4 p = Matrix4x4::Perspective(90, 2.0f, 1.0f, 10.0f);
    // MultiplyPoint divides by w. Depth before the division is -11/9 * z - 20/9, which gives -1 at
    // z = -1 and 10 at z = -10, where w = 10 brings it to 1.
    ExpectNear(p.MultiplyPoint(Vector3(0, 0, -1)), Vector3(0, 0, -1));
    ExpectNear(p.MultiplyPoint(Vector3(0, 0, -10)), Vector3(0, 0, 1));
    // At 90 degrees the top edge at distance d is at height d; x is squeezed by the aspect.
    ExpectNear(p.MultiplyPoint(Vector3(4, 2, -2)), Vector3(1, 1, p.MultiplyPoint(Vector3(0, 0, -2)).z));
    Vector4 clip = p * Vector4(0, 0, -5, 1);
    // Multiplying a Vector4 leaves the division undone, so w still holds the distance in front of
    // the camera.
    EXPECT_FLOAT_EQ(clip.w, 5.0f);
}

TEST(Matrix4x4, OrthoMapsTheBoxToTheUnitCube) {
    Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -2, 2, 0.5f, 10.5f);
    // The near and far arguments are distances along negative z, so the far face lies at z =
    // -10.5.
    ExpectNear(o.MultiplyPoint(Vector3(4, 2, -10.5f)), Vector3(1, 1, 1));
    ExpectNear(o.MultiplyPoint(Vector3(-4, -2, -0.5f)), Vector3(-1, -1, -1));
}

TEST(Matrix4x4, LookAtPlacesAnObjectFacingTheTarget) {
    Matrix4x4 m = Matrix4x4::LookAt(Vector3(0, 0, -5), Vector3(10, 0, -5), Vector3::up);
    // This is a local-to-world placement, not a view matrix: the local origin lands on the first
    // argument and local forward points at the second.
    ExpectNear(m.MultiplyPoint3x4(Vector3::zero), Vector3(0, 0, -5));
    ExpectNear(m.MultiplyVector(Vector3::forward), Vector3::right);
    ExpectNear(m.MultiplyVector(Vector3::up), Vector3::up);
}

TEST(Matrix4x4, SetRowAndColumn) {
    Matrix4x4 m = Matrix4x4::identity;
    m.SetColumn(1, Vector4(1, 2, 3, 4));
    m.SetRow(3, Vector4(9, 8, 7, 6));
    EXPECT_EQ(m.m01, 1.0f);
    EXPECT_EQ(m.m21, 3.0f);
    // The column write put 4 here and the later row write replaced it with 8, so the order of the
    // two calls matters.
    EXPECT_EQ(m.m31, 8.0f);
    EXPECT_EQ(m.m33, 6.0f);
}
