// The real game with an interface camera over the interface root, rendering the screens into pictures for
// looking at (in UiTests::PngFolder()).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/loop/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "tests/ui/UiTestSupport.h"
#include "tests/ui/screens/ResultMenuRig.h"

namespace ResultMenuTests {

// Lets a test save what the screens of the started game look like at a chosen moment. The base
// SetUp has to run first, because the canvas and scaler are added to the interface root of the
// game it starts. The camera draws into its own texture, so the picture has the same size whatever
// the display. A test brings the game to a state with the inherited helpers and then calls
// Picture, which checks only that the PNG was written.
class ResultMenuPictures : public ResultMenuRig {
protected:
    static constexpr int Width = 540;
    static constexpr int Height = 960;

    void SetUp() override {
        ResultMenuRig::SetUp();
        Engine::Screen::SetSize(Width, Height);
        auto eye = Engine::GameObject::Create("GuiCamera");
        camera = eye->AddComponent<Engine::Camera>();
        camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(Engine::Color(0.62f, 0.5f, 0.4f, 1.0f));
        camera->SetTargetTexture(Engine::Object::Create<Engine::RenderTexture>(Width, Height, 24));
        auto gui = GameRoots::GuiRoot()->gameObject();
        auto canvas = gui->AddComponent<Engine::Canvas>();
        canvas->SetRenderMode(Engine::RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(camera);
        auto scaler = gui->AddComponent<Engine::UI::CanvasScaler>();
        scaler->SetUiScaleMode(Engine::UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution(Engine::Vector2(1080, 1920));
        // Zero matches the width alone: 540 / 1080 lays the interface out at half its reference
        // size.
        scaler->SetMatchWidthOrHeight(0.0f);
        GameRoots::SetGuiCamera(camera);
    }
    void TearDown() override {
        Engine::Screen::SetSize(1080, 1920);
        ResultMenuRig::TearDown();
    }

    void Picture(const std::string& name) {
        // Takes in changes made since the last stepped frame before the camera draws.
        Engine::Canvas::ForceUpdateCanvases();
        camera->Render();
        ASSERT_TRUE(camera->targetTexture()->WritePng((UiTests::PngFolder() / name).string()));
    }

    Engine::Ref<Engine::Camera> camera;
};

}  // namespace ResultMenuTests
