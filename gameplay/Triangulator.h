// Refines a triangle mesh by splitting its longest edges one after another until it has a target triangle count.
#pragma once

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/render/Mesh.h"

class Triangulator {
public:
    // Edge keys pack two vertex indices into 16 bits each, so a refined mesh never has more vertices than this.
    static constexpr int MaxVertexCount = 65536;

    // Factor source for edge priorities.
    class IMutator {
    public:
        virtual ~IMutator() = default;
        virtual float GetRandom() = 0;
    };

    class NoMutation final : public IMutator {
    public:
        float GetRandom() override { return 1.0f; }  // always 1
    };

    // Twenty factors drawn once from its own generator seeded with 123456 (never the engine's shared stream), so
    // equal mutations always give equal factors; GetRandom cycles through them.
    class RandomMutator final : public IMutator {
    public:
        explicit RandomMutator(float mutation);
        float GetRandom() override;

    private:
        float values[20] = {};
        int counter = 0;
    };

    // Sorts descending and never reports two keys equal (equal is 1), so a sorted list keeps duplicates and a
    // new key equal to existing ones lands before them.
    template <class TKey>
    struct DuplicateKeyComparer {
        int Compare(const TKey& x, const TKey& y) const {
            if (y < x) return -1;
            if (x < y) return 1;
            return 1;
        }
    };

    class EdgeInfo {
    public:
        int Cache = 0;  // the edge key
        int Triangle1 = 0;
        int Triangle2 = 0;
        int TrianglesCount = 0;  // 0 to 2

        void AddTriangle(int triangle);
        // Ignores a triangle the edge does not hold.
        void RemoveTriangle(int triangle);
        void RemoveTriangles(const std::vector<int>& triangles);
        float GetEdgeLengthSqr(const std::vector<Engine::Vector3>& vertices) const;
        // min(squared length x the mutator's next factor, maxAvail).
        float GetEdgeLengthSqr(const std::vector<Engine::Vector3>& vertices, IMutator& mutator, float maxAvail) const;
    };

    class TriangleInfo {
    public:
        int Edge1 = 0;
        int Edge2 = 0;
        int Edge3 = 0;
        int Num = 0;  // position in the index list / 3
    };

    // Edges by key; node-based, so an entry's address stays put while the table grows.
    using EdgeTable = std::unordered_map<int, EdgeInfo>;

    // Copies the mesh's triangles, vertices, colours and uv; mutation < 0.001 selects NoMutation. A mesh with more
    // than MaxVertexCount vertices is ArgumentException("mesh").
    Triangulator(const Engine::Mesh& mesh, int targetTrianglesCount, float mutation);

    // A new mesh with at least the target triangle count (fewer only when the vertex limit or a mesh without
    // edges stops the splitting), its bounds and normals recomputed. An edge shared by more than two triangles
    // is ArgumentException("mesh"): the splitting would tear such a mesh.
    Engine::Ref<Engine::Mesh> GetTriangulatedMesh();

    // (min(a, b) << 16) | max(a, b); both indices must be below MaxVertexCount.
    static int IndicesToCache(int a, int b);
    static void CacheToIndixes(int key, int& a, int& b);
    // The distinct triangles of the edges, in edge order (Triangle1 before Triangle2).
    static std::vector<int> GetAllTriangles(const std::vector<const EdgeInfo*>& edges);
    // The distinct edge keys of the triangles, in order (Edge1, Edge2, Edge3 of each).
    static std::vector<int> GetAllEdges(const std::vector<TriangleInfo>& triangleTable,
                                        const std::vector<int>& triangles);
    // The triangle's directed edges in winding order without the excepted edge.
    static std::vector<std::pair<int, int>> FindPerimeter(const std::vector<int>& indices, int triangle,
                                                          int exceptEdge);
    static std::vector<std::pair<int, int>> FindPerimeter(const std::vector<int>& indices,
                                                          const std::vector<int>& triangles, int commonEdge);
    // The distinct vertices of the perimeter in first-seen order.
    static std::vector<int> GetPerimeterIndices(const std::vector<std::pair<int, int>>& perimeter);

private:
    std::vector<Engine::Vector3> vertices;
    std::vector<Engine::Color> colors;
    std::vector<Engine::Vector2> uvs;
    std::vector<int> indices;
    int targetTrianglesCount = 0;
    std::unique_ptr<IMutator> mutator;
};
