// The game on its shipped content in its first drawing, with the HUD open over it (the rig's scripted ad manager
// answers every interstitial at once) and the key's template registered.
#pragma once

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/loop/EngineHooks.h"
#include "game/levels/KeyTemplate.h"
#include "gameplay/CoffeeService.h"
#include "gameplay/CoffeeSurfaceController.h"
#include "tests/game/flow/GameFlowRig.h"
#include "ui/screens/GameScreen.h"

namespace HudTests {

class HudRig : public ::testing::Test {
protected:
    void SetUp() override {
        // The input takes new events at each frame's end, as the engine's runtime has it.
        Engine::Input::Reset();
        Engine::EngineHooks::AddEndOfFrameHook([] { Engine::Input::EndFrame(); });
        KeyTemplate::Register();
        rig.Start();
        ASSERT_EQ(rig.State(), GameStateType::CoffeeDraw);
        screen = Services::Screen()->GetActiveScreen<GameScreen>(ScreenType::Game);
        ASSERT_TRUE(screen);
    }
    void TearDown() override { Engine::Input::Reset(); }

    static void Progress(float value) { Services::Coffee()->CoffeeSurfaceController()->SetAccumulatedProgress(value); }
    static float Enough() { return Data::CoffeeSurface()->EnoughProgress(); }
    // Frames of 1/60 s for about that many seconds.
    void Seconds(float seconds) { rig.Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    static void Touch(bool down) { Engine::Input::InjectMouseButton(0, down); }

    template <class T>
    static bool Shown(const Engine::Ref<T>& part) {
        return part && part->gameObject()->activeSelf();
    }
    static bool Shown(const Engine::Ref<Engine::GameObject>& part) { return part && part->activeSelf(); }

    GameFlowTests::GameFlowRig rig;
    Engine::Ref<GameScreen> screen;
};

}  // namespace HudTests
