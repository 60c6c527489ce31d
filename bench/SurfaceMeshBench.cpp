// Time of one surface mesh build at 64 segments: the disc, its refinement to 2000 triangles, and the two apart.
#include <benchmark/benchmark.h>

#include "engine/objects/Object.h"
#include "engine/objects/World.h"
#include "gameplay/CoffeeSurfaceMesh.h"
#include "gameplay/Triangulator.h"

namespace {

// The timed pass covers building the disc, refining it and destroying both meshes, so teardown is
// part of the reported time.
void BM_SurfaceMeshBuild(benchmark::State& state) {
    Engine::TestWorld world;
    for (auto _ : state) {
        auto disc = CoffeeSurfaceMesh::BuildDisc(64, 1.0f);
        // The Triangulator is a temporary that is gone after this statement, while the mesh it
        // returned stays in use until it is destroyed below.
        auto refined = Triangulator(*disc, CoffeeSurfaceMesh::TargetTrianglesCount, 0.0f).GetTriangulatedMesh();
        benchmark::DoNotOptimize(refined->triangles().data());
        Engine::Object::DestroyImmediate(disc);
        Engine::Object::DestroyImmediate(refined);
    }
}
BENCHMARK(BM_SurfaceMeshBuild)->Unit(benchmark::kMicrosecond);

// Destruction is timed here as well, which keeps the figure comparable with the full build above.
void BM_SurfaceDiscOnly(benchmark::State& state) {
    Engine::TestWorld world;
    for (auto _ : state) {
        auto disc = CoffeeSurfaceMesh::BuildDisc(64, 1.0f);
        benchmark::DoNotOptimize(disc->triangles().data());
        Engine::Object::DestroyImmediate(disc);
    }
}
BENCHMARK(BM_SurfaceDiscOnly)->Unit(benchmark::kMicrosecond);

void BM_SurfaceRefinementOnly(benchmark::State& state) {
    Engine::TestWorld world;
    // Built once before timing starts, so each iteration refines the same input disc and only the
    // refined mesh is created and destroyed inside the loop.
    auto disc = CoffeeSurfaceMesh::BuildDisc(64, 1.0f);
    for (auto _ : state) {
        auto refined = Triangulator(*disc, CoffeeSurfaceMesh::TargetTrianglesCount, 0.0f).GetTriangulatedMesh();
        benchmark::DoNotOptimize(refined->triangles().data());
        Engine::Object::DestroyImmediate(refined);
    }
}
BENCHMARK(BM_SurfaceRefinementOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
