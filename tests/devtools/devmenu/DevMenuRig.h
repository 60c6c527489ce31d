// The older developer menu's test arrangement: a clean content world with the menu's loaders and templates
// registered, input cleared each frame, and the shared canvas forgotten between tests.
#pragma once

#include <gtest/gtest.h>

#include "devtools/devmenu/CameraPresets.h"
#include "devtools/devmenu/DevCanvas.h"
#include "devtools/devmenu/DevMenuRegistration.h"
#include "engine/input/Input.h"
#include "engine/loop/EngineHooks.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Screen.h"
#include "tests/gameplay/GameplayTestSupport.h"

namespace DevMenuTests {

class DevMenuRig : public ::testing::Test {
protected:
    DevMenuRig() {
        Forget();
        Engine::Screen::SetSize(1080, 1920);
        DevMenuRegistration::Register();
        Engine::EngineHooks::AddEndOfFrameHook([] { Engine::Input::EndFrame(); });
    }
    ~DevMenuRig() override { Forget(); }

    static void Frame() { Engine::FrameLoop::Step(1.0f / 60.0f); }

    GameplayTests::ContentWorld content;

private:
    static void Forget() {
        DevCanvas::ResetForTests();
        StaticCameraPresetsStorage::ResetForTests();
        Engine::Input::Reset();
    }
};

}  // namespace DevMenuTests
