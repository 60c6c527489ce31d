// Shared arrangements of the interface tests: a clean content world with tweens on the frame loop, whole-frame
// stepping, an interface canvas under GameRoots' interface root seen by its own camera, and the folder for the
// pictures to look at ($BREWDOCK_PNG_DIR, else the temporary folder's "brewdock-ui").
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/loop/FrameLoop.h"
#include "engine/loop/Screen.h"
#include "engine/math/Color32.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "game/flow/GameRoots.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/gameplay/GameplayTestSupport.h"

namespace UiTests {

inline std::filesystem::path PngFolder() {
    const char* chosen = std::getenv("BREWDOCK_PNG_DIR");
    std::filesystem::path folder =
        chosen && *chosen ? std::filesystem::path(chosen) : std::filesystem::temp_directory_path() / "brewdock-ui";
    std::filesystem::create_directories(folder);
    return folder;
}

// Frames of frameSeconds until seconds have passed (rounded to whole frames).
inline void Seconds(float seconds, float frameSeconds = 0.05f) {
    const int frames = static_cast<int>(std::lround(seconds / frameSeconds));
    for (int i = 0; i < frames; ++i) Engine::FrameLoop::Step(frameSeconds);
}

inline std::array<int, 4> PixelAt(const Engine::RenderTexture& texture, int x, int y) {
    const auto bytes = texture.colorBuffer();
    const size_t i = (static_cast<size_t>(y) * texture.width() + x) * 4;
    return {bytes[i], bytes[i + 1], bytes[i + 2], bytes[i + 3]};
}

class UiWorld : public ::testing::Test {
protected:
    UiWorld() { Engine::TweenManager::AttachToFrameLoop(); }
    ~UiWorld() override { Engine::Screen::SetSize(1080, 1920); }

    // A screen of width x height pixels with the interface canvas (reference 1080 x 1920, matching the width)
    // in front of a camera that renders into a texture of the screen's size over the background.
    void InterfaceCanvas(int width, int height, Engine::Color background) {
        Engine::Screen::SetSize(width, height);
        auto eye = Engine::GameObject::Create("GuiCamera");
        guiCamera = eye->AddComponent<Engine::Camera>();
        guiCamera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
        guiCamera->SetBackgroundColor(background);
        guiCamera->SetTargetTexture(Engine::Object::Create<Engine::RenderTexture>(width, height, 24));
        auto root = Engine::GameObject::Create("GuiRoot");
        auto canvas = root->AddComponent<Engine::Canvas>();
        canvas->SetRenderMode(Engine::RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(guiCamera);
        auto scaler = root->AddComponent<Engine::UI::CanvasScaler>();
        scaler->SetUiScaleMode(Engine::UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution(Engine::Vector2(1080, 1920));
        scaler->SetMatchWidthOrHeight(0.0f);
        GameRoots::SetGuiRoot(root->transform());
        GameRoots::SetGuiCamera(guiCamera);
        Engine::Canvas::ForceUpdateCanvases();
    }

    const Engine::RenderTexture& Render() const {
        guiCamera->Render();
        return *guiCamera->targetTexture();
    }

    GameplayTests::ContentWorld content;
    RenderTests::RenderWorld render;
    Engine::Ref<Engine::Camera> guiCamera;
};

}  // namespace UiTests
