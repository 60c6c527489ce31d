// Mesh data rules, the code-built quad and solids, and the filter's shared-or-own mesh.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "core/errors/Exception.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"

using namespace Engine;

namespace {

// Vertices go in before indices because SetTriangles checks each index against the current vertex
// count. The edges (0,0,2) and (2,0,0) have the cross product (0,4,0), so the face points up, and
// the tests below count on these three vertices and the index list 0, 1, 2.
Ref<Mesh> Triangle() {
    auto mesh = Object::Create<Mesh>();
    const std::array<Vector3, 3> vertices = {Vector3(0, 0, 0), Vector3(0, 0, 2), Vector3(2, 0, 0)};
    const std::array<int, 3> triangles = {0, 1, 2};
    mesh->SetVertices(vertices);
    mesh->SetTriangles(triangles);
    return mesh;
}

// Runs the call and turns a caught ArgumentException into "parameter: message", so one string
// comparison checks both parts. A call that does not throw yields "no error", which then fails the
// comparison, while an exception of an unrelated type passes through and fails the test.
template <class Call>
std::string ArgumentFailure(Call&& call) {
    try {
        call();
    } catch (const Core::ArgumentException& error) {
        return error.ParamName() + ": " + error.Message();
    }
    return "no error";
}

}  // namespace

TEST(Mesh, TrianglesMustReferToExistingVertices) {
    TestWorld world;
    auto mesh = Triangle();
    // Index 3 is the first one past the end for three vertices, so this catches an off-by-one in
    // the upper check; the -1 below covers the lower end.
    const std::array<int, 3> outside = {0, 1, 3};
    // Both indices exist, so only the count of two can be at fault.
    const std::array<int, 2> partial = {0, 1};
    const std::array<int, 3> negative = {0, -1, 2};
    EXPECT_EQ(ArgumentFailure([&] { mesh->SetTriangles(outside); }),
              "triangles: Some indices are referencing out of bounds vertices.");
    EXPECT_EQ(ArgumentFailure([&] { mesh->SetTriangles(negative); }),
              "triangles: Some indices are referencing out of bounds vertices.");
    EXPECT_EQ(ArgumentFailure([&] { mesh->SetTriangles(partial); }),
              "triangles: The number of triangle indices must be a multiple of 3.");
    EXPECT_EQ(mesh->triangles(), (std::vector<int>{0, 1, 2}));  // unchanged by the failures
    // The indices are valid for this mesh, so the exception has to come from the second argument,
    // 1.
    EXPECT_THROW(mesh->SetTriangles(std::array<int, 3>{0, 1, 2}, 1), Core::ArgumentOutOfRangeException);
}

TEST(Mesh, AttributesAreEmptyOrOnePerVertex) {
    TestWorld world;
    auto mesh = Triangle();
    // The counts 2, 1 and 4 against three vertices cover too few and too many values; each message
    // repeats the expected and the given count.
    const std::array<Vector3, 2> twoNormals = {Vector3::up, Vector3::up};
    const std::array<Color, 1> oneColor = {Color::red};
    const std::array<Vector2, 4> fourUv = {};
    EXPECT_EQ(ArgumentFailure([&] { mesh->SetNormals(twoNormals); }),
              "normals: Mesh.normals must be empty or hold one value per vertex (3), not 2.");
    EXPECT_EQ(ArgumentFailure([&] { mesh->SetColors(oneColor); }),
              "colors: Mesh.colors must be empty or hold one value per vertex (3), not 1.");
    EXPECT_EQ(ArgumentFailure([&] { mesh->SetUV(fourUv); }),
              "uv: Mesh.uv must be empty or hold one value per vertex (3), not 4.");
    // An empty span is the accepted way to have no uv. The four-value attempt threw and nothing
    // was stored before it, so this shows that empty input is taken, not that old values are
    // erased.
    mesh->SetUV(std::span<const Vector2>());
    EXPECT_TRUE(mesh->uv().empty());
}

TEST(Mesh, NewVertexCountResizesAttributesAndDropsStaleTriangles) {
    TestWorld world;
    auto mesh = Triangle();
    const std::array<Vector2, 3> uv = {Vector2(0, 0), Vector2(0, 1), Vector2(1, 0)};
    mesh->SetUV(uv);
    const std::array<Vector3, 5> more = {};
    // Going from three to five vertices stretches the stored uv to five entries and keeps the old
    // ones in place, so entry 1 is still (0, 1). The indices 0, 1, 2 stay below the new count, so
    // the triangle survives.
    mesh->SetVertices(more);
    EXPECT_EQ(mesh->uv().size(), 5u);
    EXPECT_EQ(mesh->uv()[1], Vector2(0, 1));
    EXPECT_EQ(mesh->triangles().size(), 3u);  // still valid
    EXPECT_TRUE(mesh->normals().empty());     // absent stays absent
    const std::array<Vector3, 2> fewer = {};
    // With two vertices, index 2 no longer exists. The triangle list is emptied so that it cannot
    // refer to a missing vertex, and uv is cut to two entries.
    mesh->SetVertices(fewer);
    EXPECT_TRUE(mesh->triangles().empty());
    EXPECT_EQ(mesh->uv().size(), 2u);
}

TEST(Mesh, BoundsAndNormalsAreRecalculatedFromTheData) {
    TestWorld world;
    auto mesh = Object::Create<Mesh>();
    // Vertex 3 is the only one with y = 1 and is used by no triangle below, so it shows whether
    // the bounds cover the vertices or just the triangles.
    const std::array<Vector3, 4> vertices = {Vector3(-1, 0, -2), Vector3(3, 0, -2), Vector3(-1, 0, 2),
                                             Vector3(3, 1, 2)};
    mesh->SetVertices(vertices);
    EXPECT_EQ(mesh->bounds(), Bounds());  // vertices alone do not move the bounds
    // Setting the triangles is what updates the bounds here. The maximum (3, 1, 2) includes the
    // unused vertex 3. The winding 0, 2, 1 gives edges (0,0,4) and (4,0,0), whose cross product
    // (0,16,0) points up.
    mesh->SetTriangles(std::array<int, 3>{0, 2, 1});
    EXPECT_EQ(mesh->bounds().min(), Vector3(-1, 0, -2));
    EXPECT_EQ(mesh->bounds().max(), Vector3(3, 1, 2));
    mesh->RecalculateNormals();
    ASSERT_EQ(mesh->normals().size(), 4u);
    EXPECT_EQ(mesh->normals()[0], Vector3::up);
    EXPECT_EQ(mesh->normals()[3], Vector3::zero);  // in no triangle
    // Bounds set by hand replace the computed ones. They also make the last check mean something:
    // the default bounds at the end cannot be left over from an earlier default.
    mesh->SetBounds(Bounds(Vector3::one, Vector3::one));
    EXPECT_EQ(mesh->bounds().center, Vector3::one);
    mesh->Clear();
    EXPECT_EQ(mesh->vertexCount(), 0);
    // With no vertices left, recalculating has to give the default Bounds instead of extremes
    // taken from an empty list.
    mesh->RecalculateBounds();
    EXPECT_EQ(mesh->bounds(), Bounds());
}

TEST(Mesh, NormalsWeighFacesByArea) {
    TestWorld world;
    auto mesh = Object::Create<Mesh>();
    // A big face up and a small one facing +x, sharing vertex 0.
    const std::array<Vector3, 5> vertices = {Vector3(0, 0, 0), Vector3(0, 0, 4), Vector3(4, 0, 0), Vector3(0, 1, 0),
                                             Vector3(0, 0, 1)};
    mesh->SetVertices(vertices);
    // The cross products are (0,16,0) for the big face and (1,0,0) for the small one. Their sum
    // (1,16,0) normalizes to about (0.062, 0.998, 0).
    mesh->SetTriangles(std::array<int, 6>{0, 1, 2, 0, 3, 4});
    mesh->RecalculateNormals();
    const Vector3 shared = mesh->normals()[0];
    EXPECT_NEAR(shared.magnitude(), 1.0f, 1e-6f);
    // Averaging the two unit face normals without weights would give about 0.71 for both x and y
    // and fail here. The x check then makes sure that the small face still counts.
    EXPECT_GT(shared.y, 0.99f);
    EXPECT_GT(shared.x, 0.0f);
}

TEST(Mesh, BlendShapesKeepOneFrameEach) {
    TestWorld world;
    auto mesh = Triangle();
    const std::array<Vector3, 3> squeeze = {Vector3(0, 1, 0), Vector3(0, 1, 0), Vector3(0, 1, 0)};
    mesh->AddBlendShapeFrame("Squeeze", 100.0f, squeeze);
    EXPECT_EQ(mesh->blendShapeCount(), 1);
    EXPECT_EQ(mesh->GetBlendShapeName(0), "Squeeze");
    EXPECT_EQ(mesh->GetBlendShapeIndex("Squeeze"), 0);
    EXPECT_EQ(mesh->GetBlendShapeIndex("Other"), -1);
    EXPECT_EQ(mesh->GetBlendShapeDeltaVertices(0)[2], Vector3(0, 1, 0));
    // Names are unique keys: a second add under the same name is refused, not treated as another
    // frame of the existing shape.
    EXPECT_EQ(ArgumentFailure([&] { mesh->AddBlendShapeFrame("Squeeze", 100.0f, squeeze); }),
              "shapeName: The blend shape \"Squeeze\" already exists.");
    const std::array<Vector3, 1> tooFew = {};
    EXPECT_EQ(ArgumentFailure([&] { mesh->AddBlendShapeFrame("Short", 100.0f, tooFew); }),
              "deltaVertices: A blend shape needs one vertex offset per vertex.");
    // The name is new and the offset count is right, so the weight of 0 is what gets refused.
    EXPECT_THROW(mesh->AddBlendShapeFrame("Zero", 0.0f, squeeze), Core::ArgumentOutOfRangeException);
    // Index 1 is just past the single shape. It would exist if one of the refused adds above had
    // been stored after all.
    EXPECT_THROW(mesh->GetBlendShapeName(1), Core::ArgumentOutOfRangeException);
    mesh->ClearBlendShapes();
    EXPECT_EQ(mesh->blendShapeCount(), 0);
}

TEST(Mesh, EveryEditChangesTheVersionAndClonesAreIndependent) {
    TestWorld world;
    auto mesh = Triangle();
    mesh->SetName("Disc");
    // Only inequality is checked, so callers may use the version to notice a change but not to
    // count edits.
    const auto before = mesh->version();
    mesh->RecalculateNormals();
    EXPECT_NE(mesh->version(), before);
    auto copy = mesh->Clone();
    EXPECT_EQ(copy->name(), "Disc");
    EXPECT_EQ(copy->triangles(), mesh->triangles());
    // Clearing the copy must leave the original's three vertices, which proves that the two do not
    // share their vertex storage.
    copy->Clear();
    EXPECT_EQ(mesh->vertexCount(), 3);
}

TEST(MeshPrimitives, QuadHasAKnownLayout) {
    TestWorld world;
    // Width 2 and height 4 are centred on the origin, giving x of -1 and 1 and y of -2 and 2.
    // Corners run left to right, bottom row first, so vertex 3 is the top right with uv (1, 1).
    auto quad = MeshPrimitives::Quad(2.0f, 4.0f);
    EXPECT_EQ(quad->vertices(),
              (std::vector<Vector3>{Vector3(-1, -2, 0), Vector3(1, -2, 0), Vector3(-1, 2, 0), Vector3(1, 2, 0)}));
    EXPECT_EQ(quad->uv()[3], Vector2(1, 1));
    EXPECT_EQ(quad->triangles(), (std::vector<int>{0, 2, 1, 2, 3, 1}));
    EXPECT_EQ(quad->bounds().size(), Vector3(2, 4, 0));
    // Both triangles face -z, like the stored normals.
    const auto& v = quad->vertices();
    for (size_t t = 0; t < 6; t += 3) {
        const auto& i = quad->triangles();
        // For the first triangle the edges are (0,4,0) and (2,0,0), so the cross product is
        // (0,0,-8); the second triangle gives the same.
        const Vector3 face = Vector3::Cross(v[i[t + 1]] - v[i[t]], v[i[t + 2]] - v[i[t]]);
        EXPECT_LT(face.z, 0.0f);
    }
}

// Every non-degenerate triangle of a solid is wound towards the normals of its corners, which point away
// from the axis (or straight along it on a cap).
void ExpectFacesOutward(const Mesh& mesh, const std::string& name) {
    const auto& v = mesh.vertices();
    const auto& n = mesh.normals();
    const auto& t = mesh.triangles();
    // Both size checks come before the loop because normals are read through vertex indices. A
    // failed ASSERT leaves only this helper, so the calling test still goes on to its next checks.
    ASSERT_EQ(n.size(), v.size()) << name;
    ASSERT_EQ(mesh.uv().size(), v.size()) << name;
    for (size_t i = 0; i < t.size(); i += 3) {
        const Vector3 face = Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
        // The cross product is twice the triangle's area, so a collapsed triangle gives almost
        // zero and no usable direction.
        if (face.magnitude() < 1e-6f) continue;  // the poles of a capsule
        for (int corner = 0; corner < 3; ++corner) {
            // Each corner is tested by itself because smooth normals differ across a face; they
            // only have to lie on its outer side, not match it.
            EXPECT_GT(Vector3::Dot(face, n[t[i + corner]]), 0.0f) << name << " triangle " << i / 3;
        }
    }
    for (const Vector3& normal : n) EXPECT_NEAR(normal.magnitude(), 1.0f, 1e-4f) << name;
}

TEST(MeshPrimitives, SolidsFaceOutwardAndFillTheirBounds) {
    TestWorld world;
    struct Case {
        const char* name;
        Ref<Mesh> mesh;
        Vector3 size;
        size_t vertices;
    };
    // The counts show which vertices are split: a box has 6 x 4 so that faces keep their own
    // normals. A side with 8 segments has two rings of 9, the ninth closing the seam, and each cap
    // adds 9. The capsule has 2 x 4 rings of 12 + 1. Its size of 3 shows that the height includes
    // the round ends.
    const Case cases[] = {
        {"box", MeshPrimitives::Box(Vector3(2, 4, 6)), Vector3(2, 4, 6), 24},
        {"cylinder", MeshPrimitives::Cylinder(1, 1, 3, 8), Vector3(2, 3, 2), 2 * 9 + 2 * 9},
        {"cup wall", MeshPrimitives::Cylinder(1, 2, 3, 8, false, true), Vector3(4, 3, 4), 2 * 9 + 9},
        {"capsule", MeshPrimitives::Capsule(0.5f, 3, 12, 3), Vector3(1, 3, 1), 2 * 4 * 13},
    };
    for (const auto& c : cases) {
        ExpectFacesOutward(*c.mesh, c.name);
        EXPECT_EQ(c.mesh->vertices().size(), c.vertices) << c.name;
        const Vector3 size = c.mesh->bounds().size();
        // The width gets a looser tolerance than the height because a ring of straight segments
        // reaches its full diameter along an axis only where a vertex lies on that axis.
        EXPECT_NEAR(size.x, c.size.x, 0.02f) << c.name;
        EXPECT_NEAR(size.y, c.size.y, 1e-4f) << c.name;
        EXPECT_NEAR(size.z, c.size.z, 0.02f) << c.name;
        EXPECT_NEAR(c.mesh->bounds().center.y, 0.0f, 1e-4f) << c.name;
    }
}

TEST(MeshPrimitives, AConeSideLeansItsNormalUpAndBadSizesAreRefused) {
    TestWorld world;
    // The radius shrinks from 2 to 1 over a height of 1, so the side slopes inwards and its
    // outward normal must have a positive y.
    auto cone = MeshPrimitives::Cylinder(2, 1, 1, 4, false, false);
    EXPECT_GT(cone->normals()[0].y, 0.0f);
    // Keeps the text before the colon, which is the parameter name. "no error" has no colon, so
    // find returns npos and substr keeps the whole text, and a missing exception stays readable in
    // the failure.
    auto parameter = [](auto&& call) {
        const std::string failure = ArgumentFailure(call);
        return failure.substr(0, failure.find(':'));
    };
    EXPECT_EQ(parameter([] { MeshPrimitives::Cylinder(-1, 1, 1); }), "bottomRadius");
    EXPECT_EQ(parameter([] { MeshPrimitives::Cylinder(1, 1, 1, 2); }), "segments");
    // A capsule of radius 1 needs a height of at least 2 for its two round ends, so a height of 1
    // is refused as the height's fault. In the next call the radius is zero and is blamed instead.
    EXPECT_EQ(parameter([] { MeshPrimitives::Capsule(1, 1); }), "height");
    EXPECT_EQ(parameter([] { MeshPrimitives::Capsule(0, 1); }), "radius");
}

TEST(MeshFilter, MeshCopiesTheSharedMeshOnceAndLeavesTheAssetAlone) {
    TestWorld world;
    auto asset = Triangle();
    asset->SetName("Stream");
    auto object = GameObject::Create("Stream");
    auto filter = object->AddComponent<MeshFilter>();
    filter->SetSharedMesh(asset);
    // The first read of mesh() makes the copy and puts it in the filter, so from here on
    // sharedMesh() returns the copy too, no longer the asset.
    Ref<Mesh> own = filter->mesh();
    EXPECT_FALSE(own == asset);
    EXPECT_EQ(own->name(), "Stream (Instance)");
    EXPECT_TRUE(filter->sharedMesh() == own);
    EXPECT_TRUE(filter->mesh() == own);  // no second copy
    own->Clear();
    EXPECT_EQ(asset->vertexCount(), 3);
}

TEST(MeshFilter, MeshWithoutASharedMeshIsANewEmptyOneAndAnAssignedMeshIsUsedAsItIs) {
    TestWorld world;
    auto filter = GameObject::Create("Empty")->AddComponent<MeshFilter>();
    Ref<Mesh> made = filter->mesh();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->vertexCount(), 0);
    auto built = Triangle();
    // A mesh given through SetMesh already counts as the filter's own, so reading mesh() returns
    // that same object. One given through SetSharedMesh is copied on the first read.
    filter->SetMesh(built);
    EXPECT_TRUE(filter->mesh() == built);
    EXPECT_TRUE(filter->sharedMesh() == built);
}
