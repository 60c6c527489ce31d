// One raycast against a 2,000-triangle mesh collider (the drink surface's size), hitting near its centre.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"

namespace {

using namespace Engine;

// A disc in the x-z plane facing up, 51 + 2 x 19 x 51 = 1,989 triangles.
Ref<Mesh> Disc(int rings, int spokes, float radius) {
    std::vector<Vector3> vertices{Vector3::zero};
    std::vector<Vector2> uv{Vector2(0.5f, 0.5f)};
    for (int r = 1; r <= rings; ++r) {
        const float f = static_cast<float>(r) / static_cast<float>(rings);
        for (int s = 0; s < spokes; ++s) {
            const float a = static_cast<float>(s) * 2.0f * Mathf::PI / static_cast<float>(spokes);
            vertices.emplace_back(radius * f * std::cos(a), 0.0f, radius * f * std::sin(a));
            uv.emplace_back(0.5f + 0.5f * f * std::cos(a), 0.5f + 0.5f * f * std::sin(a));
        }
    }
    auto at = [&](int ring, int spoke) { return ring == 0 ? 0 : 1 + (ring - 1) * spokes + (spoke % spokes); };
    std::vector<int> triangles;
    for (int s = 0; s < spokes; ++s) {
        triangles.insert(triangles.end(), {0, at(1, s + 1), at(1, s)});
        for (int r = 1; r < rings; ++r) {
            triangles.insert(triangles.end(), {at(r, s), at(r, s + 1), at(r + 1, s + 1)});
            triangles.insert(triangles.end(), {at(r, s), at(r + 1, s + 1), at(r + 1, s)});
        }
    }
    auto mesh = Object::Create<Mesh>();
    mesh->SetVertices(vertices);
    mesh->SetUV(uv);
    mesh->SetTriangles(triangles);
    return mesh;
}

void BM_PhysicsRaycast_MeshCollider2000Triangles(benchmark::State& state) {
    World::ResetForTests();
    Physics::ResetForTests();
    auto surface = GameObject::Create("Surface");
    surface->AddComponent<MeshCollider>()->SetSharedMesh(Disc(20, 51, 1.0f));
    const Ray down(Vector3(0.13f, 1.0f, -0.27f), Vector3::down);
    RaycastHit hit;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Physics::Raycast(down, hit, 15.0f));
        benchmark::DoNotOptimize(hit.textureCoord);
    }
    World::ResetForTests();
}
BENCHMARK(BM_PhysicsRaycast_MeshCollider2000Triangles)->Unit(benchmark::kMicrosecond);

}  // namespace
