// Builds the surface disc: a centre fan and ten narrow rings near the rim, then longest-edge refinement.
#include "gameplay/CoffeeSurfaceMesh.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/errors/Exception.h"
#include "engine/loop/Application.h"
#include "engine/objects/GameObject.h"
#include "gameplay/Triangulator.h"

using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;

// The order matters: CreateMesh stores its result in the mesh filter, so the filter must exist
// first, and the collider takes its mesh from the filter, so it comes last.
void CoffeeSurfaceMesh::Awake() {
    auto owner = gameObject();
    mFilter = owner->GetComponent<Engine::MeshFilter>();
    if (!mFilter) mFilter = owner->AddComponent<Engine::MeshFilter>();
    if (!owner->GetComponent<Engine::MeshRenderer>()) owner->AddComponent<Engine::MeshRenderer>();
    CreateMesh();
    meshCollider = owner->GetComponent<Engine::MeshCollider>();
    if (!meshCollider) meshCollider = owner->AddComponent<Engine::MeshCollider>();
    if (Engine::Application::isPlaying()) meshCollider->SetSharedMesh(mFilter->sharedMesh());
}

Engine::Ref<Engine::Mesh> CoffeeSurfaceMesh::BuildDisc(int segmentsCount, float radius) {
    // With 10 rings, 6553 segments give 65531 vertices, whose indices fit in 16 bits; 6554 would
    // give 65541 and no longer fit. Fewer than three segments enclose no area.
    if (segmentsCount < 3 || segmentsCount > MaxSegmentsCount) {
        throw Core::ArgumentOutOfRangeException(
            "segmentsCount", "The surface needs 3 to " + std::to_string(MaxSegmentsCount) + " segments.");
    }
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    if (!(radius > 0.0f)) throw Core::ArgumentOutOfRangeException("radius", "The surface radius must be positive.");

    const int vertexCount = 1 + RingsCount * segmentsCount;
    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs;
    vertices.reserve(vertexCount);
    uvs.reserve(vertexCount);
    vertices.emplace_back(0.0f, 0.0f, 0.0f);
    uvs.emplace_back(0.5f, 0.5f);
    for (int s = 0; s < segmentsCount; ++s) {
        const float angle = static_cast<float>(s * 2.0 * std::numbers::pi / segmentsCount);
        const float cosA = std::cos(angle);
        const float sinA = std::sin(angle);
        for (int k = 1; k <= RingsCount; ++k) {
            // Runs from 0.865 at k = 1 to 1.0 at k = 10, so the last ring lies on the rim and its
            // uv just reaches the edge of the unit square.
            const float factor = 0.85f + static_cast<float>(k) * 0.015f;
            vertices.emplace_back(radius * factor * cosA, 0.0f, radius * factor * sinA);
            uvs.emplace_back(0.5f + 0.5f * factor * cosA, 0.5f + 0.5f * factor * sinA);
        }
    }

    std::vector<int> triangles;
    // Each segment has one fan triangle and two for each of the nine gaps between rings, 19 in
    // all. 64 segments make 1216 triangles, or 3648 indices.
    triangles.reserve(static_cast<size_t>(segmentsCount) * (1 + 2 * (RingsCount - 1)) * 3);
    for (int s = 0; s < segmentsCount; ++s) {
        // The last spoke wraps round to spoke 0 and shares its vertices, which closes the disc
        // without a duplicated seam.
        const int n = (s + 1) % segmentsCount;
        // Vertices are stored spoke by spoke after the centre, with j counted from 0: spoke 2,
        // ring 3 is 1 + 20 + 3 = 24.
        auto T = [s](int j) { return 1 + RingsCount * s + j; };
        auto N = [n](int j) { return 1 + RingsCount * n + j; };
        // Centre, next spoke, this spoke: the cross product of the edges points to +y, like the
        // normals below. The ring triangles keep the same winding, and swapping two indices would
        // turn a face over.
        triangles.insert(triangles.end(), {0, N(0), T(0)});
        for (int j = 1; j < RingsCount; ++j) {
            triangles.insert(triangles.end(), {T(j - 1), N(j - 1), N(j)});
            triangles.insert(triangles.end(), {T(j - 1), N(j), T(j)});
        }
    }

    auto mesh = Engine::Object::Create<Engine::Mesh>();
    mesh->SetVertices(vertices);
    mesh->SetNormals(std::vector<Vector3>(vertexCount, Vector3(0.0f, 1.0f, 0.0f)));
    mesh->SetColors(std::vector<Color>(vertexCount, Color(1.0f, 1.0f, 1.0f, 1.0f)));
    mesh->SetUV(uvs);
    mesh->SetTriangles(triangles);
    return mesh;
}

void CoffeeSurfaceMesh::CreateMesh() {
    auto disc = BuildDisc(segmentsCount, radius);
    auto refined = Triangulator(*disc, TargetTrianglesCount, 0.0f).GetTriangulatedMesh();
    // The refiner reads the disc through a reference, so the disc can be destroyed only once the
    // refined mesh has been produced.
    Engine::Object::DestroyImmediate(disc);
    refined->RecalculateBounds();
    // CreateMesh is public and may run before Awake has found the filter. Unlike Awake it does not
    // add a missing one.
    if (!mFilter) mFilter = GetComponent<Engine::MeshFilter>();
    if (mFilter) mFilter->SetSharedMesh(refined);
}
