// Per-frame cost of the tweening library with 1,000 tweens running: plain floats, and transform moves.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace {

// Also sizes the value arrays and scales the item counts. The sequence benchmark splits it into
// groups of ten, so it has to stay a multiple of 10 for that count to be right.
constexpr int kTweens = 1000;
constexpr float kFrame = 1.0f / 60.0f;

void BM_TweenUpdate_1000FloatTweens(benchmark::State& state) {
    Engine::TweenManager::Reset();
    // Sized once and not resized afterwards, because the tween lambdas keep references to its
    // elements and a reallocation would leave them dangling.
    std::vector<float> values(kTweens, 0.0f);
    for (int i = 0; i < kTweens; ++i) {
        // Capturing this reference by reference binds the lambdas to the vector element itself, so
        // they stay valid after the loop pass ends.
        float& value = values[i];
        // Durations run from 0.5 s at i = 0 to 1.499 s at i = 999, which spreads the turning
        // points over different frames instead of having all tweens turn together.
        Engine::Tween::To<float>([&value] { return value; }, [&value](float v) { value = v; }, 1.0f,
                                 0.5f + 0.001f * static_cast<float>(i))
            .SetEase(Engine::Ease::InOutSine)
            .SetLoops(-1, Engine::LoopType::Yoyo);
    }
    for (auto _ : state) {
        Engine::TweenManager::Update(kFrame, kFrame);
        benchmark::DoNotOptimize(values.data());
    }
    // One iteration counts as 1000 items, so the reported rate is single tween updates per second,
    // comparable between the three benchmarks.
    state.SetItemsProcessed(state.iterations() * kTweens);
    Engine::TweenManager::Reset();
}
BENCHMARK(BM_TweenUpdate_1000FloatTweens);

void BM_TweenUpdate_1000TransformMoves(benchmark::State& state) {
    Engine::World::ResetForTests();
    Engine::TweenManager::Reset();
    for (int i = 0; i < kTweens; ++i) {
        auto object = Engine::GameObject::Create("Tweened");
        Engine::TransformTweens::LocalMove(object->transform(), Engine::Vector3(1, 2, 3), 1.0f)
            .SetLoops(-1, Engine::LoopType::Yoyo);
    }
    for (auto _ : state) Engine::TweenManager::Update(kFrame, kFrame);
    state.SetItemsProcessed(state.iterations() * kTweens);
    // The tweens are reset before the world, since they act on transforms that belong to its
    // objects.
    Engine::TweenManager::Reset();
    Engine::World::ResetForTests();
}
BENCHMARK(BM_TweenUpdate_1000TransformMoves);

// 100 looping sequences of ten tweens each: the nested path of the same thousand tweens.
void BM_TweenUpdate_100SequencesOf10(benchmark::State& state) {
    Engine::TweenManager::Reset();
    std::vector<float> values(kTweens, 0.0f);
    for (int s = 0; s < kTweens / 10; ++s) {
        auto sequence = Engine::Sequence::Create();
        for (int i = 0; i < 10; ++i) {
            // Maps group and position to a distinct element: s = 99, i = 9 gives 999, the last
            // one.
            float& value = values[s * 10 + i];
            sequence.Join(
                Engine::Tween::To<float>([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 1.0f));
        }
        // Looping is set on the sequence and not on its ten children, so repetition is driven from
        // the outer level.
        sequence.SetLoops(-1, Engine::LoopType::Yoyo);
    }
    for (auto _ : state) {
        Engine::TweenManager::Update(kFrame, kFrame);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
    Engine::TweenManager::Reset();
}
BENCHMARK(BM_TweenUpdate_100SequencesOf10);

}  // namespace
