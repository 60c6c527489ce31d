// The sample menu screen drawn by the interface camera at 1080 x 1920, against memcpy of the frame's bytes measured
// in the same run ("ratio_to_memcpy"); the canvas update alone (placement, layout, drawing lists) for comparison,
// and a frame of the event system with a finger held on the list (canvas update, raycast, events).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "bench/MemcpyBaseline.h"
#include "engine/input/Input.h"
#include "engine/loop/FrameLoop.h"
#include "engine/objects/World.h"
#include "engine/render/KernelRunner.h"
#include "engine/ui/UIPointer.h"
#include "engine/ui/events/EventSystem.h"
#include "tests/engine/ui/SampleScreen.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
constexpr size_t kFrameBytes = static_cast<size_t>(kWidth) * kHeight * 4;

double FrameMemcpySeconds() { return BenchBaseline::MemcpySecondsOf<kFrameBytes>(); }

template <class Body>
void MeasureAgainstMemcpy(benchmark::State& state, Body&& body) {
    FrameMemcpySeconds();
    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
        body();
        benchmark::ClobberMemory();
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    state.counters["ratio_to_memcpy"] = seconds / static_cast<double>(state.iterations()) / FrameMemcpySeconds();
}

void BM_UiSampleScreen_Render_1080x1920(benchmark::State& state) {
    Engine::World::ResetForTests();
    Engine::KernelRunner::SetThreadCount(static_cast<int>(state.range(0)));
    auto camera = SampleScreen::Build(kWidth, kHeight);
    Engine::FrameLoop::Step(Engine::UI::UIPointer::kFrameSeconds);  // the scroll view places its scrollbar
    camera->Render();                                               // glyphs rasterized, meshes built, buffers grown
    MeasureAgainstMemcpy(state, [&] {
        camera->Render();
        benchmark::DoNotOptimize(camera->targetTexture()->colorBuffer().data());
    });
    Engine::KernelRunner::SetThreadCount(0);
    Engine::World::ResetForTests();
}
BENCHMARK(BM_UiSampleScreen_Render_1080x1920)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_UiSampleScreen_CanvasUpdate(benchmark::State& state) {
    Engine::World::ResetForTests();
    SampleScreen::Build(kWidth, kHeight)->Render();
    MeasureAgainstMemcpy(state, [] { Engine::Canvas::ForceUpdateCanvases(); });
    Engine::World::ResetForTests();
}
BENCHMARK(BM_UiSampleScreen_CanvasUpdate)->Unit(benchmark::kMicrosecond);

void BM_UiSampleScreen_PointerFrame(benchmark::State& state) {
    Engine::World::ResetForTests();
    Engine::Input::Reset();
    SampleScreen::Build(kWidth, kHeight)->Render();
    Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystems::EventSystem>();
    Engine::UI::UIPointer::Press(Engine::Vector2(540, 1200));  // on a row of the list
    Engine::FrameLoop::Step(Engine::UI::UIPointer::kFrameSeconds);
    MeasureAgainstMemcpy(state, [] {
        Engine::Input::EndFrame();
        Engine::FrameLoop::Step(Engine::UI::UIPointer::kFrameSeconds);
    });
    Engine::Input::Reset();
    Engine::World::ResetForTests();
}
BENCHMARK(BM_UiSampleScreen_PointerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
