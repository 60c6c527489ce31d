// 1,000 delayed calls on a component, as the scene fills up: each batch is timed among the benchmark's objects
// and compared, in the same run, with the same batch in an empty scene ("ratio_to_empty_scene" should stay near 1).
#include <benchmark/benchmark.h>

#include <chrono>

#include "core/events/Delegate.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/SceneComponent.h"
#include "engine/objects/World.h"
#include "framework/scheduling/Scheduler.h"

namespace {

using Modules::General::Scheduler;
using SteadyClock = std::chrono::steady_clock;

constexpr int kCalls = 1000;
constexpr float kFrame = 1.0f / 60.0f;

struct Kettle : Engine::SceneComponent {
    int boiled = 0;
    void Boil() { ++boiled; }
};

struct Scene {
    Engine::Ref<Scheduler> scheduler;
    Engine::Ref<Kettle> kettle;
};

// A fresh engine holding the scheduler, then the given number of engine objects (a game object and its transform
// count two), then the kettle the calls are for, made last as a component usually is.
Scene Build(int objects) {
    Engine::World::ResetForTests();
    Scheduler::ResetForTests();
    Scene scene;
    scene.scheduler = Engine::GameObject::Create("Scheduler")->AddComponent<Scheduler>();
    for (int made = 0; made < objects; made += 2) Engine::GameObject::Create("Customer");
    scene.kettle = Engine::GameObject::Create("Kettle")->AddComponent<Kettle>();
    return scene;
}

// Seconds for the 1,000 calls, the tick that fires them and the tick that removes them.
double BatchSeconds(const Scene& scene) {
    Scheduler& scheduler = *scene.scheduler;
    Kettle* kettle = scene.kettle.Get();
    const SteadyClock::time_point start = SteadyClock::now();
    for (int call = 0; call < kCalls; ++call) {
        scheduler.CallMethodWithDelay(kettle, Core::Bind(kettle, &Kettle::Boil), 0.0f, false);
    }
    scheduler.Tick(kFrame, kFrame);
    scheduler.Tick(kFrame, kFrame);
    const double seconds = std::chrono::duration<double>(SteadyClock::now() - start).count();
    benchmark::DoNotOptimize(kettle->boiled);
    return seconds;
}

// The empty scene's mean over about 300 ms of batches.
double EmptySceneSeconds() {
    Scene scene = Build(0);
    for (int warm = 0; warm < 20; ++warm) BatchSeconds(scene);
    double total = 0.0;
    int batches = 0;
    while (total < 0.3) {
        total += BatchSeconds(scene);
        ++batches;
    }
    return total / batches;
}

void BM_Scheduler_1000DelayedCallsAmongObjects(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    const double empty = EmptySceneSeconds();
    Scene scene = Build(objects);
    double total = 0.0;
    for (auto _ : state) {
        const double seconds = BatchSeconds(scene);
        state.SetIterationTime(seconds);
        total += seconds;
    }
    state.counters["objects"] = static_cast<double>(Engine::World::HeldObjectCount());
    state.counters["empty_scene_us"] = empty * 1e6;
    state.counters["ratio_to_empty_scene"] = total / static_cast<double>(state.iterations()) / empty;
    state.SetItemsProcessed(state.iterations() * kCalls);
    Engine::World::ResetForTests();
    Scheduler::ResetForTests();
}
BENCHMARK(BM_Scheduler_1000DelayedCallsAmongObjects)
    ->Arg(0)
    ->Arg(11000)
    ->Arg(60000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
