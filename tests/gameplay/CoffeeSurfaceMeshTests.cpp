// Tests of the surface disc: counts, uv mapping, winding, the rim, determinism and the component's creation.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>
#include <vector>

#include "core/errors/Exception.h"
#include "engine/loop/FrameLoop.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "gameplay/CoffeeSurfaceMesh.h"
#include "gameplay/Triangulator.h"

using Engine::Vector2;
using Engine::Vector3;

namespace {

// Refines a disc up to the component's own triangle target without creating a component, so the
// geometry can be checked on its own.
Engine::Ref<Engine::Mesh> Refine(const Engine::Mesh& disc) {
    return Triangulator(disc, CoffeeSurfaceMesh::TargetTrianglesCount, 0.0f).GetTriangulatedMesh();
}

int TriangleCount(const Engine::Mesh& mesh) { return static_cast<int>(mesh.triangles().size() / 3); }

// The y part of the cross product of two edges is positive when the triangle faces up, and 0 when
// it has collapsed to a line, so a check for greater than 0 rejects both flipped and degenerate
// triangles.
float FaceUp(const Engine::Mesh& mesh, int t) {
    const auto& v = mesh.vertices();
    const auto& i = mesh.triangles();
    return Vector3::Cross(v[i[t * 3 + 1]] - v[i[t * 3]], v[i[t * 3 + 2]] - v[i[t * 3]]).y;
}

// A surface object made as a template makes it: the editor values set before the component awakes.
Engine::Ref<CoffeeSurfaceMesh> MakeSurface(int segments, float radius) {
    Engine::Ref<CoffeeSurfaceMesh> surface;
    Engine::GameObject::Instantiate([&] {
        auto object = Engine::GameObject::Create("Coffee_Surface");
        // The object stays inactive while the component is added, so the component does not awake
        // before segmentsCount and radius are set.
        object->SetActive(false);
        surface = object->AddComponent<CoffeeSurfaceMesh>();
        surface->segmentsCount = segments;
        surface->radius = radius;
        return object;
    });
    // Activation awakes the component, which builds the mesh from the values set above.
    surface->gameObject()->SetActive(true);
    return surface;
}

}  // namespace

TEST(CoffeeSurfaceMesh, DiscOf64SegmentsHas641VerticesAnd1216Triangles) {
    Engine::TestWorld world;
    auto disc = CoffeeSurfaceMesh::BuildDisc(64, 2.0f);
    // One centre vertex plus 10 rings on each of 64 spokes gives 641.
    EXPECT_EQ(disc->vertexCount(), 641);
    // Each segment has 1 triangle at the centre and 2 in each of the 9 bands between rings: 64 *
    // (1 + 18) = 1216.
    EXPECT_EQ(TriangleCount(*disc), 1216);
    EXPECT_EQ(disc->vertices()[0], Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(disc->uv()[0], Vector2(0.5f, 0.5f));
    // Spoke 0, ring 1 and ring 10 on the +x axis.
    EXPECT_EQ(disc->vertices()[1], Vector3(2.0f * 0.865f, 0.0f, 0.0f));
    EXPECT_EQ(disc->vertices()[10], Vector3(2.0f, 0.0f, 0.0f));
    for (const auto& n : disc->normals()) EXPECT_EQ(n, Vector3(0.0f, 1.0f, 0.0f));
    for (const auto& c : disc->colors()) EXPECT_EQ(c, Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    for (int t = 0; t < TriangleCount(*disc); ++t) EXPECT_GT(FaceUp(*disc, t), 0.0f) << t;
}

TEST(CoffeeSurfaceMesh, RefinedDiscHasAtLeast2000TrianglesAllFacingUp) {
    Engine::TestWorld world;
    auto refined = Refine(*CoffeeSurfaceMesh::BuildDisc(64, 1.5f));
    const int triangles = TriangleCount(*refined);
    EXPECT_GE(triangles, 2000);
    EXPECT_LE(triangles, 2001);  // an inner split adds two, so the last one may overshoot by one
    for (int t = 0; t < triangles; ++t) EXPECT_GT(FaceUp(*refined, t), 0.0f) << t;
    // Normals get a tolerance here, unlike on the plain disc, since the refined mesh carries newly
    // made vertices.
    for (const auto& n : refined->normals()) {
        EXPECT_NEAR(n.x, 0.0f, 1e-5f);
        EXPECT_NEAR(n.y, 1.0f, 1e-5f);
        EXPECT_NEAR(n.z, 0.0f, 1e-5f);
    }
    // Every vertex is used, and no edge was split twice (which would stack two vertices on one point).
    std::set<int> used(refined->triangles().begin(), refined->triangles().end());
    EXPECT_EQ(static_cast<int>(used.size()), refined->vertexCount());
    // The set compares exact x and z, so two vertices on one point collapse into one entry and the
    // size falls short. The height is left out because the disc is flat.
    std::set<std::tuple<float, float>> points;
    for (const auto& v : refined->vertices()) points.emplace(v.x, v.z);
    EXPECT_EQ(static_cast<int>(points.size()), refined->vertexCount());
}

TEST(CoffeeSurfaceMesh, UvFollowsPositionThroughRefinement) {
    Engine::TestWorld world;
    for (float radius : {0.5f, 1.0f, 3.0f}) {
        auto refined = Refine(*CoffeeSurfaceMesh::BuildDisc(64, radius));
        const auto& v = refined->vertices();
        const auto& uv = refined->uv();
        ASSERT_EQ(uv.size(), v.size());
        for (size_t i = 0; i < v.size(); ++i) {
            // The uv square encloses the disc: with radius 3, x = -3 gives 0, x = 0 gives 0.5 and
            // x = 3 gives 1.
            EXPECT_NEAR(uv[i].x, 0.5f + v[i].x / (2.0f * radius), 1e-5f) << i;
            EXPECT_NEAR(uv[i].y, 0.5f + v[i].z / (2.0f * radius), 1e-5f) << i;
            // The limits have no tolerance: rounding must not push even a rim vertex past the edge
            // of the texture.
            EXPECT_GE(uv[i].x, 0.0f);
            EXPECT_LE(uv[i].x, 1.0f);
            EXPECT_GE(uv[i].y, 0.0f);
            EXPECT_LE(uv[i].y, 1.0f);
            EXPECT_EQ(v[i].y, 0.0f);
        }
    }
}

TEST(CoffeeSurfaceMesh, RimStaysAtRadiusAndNothingLiesOutside) {
    Engine::TestWorld world;
    const float radius = 2.5f;
    auto refined = Refine(*CoffeeSurfaceMesh::BuildDisc(64, radius));
    const auto& v = refined->vertices();
    const auto& uv = refined->uv();
    for (int s = 0; s < 64; ++s) {
        // Index 0 is the centre and each spoke takes 10 indices from the inside out, so its last
        // one is the rim: 10 for spoke 0 and 640 for spoke 63. This holds after refinement only
        // while new vertices are appended behind the old ones.
        const int rim = 1 + 10 * s + 9;
        EXPECT_NEAR(v[rim].magnitude(), radius, 1e-5f) << s;
        EXPECT_NEAR((uv[rim] - Vector2(0.5f, 0.5f)).magnitude(), 0.5f, 1e-6f) << s;
    }
    for (size_t i = 0; i < v.size(); ++i) EXPECT_LE(v[i].magnitude(), radius + 1e-5f) << i;
    // 64 divides by 4, so a spoke points along each axis and the bounds reach the full radius. A
    // disc of 3 segments would fall short on some sides.
    EXPECT_NEAR(refined->bounds().max().x, radius, 1e-5f);
    EXPECT_NEAR(refined->bounds().min().z, -radius, 1e-4f);
}

TEST(CoffeeSurfaceMesh, EqualValuesBuildTheSameMesh) {
    Engine::TestWorld world;
    auto first = Refine(*CoffeeSurfaceMesh::BuildDisc(64, 1.0f));
    auto second = Refine(*CoffeeSurfaceMesh::BuildDisc(64, 1.0f));
    EXPECT_EQ(first->triangles(), second->triangles());
    ASSERT_EQ(first->vertexCount(), second->vertexCount());
    for (int i = 0; i < first->vertexCount(); ++i) {
        // Coordinates are compared exactly, without a tolerance, because equal input must give the
        // same bits.
        EXPECT_EQ(first->vertices()[i].x, second->vertices()[i].x);
        EXPECT_EQ(first->vertices()[i].z, second->vertices()[i].z);
    }
}

TEST(CoffeeSurfaceMesh, LargeRadiusRefinesAsFar) {
    Engine::TestWorld world;
    // Float rounding may order equal edges differently at another size, but never splits an edge twice.
    auto unit = Refine(*CoffeeSurfaceMesh::BuildDisc(64, 1.0f));
    auto large = Refine(*CoffeeSurfaceMesh::BuildDisc(64, 10000.0f));
    // Only the number of triangles has to match the unit disc; their order may differ.
    EXPECT_EQ(TriangleCount(*large), TriangleCount(*unit));
    std::set<std::tuple<float, float>> points;
    for (const auto& v : large->vertices()) points.emplace(v.x, v.z);
    EXPECT_EQ(static_cast<int>(points.size()), large->vertexCount());
}

TEST(CoffeeSurfaceMesh, SegmentCountsWithoutASoundDiscAreRejected) {
    Engine::TestWorld world;
    // 6553 segments make 1 + 10 * 6553 = 65531 vertices, which a 16-bit index can still address;
    // one more segment would make 65541.
    for (int segments : {-1, 0, 1, 2, CoffeeSurfaceMesh::MaxSegmentsCount + 1}) {
        try {
            CoffeeSurfaceMesh::BuildDisc(segments, 1.0f);
            // Reached only when BuildDisc accepts the value without throwing.
            ADD_FAILURE() << segments;
        } catch (const Core::ArgumentOutOfRangeException& error) {
            EXPECT_EQ(error.ParamName(), "segmentsCount");
            EXPECT_EQ(error.Message(), "The surface needs 3 to 6553 segments.");
        }
    }
    // NaN compares false with everything, so a plain test for radius <= 0 would let it through; it
    // has to be rejected as well.
    for (float radius : {0.0f, -1.0f, std::nanf("")}) {
        try {
            CoffeeSurfaceMesh::BuildDisc(64, radius);
            ADD_FAILURE() << radius;
        } catch (const Core::ArgumentOutOfRangeException& error) {
            EXPECT_EQ(error.ParamName(), "radius");
            EXPECT_EQ(error.Message(), "The surface radius must be positive.");
        }
    }
    // The smallest accepted disc: 1 + 3 * 10 = 31 vertices.
    EXPECT_EQ(CoffeeSurfaceMesh::BuildDisc(3, 1.0f)->vertexCount(), 31);
}

TEST(CoffeeSurfaceMesh, AwakeGivesTheRefinedMeshToFilterAndAddsCollider) {
    Engine::TestWorld world;
    auto surface = MakeSurface(64, 1.0f);
    // MakeSurface adds neither a filter nor a renderer, so both have to come with the component.
    auto filter = surface->GetComponent<Engine::MeshFilter>();
    ASSERT_TRUE(filter);
    EXPECT_TRUE(surface->GetComponent<Engine::MeshRenderer>());
    auto mesh = filter->sharedMesh();
    ASSERT_TRUE(mesh);
    EXPECT_GE(TriangleCount(*mesh), 2000);
    ASSERT_TRUE(surface->MeshCollider());
    EXPECT_EQ(surface->MeshCollider(), surface->GetComponent<Engine::MeshCollider>());
    // Outside play (the editor's preview) the collider is left without a mesh.
    EXPECT_FALSE(surface->MeshCollider()->sharedMesh());
}

TEST(CoffeeSurfaceMesh, WhilePlayingTheColliderCastsAgainstTheSurfaceMesh) {
    Engine::TestWorld world;
    // The loop must be running before the surface awakes, because that is when the collider is
    // either given the mesh or left empty.
    Engine::FrameLoop::Start();
    auto surface = MakeSurface(32, 2.0f);
    EXPECT_EQ(surface->MeshCollider()->sharedMesh(), surface->GetComponent<Engine::MeshFilter>()->sharedMesh());
}
