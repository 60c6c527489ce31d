// Longest-edge refinement: one walk down a priority list of edges, each split adding one or two triangles.
#include "gameplay/Triangulator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "core/errors/Exception.h"

using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;

// Adds detail to a mesh by placing a vertex at the middle of an edge and joining it to the corners
// of the triangles on that edge. The constructor copies the mesh's arrays, which
// GetTriangulatedMesh then grows in place, so a second call starts from the refined data. The edge
// table, the triangle table and the index list describe the same triangles under the same numbers
// and have to change together in a split. The static helpers collect the old surroundings of an
// edge before they are overwritten. The mutator scales the priorities of edges made by splits, not
// those of the mesh's own edges.
Triangulator::RandomMutator::RandomMutator(float mutation) {
    std::mt19937 generator(123456u);
    for (float& value : values) {
        // The choice is drawn before the amount; swapping the two draws would change the factors.
        // mt19937's raw output is fixed by the standard, while the results of a std distribution
        // may differ between libraries.
        const uint32_t k = generator() % 10u;
        const double d = static_cast<double>(generator()) / 4294967296.0;
        // With mutation 0.1, k from 0 to 4 gives a factor between 0.9 and 1, and k from 5 to 9 one
        // between 1 and 2.
        value = static_cast<float>(k < 5u ? 1.0 - d * mutation : 1.0 + d * 10.0 * mutation);
    }
}

float Triangulator::RandomMutator::GetRandom() {
    const float value = values[counter];
    counter = (counter + 1) % 20;
    return value;
}

void Triangulator::EdgeInfo::AddTriangle(int triangle) {
    if (TrianglesCount == 0) {
        Triangle1 = triangle;
    } else {
        // Holds no check of its own: a third triangle would overwrite the second, so attach
        // refuses it before calling here.
        Triangle2 = triangle;
    }
    ++TrianglesCount;
}

void Triangulator::EdgeInfo::RemoveTriangle(int triangle) {
    if (TrianglesCount == 2) {
        const bool isFirst = triangle == Triangle1;
        // The survivor moves into the first slot, because a count of 1 means that Triangle1 is the
        // valid one. An edge holding 4 and 7 that loses 4 ends with Triangle1 = 7; losing 7 only
        // lowers the count.
        if (isFirst) Triangle1 = Triangle2;
        if (isFirst || triangle == Triangle2) TrianglesCount = 1;
    } else if (TrianglesCount == 1 && triangle == Triangle1) {
        TrianglesCount = 0;
    }
}

void Triangulator::EdgeInfo::RemoveTriangles(const std::vector<int>& triangles) {
    for (int triangle : triangles) RemoveTriangle(triangle);
}

float Triangulator::EdgeInfo::GetEdgeLengthSqr(const std::vector<Vector3>& vertices) const {
    int a = 0;
    int b = 0;
    CacheToIndixes(Cache, a, b);
    return (vertices[a] - vertices[b]).sqrMagnitude();
}

float Triangulator::EdgeInfo::GetEdgeLengthSqr(const std::vector<Vector3>& vertices, IMutator& mutator,
                                               float maxAvail) const {
    // Takes one factor from the mutator per call, so the order in which edges are measured decides
    // which factor they get.
    return std::min(GetEdgeLengthSqr(vertices) * mutator.GetRandom(), maxAvail);
}

int Triangulator::IndicesToCache(int a, int b) {
    // Unsigned packing: a first index of 32768 or more sets the top bit, which a signed shift would smear.
    const auto low = static_cast<uint32_t>(std::min(a, b));
    const auto high = static_cast<uint32_t>(std::max(a, b));
    return static_cast<int>((low << 16) | high);
}

// Gives the smaller index in a, whatever the order was when the key was made: vertices 3 and 1
// pack to 65539, which unpacks to 1 and 3.
void Triangulator::CacheToIndixes(int key, int& a, int& b) {
    const auto bits = static_cast<uint32_t>(key);
    a = static_cast<int>(bits >> 16);
    b = static_cast<int>(bits & 0xFFFFu);
}

std::vector<int> Triangulator::GetAllTriangles(const std::vector<const EdgeInfo*>& edges) {
    std::vector<int> found;
    auto add = [&found](int triangle) {
        // A linear search keeps the order of discovery; the refinement passes a single edge, so
        // there are at most two triangles to compare.
        if (std::find(found.begin(), found.end(), triangle) == found.end()) found.push_back(triangle);
    };
    for (const EdgeInfo* edge : edges) {
        if (edge->TrianglesCount > 0) add(edge->Triangle1);
        if (edge->TrianglesCount > 1) add(edge->Triangle2);
    }
    return found;
}

// Two triangles that share an edge give five keys, not six, as the shared one is listed once.
std::vector<int> Triangulator::GetAllEdges(const std::vector<TriangleInfo>& triangleTable,
                                           const std::vector<int>& triangles) {
    std::vector<int> found;
    auto add = [&found](int key) {
        if (std::find(found.begin(), found.end(), key) == found.end()) found.push_back(key);
    };
    for (int triangle : triangles) {
        const TriangleInfo& info = triangleTable[triangle];
        add(info.Edge1);
        add(info.Edge2);
        add(info.Edge3);
    }
    return found;
}

std::vector<std::pair<int, int>> Triangulator::FindPerimeter(const std::vector<int>& indices, int triangle,
                                                             int exceptEdge) {
    std::vector<std::pair<int, int>> perimeter;
    const int a = indices[triangle * 3];
    const int b = indices[triangle * 3 + 1];
    const int c = indices[triangle * 3 + 2];
    for (const auto& edge : {std::pair{a, b}, std::pair{b, c}, std::pair{c, a}}) {
        // The key ignores direction, so the excepted edge is found whichever way this triangle
        // runs along it, while the edges kept retain their direction and with it the winding.
        if (IndicesToCache(edge.first, edge.second) != exceptEdge) perimeter.push_back(edge);
    }
    return perimeter;
}

std::vector<std::pair<int, int>> Triangulator::FindPerimeter(const std::vector<int>& indices,
                                                             const std::vector<int>& triangles, int commonEdge) {
    std::vector<std::pair<int, int>> perimeter;
    for (int triangle : triangles) {
        const auto part = FindPerimeter(indices, triangle, commonEdge);
        perimeter.insert(perimeter.end(), part.begin(), part.end());
    }
    return perimeter;
}

std::vector<int> Triangulator::GetPerimeterIndices(const std::vector<std::pair<int, int>>& perimeter) {
    std::vector<int> found;
    auto add = [&found](int vertex) {
        if (std::find(found.begin(), found.end(), vertex) == found.end()) found.push_back(vertex);
    };
    for (const auto& [a, b] : perimeter) {
        add(a);
        add(b);
    }
    return found;
}

Triangulator::Triangulator(const Engine::Mesh& mesh, int targetTrianglesCount, float mutation)
    : vertices(mesh.vertices()),
      colors(mesh.colors()),
      uvs(mesh.uv()),
      indices(mesh.triangles()),
      targetTrianglesCount(targetTrianglesCount) {
    // Exactly 65536 vertices are still accepted, as their highest index, 65535, fits into 16 bits.
    if (mesh.vertexCount() > MaxVertexCount) {
        throw Core::ArgumentException("The mesh has more than 65536 vertices, which edge keys cannot address.", "mesh");
    }
    if (mutation < 0.001f) {
        mutator = std::make_unique<NoMutation>();
    } else {
        mutator = std::make_unique<RandomMutator>(mutation);
    }
    const int triangles = static_cast<int>(indices.size() / 3);
    // An inner split adds one vertex for two triangles and a border split one for one, so the
    // estimate lies between. Going from 100 to 1000 triangles reserves 599 extra vertices plus
    // 100. It is only capacity: a low guess costs a reallocation, not correctness.
    const size_t room = vertices.size() +
                        static_cast<size_t>(std::max(0, static_cast<int>((targetTrianglesCount - triangles) * 0.666))) +
                        100;
    vertices.reserve(room);
    if (!colors.empty()) colors.reserve(room);
    if (!uvs.empty()) uvs.reserve(room);
    indices.reserve(std::max(indices.size(), static_cast<size_t>(std::max(0, targetTrianglesCount)) * 3));
}

namespace {

// Descending by key; an equal key goes before the keys already there, so of equal edges the latest comes first.
void InsertByPriority(std::vector<std::pair<float, int>>& list, float key, int edge) {
    const Triangulator::DuplicateKeyComparer<float> comparer;
    size_t low = 0;
    size_t high = list.size();
    while (low < high) {
        const size_t middle = low + (high - low) / 2;
        // Passes only the entries strictly greater than the key: inserting 5 into 9, 5, 5, 2 gives
        // index 1.
        if (comparer.Compare(list[middle].first, key) < 0) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(low), {key, edge});
}

}  // namespace

Engine::Ref<Engine::Mesh> Triangulator::GetTriangulatedMesh() {
    // Colours and uv take part only with one entry per vertex; otherwise the result has none. This
    // is decided before vertices grows.
    const bool hasColors = colors.size() == vertices.size() && !colors.empty();
    const bool hasUvs = uvs.size() == vertices.size() && !uvs.empty();

    EdgeTable edgeTable;
    std::vector<int> edgeOrder;
    auto edgeFor = [&](int a, int b) -> EdgeInfo& {
        const int key = IndicesToCache(a, b);
        auto [entry, added] = edgeTable.try_emplace(key);
        if (added) {
            entry->second.Cache = key;
            edgeOrder.push_back(key);
        }
        return entry->second;
    };
    auto attach = [](EdgeInfo& edge, int triangle) {
        if (edge.TrianglesCount >= 2) {
            throw Core::ArgumentException("An edge of the mesh belongs to more than two triangles.", "mesh");
        }
        edge.AddTriangle(triangle);
    };

    int count = static_cast<int>(indices.size() / 3);
    std::vector<TriangleInfo> triangleTable;
    triangleTable.reserve(std::max(count, targetTrianglesCount));
    for (int t = 0; t < count; ++t) {
        const int a = indices[t * 3];
        const int b = indices[t * 3 + 1];
        const int c = indices[t * 3 + 2];
        EdgeInfo& ab = edgeFor(a, b);
        EdgeInfo& bc = edgeFor(b, c);
        EdgeInfo& ca = edgeFor(c, a);
        // The table is filled in index order, so a triangle's number is its position here and,
        // times 3, in the index list.
        triangleTable.push_back({ab.Cache, bc.Cache, ca.Cache, t});
        attach(ab, t);
        attach(bc, t);
        attach(ca, t);
    }

    std::vector<std::pair<float, int>> priority;
    priority.reserve(vertices.capacity());
    // Follows edgeOrder rather than the hash table, whose iteration order is unspecified and would
    // make the order of equally long edges unpredictable.
    for (int key : edgeOrder) InsertByPriority(priority, edgeTable.at(key).GetEdgeLengthSqr(vertices), key);

    // An inner split adds two triangles, so the result may exceed the target by one: 4 triangles
    // with a target of 5 become 6.
    for (size_t p = 0; count < targetTrianglesCount && p < priority.size(); ++p) {
        const int m = static_cast<int>(vertices.size());
        // The new vertex would get index m, which from 65536 on no longer fits into an edge key.
        if (m >= MaxVertexCount) break;
        // Copied, not referenced, since the insertions below may reallocate the list.
        const auto [keyE, edgeKey] = priority[p];
        const EdgeInfo& edge = edgeTable.at(edgeKey);
        int a = 0;
        int b = 0;
        CacheToIndixes(edgeKey, a, b);
        vertices.push_back((vertices[a] + vertices[b]) * 0.5f);
        if (hasColors) {
            const Color& ca = colors[a];
            const Color& cb = colors[b];
            colors.push_back(
                Color((ca.r + cb.r) * 0.5f, (ca.g + cb.g) * 0.5f, (ca.b + cb.b) * 0.5f, (ca.a + cb.a) * 0.5f));
        }
        if (hasUvs) uvs.push_back((uvs[a] + uvs[b]) * 0.5f);

        // The old triangles, their edges and their outline are all gathered here, before the last
        // loop overwrites the tables they are read from.
        const std::vector<int> split = GetAllTriangles({&edge});
        std::vector<int> around = GetAllEdges(triangleTable, split);
        around.erase(std::remove(around.begin(), around.end(), edgeKey), around.end());
        // Triangles (0,1,2) and (0,2,3) split at edge 0-2 leave the outline 0-1, 1-2, 2-3, 3-0.
        // With m = 4 they become (0,1,4), (1,2,4), (2,3,4) and (3,0,4), wound as before.
        const auto perimeter = FindPerimeter(indices, split, edgeKey);
        const auto corners = GetPerimeterIndices(perimeter);

        // Frees the slots of the old triangles on the outer edges; otherwise an edge shared with a
        // neighbour would reach three and attach would throw.
        for (int key : around) edgeTable.at(key).RemoveTriangles(split);

        // New edges must sort after position p, or the walk would meet an edge twice; where subtracting the
        // margin is lost to float rounding (long edges), the next smaller float keeps that order.
        float cap = keyE - 0.00001f;
        // Near 1000, neighbouring floats are about 0.00006 apart, so subtracting 0.00001 gives
        // 1000 again.
        if (!(cap < keyE)) cap = std::nextafter(keyE, -std::numeric_limits<float>::infinity());
        for (int v : corners) {
            // Creates the edges from the corners to m, including both halves of the split edge,
            // before the loop below looks them up with at().
            EdgeInfo& added = edgeFor(v, m);
            InsertByPriority(priority, added.GetEdgeLengthSqr(vertices, *mutator, cap), added.Cache);
        }

        for (size_t i = 0; i < perimeter.size(); ++i) {
            const auto [pa, pb] = perimeter[i];
            int number = 0;
            // The first new triangles reuse the numbers of the old ones, so no gaps arise; the
            // others are appended to both lists under the next number.
            if (i < split.size()) {
                number = split[i];
                indices[number * 3] = pa;
                indices[number * 3 + 1] = pb;
                indices[number * 3 + 2] = m;
            } else {
                number = count++;
                indices.insert(indices.end(), {pa, pb, m});
                triangleTable.push_back({});
            }
            EdgeInfo& outer = edgeTable.at(IndicesToCache(pa, pb));
            EdgeInfo& toB = edgeTable.at(IndicesToCache(pb, m));
            EdgeInfo& toA = edgeTable.at(IndicesToCache(m, pa));
            triangleTable[number] = {outer.Cache, toB.Cache, toA.Cache, number};
            attach(outer, number);
            attach(toB, number);
            attach(toA, number);
        }
    }

    auto result = Engine::Object::Create<Engine::Mesh>();
    result->SetVertices(vertices);
    if (hasColors) result->SetColors(colors);
    if (hasUvs) result->SetUV(uvs);
    result->SetTriangles(indices);
    result->RecalculateBounds();
    result->RecalculateNormals();
    return result;
}
