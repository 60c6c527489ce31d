// One screen frame of the real game at 1080 x 1920, as the window shows it: the menu over the café with its line of
// customers, and a drawing under its HUD, each against memcpy of the frame's bytes in the same run
// ("ratio_to_memcpy"). The game starts as the executable starts it, headless, and its scripted player plays the
// first level; the benchmarks stop it at the moment they draw.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>

#include "app/Autoplay.h"
#include "app/GameRegistration.h"
#include "app/StartUpScene.h"
#include "bench/MemcpyBaseline.h"
#include "engine/loop/EngineHooks.h"
#include "engine/loop/EngineRuntime.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/LaunchOptions.h"
#include "engine/objects/GameObject.h"
#include "engine/render/KernelRunner.h"
#include "engine/ui/Canvas.h"
#include "engine/window/ScreenFrame.h"
#include "game/cafe/characters/CharacterService.h"
#include "game/flow/GameManager.h"
#include "game/flow/Services.h"
#include "ui/screens/ScreenService.h"

namespace {

constexpr size_t kFrameBytes = size_t{1080} * 1920 * 4;

// The game of this process, started on first use over a fresh save in the temporary folder; it lives until exit.
class RunningGame {
public:
    static RunningGame& Get() {
        static RunningGame game;
        return game;
    }
    // Steps frames until done holds; false when the game quits or limit frames pass first.
    bool RunUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Engine::FrameLoop::Step(Engine::EngineRuntime::kHeadlessFrameSeconds);
        }
        return done();
    }
    void Frames(int count) {
        RunUntil([] { return false; }, count);
    }
    void PauseScriptedPlayer(bool paused) {
        if (auto object = Engine::GameObject::Find("Autoplay")) {
            if (auto player = object->GetComponent<Autoplay>()) player->SetEnabled(!paused);
        }
    }
    bool started = false;

private:
    RunningGame() {
        char folder[] = "/tmp/brewdock-bench-game-XXXXXX";
        std::string error;
        std::optional<Engine::LaunchOptions> options;
        if (mkdtemp(folder)) options = Engine::LaunchOptions::Parse({"--seed", "7", "--data-dir", folder}, error);
        if (!options || !Engine::EngineRuntime::Boot(*options, Engine::LaunchEnvironment::FromProcess(), error)) {
            std::cerr << "GameFrameBench: " << error << "\n";
            return;
        }
        // A headless run lays the interface out each frame; the benchmark draws the frames it measures itself.
        Engine::EngineHooks::AddRenderHook([] { Engine::Canvas::ForceUpdateCanvases(); });
        RegisterGame();
        SetAutoplayLevels(2);
        Engine::FrameLoop::Start(kStartUpSceneName);
        started = true;
    }
};

bool InState(GameStateType state) {
    auto manager = GameManager::InstanceIfExist();
    return manager && manager->CurrentGameStateType() == state;
}

bool IsOpen(ScreenType type) {
    Engine::Ref<BaseScreen> screen;
    auto screens = Services::Screen();
    return screens && screens->IsExistsScreen(type, screen);
}

void MeasureFrame(benchmark::State& state) {
    Engine::KernelRunner::SetThreadCount(static_cast<int>(state.range(0)));
    Engine::ScreenFrame::Render();  // buffers grow once
    BenchBaseline::MeasureAgainstMemcpy<kFrameBytes>(
        state, [] { benchmark::DoNotOptimize(Engine::ScreenFrame::Render()->colorBuffer().data()); });
    Engine::KernelRunner::SetThreadCount(0);
}

// The first level's drawing, its pour under way: the cup, the pitcher and its stream, the HUD with both liquids.
void BM_GameFrame_DrawingWithHud_1080x1920(benchmark::State& state) {
    RunningGame& game = RunningGame::Get();
    // Every thread count draws the same moment.
    static const bool reached = game.started &&
                                game.RunUntil([] { return InState(GameStateType::CoffeeDraw); }, 20000) &&
                                (game.Frames(240), InState(GameStateType::CoffeeDraw));
    if (!reached) {
        state.SkipWithError("the game did not reach the first drawing");
        return;
    }
    MeasureFrame(state);
}
BENCHMARK(BM_GameFrame_DrawingWithHud_1080x1920)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The menu after the first level, the customers in line behind the counter.
void BM_GameFrame_MenuOverCafe_1080x1920(benchmark::State& state) {
    RunningGame& game = RunningGame::Get();
    static const bool reached = [&game] {
        if (!game.started ||
            !game.RunUntil([] { return InState(GameStateType::Menu) && IsOpen(ScreenType::Menu); }, 20000)) {
            return false;
        }
        // Nobody presses play; the line walks up and settles.
        game.PauseScriptedPlayer(true);
        game.Frames(180);
        return IsOpen(ScreenType::Menu);
    }();
    if (!reached) {
        state.SkipWithError("the game did not reach the menu");
        return;
    }
    MeasureFrame(state);
    if (auto characters = Services::Character()) state.counters["customers"] = characters->QueueCharactersCount();
}
BENCHMARK(BM_GameFrame_MenuOverCafe_1080x1920)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
