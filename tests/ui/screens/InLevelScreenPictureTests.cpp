// Pictures to look at ($BREWDOCK_PNG_DIR, else the temporary folder's "brewdock-in-level"): the gestures screen
// with its finger over the drink, and the topping choice with its finger, each over the game camera's view.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/loop/Screen.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "game/flow/GameRoots.h"
#include "tests/gameplay/PicturePourRig.h"
#include "tests/ui/screens/GesturesScreenRig.h"
#include "ui/screens/SprinkleChoiceScreen.h"

namespace {

using Engine::Ref;
using Engine::Vector2;
using Engine::Vector3;

// Renders a stage of the game and its interface into one texture and writes it as a PNG, with a
// few checks that the finger is really showing. The cameras are made after the cup is painted and
// before the next stage opens a screen, so the interface root is already set when the screen
// appears. Frames then move the animations to a telling moment, and Write draws both layers. The
// picture is half the 1080 x 1920 reference in each direction, so the layout keeps its
// proportions.
constexpr int Width = 540;
constexpr int Height = 960;

// The game camera at the cup's anchor and an interface camera drawing the screens' canvas over it.
struct Cameras {
    explicit Cameras(GameplayTests::CupRig& rig) {
        Engine::Screen::SetSize(Width, Height);
        picture = Engine::Object::Create<Engine::RenderTexture>(Width, Height, 24);
        auto eye = Engine::GameObject::Create("GameCamera");
        // Parented without keeping its world position, the new camera sits exactly at the cup's
        // camera anchor.
        eye->transform()->SetParent(rig.cup->GameCameraRoot(), false);
        game = eye->AddComponent<Engine::Camera>();
        game->SetFieldOfView(45.0f);
        game->SetClearFlags(Engine::CameraClearFlags::SolidColor);
        game->SetBackgroundColor(Engine::Color(0.96f, 0.88f, 0.76f, 1.0f));
        // The two culling masks complement each other: this camera draws everything but the UI
        // layer and the interface camera only that layer, so nothing appears twice.
        game->SetCullingMask(~Engine::LayerMask::GetMask({"UI"}));
        game->SetTargetTexture(picture);
        GameRoots::SetGameCamera(game);

        auto guiEye = Engine::GameObject::Create("GuiCamera");
        guiEye->transform()->SetPosition(Vector3(0, -500, 0));
        gui = guiEye->AddComponent<Engine::Camera>();
        // Clears depth only, which keeps the colours the game camera has already drawn into the
        // shared texture.
        gui->SetClearFlags(Engine::CameraClearFlags::Depth);
        gui->SetCullingMask(Engine::LayerMask::GetMask({"UI"}));
        gui->SetTargetTexture(picture);
        auto canvasObject = Engine::GameObject::Create("GuiRoot");
        auto canvas = canvasObject->AddComponent<Engine::Canvas>();
        canvas->SetRenderMode(Engine::RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(gui);
        auto scaler = canvasObject->AddComponent<Engine::UI::CanvasScaler>();
        scaler->SetUiScaleMode(Engine::UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution(Vector2(1080, 1920));
        GameRoots::SetGuiRoot(canvasObject->transform());
    }
    // The screen size is global, so the portrait size is put back for the tests that follow.
    ~Cameras() { Engine::Screen::SetSize(1080, 1920); }

    void Write(const std::string& name) const {
        // No frame runs between the last change and the rendering, so the canvases are brought up
        // to date by hand. The game camera must render first, as its solid background would wipe
        // out the interface.
        Engine::Canvas::ForceUpdateCanvases();
        game->Render();
        gui->Render();
        const auto file = GameplayTests::PourPngFolder("brewdock-in-level") / name;
        ASSERT_TRUE(picture->WritePng(file.string())) << file;
    }

    Ref<Engine::RenderTexture> picture;
    Ref<Engine::Camera> game;
    Ref<Engine::Camera> gui;
};

TEST(InLevelScreenPicture, TheGesturesScreenWithItsFingerOverTheDrink) {
    // Declared before the stage so that it outlives it; the hook fills it in while the stage is
    // being built, once the rig's cup exists.
    std::unique_ptr<Cameras> cameras;
    GesturesTests::TwistStage stage(StickControlType::Gesture,
                                    [&](GameplayTests::CupRig& rig) { cameras = std::make_unique<Cameras>(rig); });
    ASSERT_TRUE(stage.screen);
    // At 60 frames a second this is about 0.83 s into the finger's 1.5 s loop, after the fade in
    // and before the fade out.
    stage.Frames(50);  // the finger halfway along the first path's pattern
    EXPECT_GT(stage.screen->fingerGroup->alpha(), 0.9f);
    cameras->Write("gestures_finger.png");
}

TEST(InLevelScreenPicture, TheToppingChoiceWithItsFinger) {
    GameplayTests::CupRig rig;
    // Three unlocked toppings are stored before the levels are set up, and the choice must later
    // offer one button for each.
    Engine::PlayerPrefs::SetString(PlayerDataService::UnlockedSprinklesKey, "[1, 5, 51]");
    rig.UseLevels({GameplayTests::LevelOf("Heart", {GameplayTests::DrawTool()}, true),
                   GameplayTests::LevelOf("Tulip", {GameplayTests::DrawTool()}, true)});
    rig.PaintPicture();
    // Made after the rig, so it is destroyed first, while the cup that holds the game camera still
    // exists.
    Cameras cameras(rig);
    Services::Level()->NextLevelStage();
    auto choice = Services::Screen()->GetActiveScreen<SprinkleChoiceScreen>(ScreenType::SprinkleChoice);
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->Buttons().size(), 3u);
    rig.Frames(100);  // the finger shows at 0.5 s the first time; the third topping at 1.4 s
    EXPECT_TRUE(choice->fingerRoot->activeSelf());
    cameras.Write("topping_choice.png");
}

}  // namespace
