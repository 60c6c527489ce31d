// Tests of the longest-edge refiner: edge keys, the split of inner and rim edges, ties, limits and bad meshes.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/errors/Exception.h"
#include "engine/objects/World.h"
#include "gameplay/Triangulator.h"

using Engine::Vector2;
using Engine::Vector3;

namespace {

// Builds a mesh from plain lists. The vertices go in before the triangles that index them.
Engine::Ref<Engine::Mesh> MakeMesh(const std::vector<Vector3>& vertices, const std::vector<int>& triangles,
                                   bool withUv = true) {
    auto mesh = Engine::Object::Create<Engine::Mesh>();
    mesh->SetVertices(vertices);
    if (withUv) {
        std::vector<Vector2> uv;
        // The texture coordinates repeat x and z, so the coordinates of a new vertex can be
        // checked against its position.
        for (const auto& v : vertices) uv.emplace_back(v.x, v.z);
        mesh->SetUV(uv);
    }
    mesh->SetTriangles(triangles);
    return mesh;
}

// Twice the signed area in the x-z plane, y of Cross(b - a, c - a): positive for every triangle of an upward face.
float Winding(const Engine::Mesh& mesh, int t) {
    // Triangle t owns the three indices from t * 3 on. For the first triangle of the square below,
    // the edges (0, 0, 1) and (1, 0, 1) give 1 * 1 - 0 * 1 = 1, twice its area of one half.
    const auto& v = mesh.vertices();
    const auto& i = mesh.triangles();
    return Vector3::Cross(v[i[t * 3 + 1]] - v[i[t * 3]], v[i[t * 3 + 2]] - v[i[t * 3]]).y;
}

// A unit square in x-z split along its diagonal (0, 2), both triangles facing up.
const std::vector<Vector3> kSquare = {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}};
// The diagonal is in both triangles and is the one inner edge; the four sides belong to one
// triangle each and form the rim.
const std::vector<int> kSquareTriangles = {0, 1, 2, 0, 2, 3};

}  // namespace

// The key is the same for both directions of an edge, so two triangles that walk it in opposite
// ways find the same entry.
TEST(Triangulator, EdgeKeyPacksSmallerIndexHighAndSplitsBack) {
    struct Case {
        int a, b, key;
    };
    // The last case sets the top bit, which makes the key a negative int. Splitting must still
    // give 40000 back, not a sign-extended value.
    for (const Case& c : {Case{3, 7, (3 << 16) | 7}, Case{7, 3, (3 << 16) | 7}, Case{0, 0, 0}, Case{0, 65535, 65535},
                          Case{40000, 65535, static_cast<int>(0x9C40FFFFu)}}) {
        EXPECT_EQ(Triangulator::IndicesToCache(c.a, c.b), c.key);
        // Starts at -1, which is no valid index, so an output left unwritten would show.
        int a = -1;
        int b = -1;
        Triangulator::CacheToIndixes(c.key, a, b);
        EXPECT_EQ(a, std::min(c.a, c.b));
        EXPECT_EQ(b, std::max(c.a, c.b));
    }
}

TEST(Triangulator, EdgeInfoKeepsAtMostTwoTrianglesAndIgnoresStrangers) {
    Triangulator::EdgeInfo edge;
    edge.AddTriangle(4);
    edge.AddTriangle(9);
    EXPECT_EQ(edge.TrianglesCount, 2);
    edge.RemoveTriangle(5);
    EXPECT_EQ(edge.TrianglesCount, 2);
    // Removing the first of the two moves the second one up: 9 is then in Triangle1, and the
    // filled slots stay in front.
    edge.RemoveTriangle(4);
    EXPECT_EQ(edge.TrianglesCount, 1);
    EXPECT_EQ(edge.Triangle1, 9);
    // A triangle that is already gone is ignored, and so is a removal from an empty edge below.
    edge.RemoveTriangle(4);
    EXPECT_EQ(edge.TrianglesCount, 1);
    edge.RemoveTriangles({9});
    EXPECT_EQ(edge.TrianglesCount, 0);
    edge.RemoveTriangle(9);
    EXPECT_EQ(edge.TrianglesCount, 0);
}

TEST(Triangulator, EdgeLengthIsCappedAfterTheMutatorFactor) {
    Triangulator::EdgeInfo edge;
    // The square's diagonal runs from (0, 0, 0) to (1, 0, 1), a squared length of 2. A cap of 5
    // leaves it alone, a cap of 1.5 replaces it.
    edge.Cache = Triangulator::IndicesToCache(0, 2);
    Triangulator::NoMutation none;
    EXPECT_FLOAT_EQ(edge.GetEdgeLengthSqr(kSquare), 2.0f);
    EXPECT_FLOAT_EQ(edge.GetEdgeLengthSqr(kSquare, none, 5.0f), 2.0f);
    EXPECT_FLOAT_EQ(edge.GetEdgeLengthSqr(kSquare, none, 1.5f), 1.5f);
}

TEST(Triangulator, RandomMutatorCyclesTwentyFactorsEqualForEqualMutation) {
    // Two mutators with the same setting must give the same series, so that refining a mesh twice
    // gives the same result.
    Triangulator::RandomMutator first(0.2f);
    Triangulator::RandomMutator second(0.2f);
    std::vector<float> drawn;
    // Forty draws are two full rounds of twenty, enough to see the series repeat.
    for (int i = 0; i < 40; ++i) {
        const float value = first.GetRandom();
        EXPECT_EQ(value, second.GetRandom());
        EXPECT_GE(value, 0.8f);
        EXPECT_LE(value, 3.0f);
        drawn.push_back(value);
    }
    for (int i = 0; i < 20; ++i) EXPECT_EQ(drawn[i], drawn[i + 20]);
    EXPECT_FALSE(std::all_of(drawn.begin(), drawn.end(), [&](float v) { return v == drawn[0]; }));
}

TEST(Triangulator, DuplicateKeyComparerSortsDescendingAndNeverEqual) {
    const Triangulator::DuplicateKeyComparer<float> comparer;
    EXPECT_LT(comparer.Compare(2.0f, 1.0f), 0);
    EXPECT_GT(comparer.Compare(1.0f, 2.0f), 0);
    // Equal keys give 1 and not 0: a sorted collection would take 0 for the same key, and edges of
    // equal length must be able to stand side by side.
    EXPECT_EQ(comparer.Compare(1.0f, 1.0f), 1);
}

TEST(Triangulator, PerimeterFollowsWindingWithoutTheCommonEdge) {
    // Given as (2, 0), but the key is that of (0, 2), as the triangles name it.
    const int diagonal = Triangulator::IndicesToCache(2, 0);
    using Edges = std::vector<std::pair<int, int>>;
    // Triangle 0 has the edges 0-1, 1-2 and 2-0; the last is the common one and drops out.
    EXPECT_EQ(Triangulator::FindPerimeter(kSquareTriangles, 0, diagonal), (Edges{{0, 1}, {1, 2}}));
    // Without the diagonal the edges of both triangles join into one closed loop, each starting
    // where the previous one ended. The indices below are the start points of that loop.
    const auto outline = Triangulator::FindPerimeter(kSquareTriangles, std::vector<int>{0, 1}, diagonal);
    EXPECT_EQ(outline, (Edges{{0, 1}, {1, 2}, {2, 3}, {3, 0}}));
    EXPECT_EQ(Triangulator::GetPerimeterIndices(outline), (std::vector<int>{0, 1, 2, 3}));
}

TEST(Triangulator, GetAllTrianglesAndEdgesAreDistinctInOrder) {
    Triangulator::EdgeInfo shared;
    // Added as 1 before 0 to show that the result keeps the order of first appearance and is not
    // sorted.
    shared.AddTriangle(1);
    shared.AddTriangle(0);
    Triangulator::EdgeInfo single;
    single.AddTriangle(0);
    EXPECT_EQ(Triangulator::GetAllTriangles({&shared, &single}), (std::vector<int>{1, 0}));

    // Edge 12 is in both rows, so six entries give five edges.
    const std::vector<Triangulator::TriangleInfo> table = {{10, 11, 12, 0}, {12, 13, 14, 1}};
    EXPECT_EQ(Triangulator::GetAllEdges(table, {0, 1}), (std::vector<int>{10, 11, 12, 13, 14}));
}

TEST(Triangulator, SplittingAnInnerEdgeAddsTwoTrianglesAtItsMidpoint) {
    // Declared before the meshes, so it outlives the references to them.
    Engine::TestWorld world;
    auto mesh = MakeMesh(kSquare, kSquareTriangles);
    // Three triangles are asked for, but an inner split turns two into four at once, so the result
    // can exceed the target by one.
    auto refined = Triangulator(*mesh, 3, 0.0f).GetTriangulatedMesh();
    ASSERT_EQ(refined->vertexCount(), 5);
    EXPECT_EQ(refined->vertices()[4], Vector3(0.5f, 0.0f, 0.5f));  // the diagonal is the longest edge
    EXPECT_EQ(refined->uv()[4], Vector2(0.5f, 0.5f));
    // A fan: each of the four outer edges, in its old direction, is joined to the new vertex 4.
    // Keeping the direction is what keeps the faces upward.
    EXPECT_EQ(refined->triangles(), (std::vector<int>{0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4}));
    for (int t = 0; t < 4; ++t) EXPECT_GT(Winding(*refined, t), 0.0f);
    for (const auto& n : refined->normals()) EXPECT_EQ(n, Vector3(0.0f, 1.0f, 0.0f));
}

TEST(Triangulator, SplittingARimEdgeAddsOneTriangle) {
    Engine::TestWorld world;
    // One triangle: the long edge (1, 2) has no neighbour.
    auto mesh = MakeMesh({{0, 0, 0}, {0, 0, 1}, {2, 0, 0}}, {0, 1, 2});
    // The squared lengths are 1, 5 and 4, so edge (1, 2) is split at (1, 0, 0.5), and one triangle
    // becomes two.
    auto refined = Triangulator(*mesh, 2, 0.0f).GetTriangulatedMesh();
    ASSERT_EQ(refined->vertexCount(), 4);
    EXPECT_EQ(refined->vertices()[3], Vector3(1.0f, 0.0f, 0.5f));
    EXPECT_EQ(refined->triangles(), (std::vector<int>{0, 1, 3, 2, 0, 3}));
}

TEST(Triangulator, OfEqualEdgesTheOneAddedLastIsSplitFirst) {
    Engine::TestWorld world;
    // A right isosceles triangle's legs are equal; (0, 1) enters before (2, 0), the hypotenuse (1, 2) is longest.
    auto mesh = MakeMesh({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}, {0, 1, 2});
    // Both splits hit the rim, each adding one triangle: 1, 2, then 3.
    auto refined = Triangulator(*mesh, 3, 0.0f).GetTriangulatedMesh();
    ASSERT_EQ(refined->vertexCount(), 5);
    // After the hypotenuse, its halves and the new inner edge are capped below it; of the two legs, (2, 0) came
    // last, so it is split next.
    EXPECT_EQ(refined->vertices()[4], Vector3(0.5f, 0.0f, 0.0f));
    EXPECT_EQ(refined->triangles().size(), 9u);
}

TEST(Triangulator, LongEdgesStillWalkEachEdgeOnce) {
    Engine::TestWorld world;
    // Mutated priorities often reach the cap below the split edge; at squared lengths near 1e8 float swallows the
    // 0.00001 margin, and each split must still go to a new edge.
    const float s = 10000.0f;
    // Made without texture coordinates, so the refiner also has to work on a mesh that has none.
    auto mesh = MakeMesh({{0, 0, 0}, {0, 0, s}, {s, 0, s}, {s, 0, 0}}, kSquareTriangles, false);
    auto refined = Triangulator(*mesh, 200, 0.5f).GetTriangulatedMesh();
    const auto& v = refined->vertices();
    // Splitting one edge twice would place two vertices at the same midpoint, so a pair of equal
    // vertices would reveal it.
    for (size_t i = 0; i < v.size(); ++i) {
        for (size_t j = i + 1; j < v.size(); ++j) EXPECT_FALSE(v[i] == v[j]) << i << " and " << j;
    }
    const int triangles = static_cast<int>(refined->triangles().size() / 3);
    // Not an exact count, because an inner split at 199 triangles leads to 201.
    EXPECT_GE(triangles, 200);
    for (int t = 0; t < triangles; ++t) EXPECT_GT(Winding(*refined, t), 0.0f);
}

TEST(Triangulator, EnoughTrianglesLeavesTheMeshUnchangedWithNewNormals) {
    Engine::TestWorld world;
    auto mesh = MakeMesh(kSquare, kSquareTriangles);
    // Normals that point sideways on purpose: if they were merely copied, the upward check below
    // would fail.
    mesh->SetNormals(std::vector<Vector3>(4, Vector3(1.0f, 0.0f, 0.0f)));
    // The mesh already has the two triangles asked for, so no edge is split.
    auto refined = Triangulator(*mesh, 2, 0.0f).GetTriangulatedMesh();
    EXPECT_EQ(refined->vertexCount(), 4);
    EXPECT_EQ(refined->triangles(), kSquareTriangles);
    for (const auto& n : refined->normals()) EXPECT_EQ(n, Vector3(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(refined->bounds().max(), Vector3(1.0f, 0.0f, 1.0f));
}

TEST(Triangulator, AMeshWithoutTrianglesComesBackEmpty) {
    Engine::TestWorld world;
    auto mesh = Engine::Object::Create<Engine::Mesh>();
    // With no edge to split, the target of 100 is out of reach and the refiner must stop all the
    // same.
    auto refined = Triangulator(*mesh, 100, 0.0f).GetTriangulatedMesh();
    EXPECT_EQ(refined->vertexCount(), 0);
    EXPECT_TRUE(refined->triangles().empty());
}

TEST(Triangulator, AnEdgeOfThreeTrianglesIsRejected) {
    Engine::TestWorld world;
    // The edge (0, 1) is in all three triangles, one more than an edge entry has room for.
    auto mesh = MakeMesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 0, -1}, {0, 1, 0}}, {0, 1, 2, 1, 0, 3, 0, 1, 4});
    // The constructor stays outside the try block: it accepts this mesh, and the error comes when
    // the edges are gathered for the result.
    Triangulator triangulator(*mesh, 10, 0.0f);
    try {
        triangulator.GetTriangulatedMesh();
        FAIL() << "no exception";
    } catch (const Core::ArgumentException& error) {
        EXPECT_EQ(error.ParamName(), "mesh");
    }
}

TEST(Triangulator, MoreVerticesThanEdgeKeysAddressIsRejected) {
    Engine::TestWorld world;
    auto mesh = Engine::Object::Create<Engine::Mesh>();
    // One vertex too many is enough, and no triangles are needed: the constructor checks the
    // count, since a key has only 16 bits for each index.
    mesh->SetVertices(std::vector<Vector3>(Triangulator::MaxVertexCount + 1));
    EXPECT_THROW(Triangulator(*mesh, 10, 0.0f), Core::ArgumentException);
}
