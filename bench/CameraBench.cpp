// One camera render of a 2,000-triangle textured disc into a 512 x 512 render texture, with its time as a multiple
// of a memcpy of the target's bytes ("ratio_to_memcpy").
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/MemcpyBaseline.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/render/Camera.h"
#include "engine/render/KernelRunner.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshUnlitKernel.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/window/ScreenScene.h"

namespace {

using namespace Engine;

// threads 0: the runner's default.
void RenderDisc(benchmark::State& state, int threads) {
    // Starts from an empty world, so objects left by an earlier benchmark cannot add to the
    // measured render.
    World::ResetForTests();
    KernelRunner::SetThreadCount(threads);
    auto disc = GameObject::Create("Disc");
    disc->transform()->SetRotation(Quaternion::Euler(90.0f, 0.0f, 0.0f));  // the disc faces up
    // 20 rings of 51 segments make 1,989 triangles: the innermost ring is a fan of 51, and each of
    // the other 19 holds 51 quads of two triangles, 19 x 102 = 1,938.
    disc->AddComponent<MeshFilter>()->SetSharedMesh(MeshPrimitives::Disc(20, 51, 1.0f));
    auto material = Object::Create<Material>(MeshUnlitKernel::SharedShader());
    material->SetMainTexture(ScreenScene::NoiseTexture(512));
    disc->AddComponent<MeshRenderer>()->SetSharedMaterial(material);

    auto cameraObject = GameObject::Create("Camera");
    cameraObject->transform()->SetPosition(Vector3(0, 2.2f, -1.2f));
    // The camera stands about 2.5 units from the disc's centre (the root of 2.2² + 1.2²) and views
    // it at a slant, not straight down.
    cameraObject->transform()->LookAt(Vector3::zero);
    auto camera = cameraObject->AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetTargetTexture(Object::Create<RenderTexture>(512, 512, 24));
    // This untimed render takes the one-off allocations, so the measured loop sees only the steady
    // cost.
    camera->Render();  // buffers grow once

    BenchBaseline::MeasureAgainstMemcpy(state, [&] {
        camera->Render();
        // Makes the colour buffer's address count as used, so the compiler cannot treat the
        // render's result as unneeded.
        benchmark::DoNotOptimize(camera->targetTexture()->colorBuffer().data());
    });
    // Turns the item rate into triangles per second. The 1989 is the disc's triangle count and has
    // to change with the ring and segment arguments above.
    state.SetItemsProcessed(state.iterations() * 1989);
    // The thread count is shared by the whole process, so it goes back to the default here;
    // otherwise the one-thread case would slow later benchmarks.
    KernelRunner::SetThreadCount(0);
    World::ResetForTests();
}

void BM_CameraRender_TexturedDisc2000Triangles_512(benchmark::State& state) { RenderDisc(state, 0); }
BENCHMARK(BM_CameraRender_TexturedDisc2000Triangles_512)->Unit(benchmark::kMillisecond);

// Same scene on a single thread. Its time divided by that of the default run shows how much the
// render gains from threading.
void BM_CameraRender_TexturedDisc2000Triangles_512_OneThread(benchmark::State& state) { RenderDisc(state, 1); }
BENCHMARK(BM_CameraRender_TexturedDisc2000Triangles_512_OneThread)->Unit(benchmark::kMillisecond);

}  // namespace
