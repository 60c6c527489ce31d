// One raycast against a 2,000-triangle mesh collider (the drink surface's size), hitting near its centre.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshPrimitives.h"

namespace {

using namespace Engine;

// Casts one fixed ray at a freshly built disc over and over, with world and physics reset
// beforehand so nothing left from earlier is in the way, and the setup kept outside the timed
// loop.
void BM_PhysicsRaycast_MeshCollider2000Triangles(benchmark::State& state) {
    World::ResetForTests();
    Physics::ResetForTests();
    auto surface = GameObject::Create("Surface");
    surface->transform()->SetRotation(Quaternion::Euler(90.0f, 0.0f, 0.0f));  // the disc faces up
    surface->AddComponent<MeshCollider>()->SetSharedMesh(MeshPrimitives::Disc(20, 51, 1.0f));
    // Starts 1 unit above the disc, about 0.3 from its axis, so the hit comes well within the 15
    // units allowed.
    const Ray down(Vector3(0.13f, 1.0f, -0.27f), Vector3::down);
    RaycastHit hit;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Physics::Raycast(down, hit, 15.0f));
        // Keeps the hit's texture coordinate in use, so the compiler cannot drop its computation.
        benchmark::DoNotOptimize(hit.textureCoord);
    }
    World::ResetForTests();
}
BENCHMARK(BM_PhysicsRaycast_MeshCollider2000Triangles)->Unit(benchmark::kMicrosecond);

}  // namespace
