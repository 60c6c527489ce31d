// One full frame of the screen at 1080 x 1920: the game camera over a textured disc, then the interface camera's
// canvas, against memcpy of the frame's bytes measured in the same run ("ratio_to_memcpy").
#include <benchmark/benchmark.h>

#include "bench/MemcpyBaseline.h"
#include "engine/loop/FrameLoop.h"
#include "engine/objects/World.h"
#include "engine/render/KernelRunner.h"
#include "engine/window/ScreenFrame.h"
#include "tests/engine/window/ScreenScene.h"

namespace {

constexpr size_t kFrameBytes = size_t{1080} * 1920 * 4;

// threads 0: the runner's default.
void BM_ScreenFrame_GameAndCanvas_1080x1920(benchmark::State& state) {
    Engine::World::ResetForTests();
    Engine::KernelRunner::SetThreadCount(static_cast<int>(state.range(0)));
    ScreenScene::Build();
    Engine::FrameLoop::Step(1.0f / 60.0f);
    Engine::ScreenFrame::Render();  // buffers grow once
    BenchBaseline::MeasureAgainstMemcpy<kFrameBytes>(
        state, [] { benchmark::DoNotOptimize(Engine::ScreenFrame::Render()->colorBuffer().data()); });
    Engine::KernelRunner::SetThreadCount(0);
    Engine::World::ResetForTests();
}
BENCHMARK(BM_ScreenFrame_GameAndCanvas_1080x1920)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
