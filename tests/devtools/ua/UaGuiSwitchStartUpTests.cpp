// A start with "Ua_IsGuiEnabled" stored as 0: the game's own start-up hides the interface canvas once the game
// reports initialised, and a picture of the game is taken without it.
#include <gtest/gtest.h>

#include "devtools/ua/UaInitializedHooks.h"
#include "devtools/uamenu/DevContent.h"
#include "devtools/uamenu/UaMenuTemplates.h"
#include "engine/render/RenderTexture.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRendering.h"
#include "tests/game/flow/GameFlowRig.h"
#include "tests/ui/UiTestSupport.h"

namespace {

// Start-up is assembled by hand: the manager's object is filled while inactive, woken, and then
// told to finish. The stored 0 has to be in place before that, because the interface switch acts
// on it when the game reports initialised. The game then runs on to the drawing state, and the
// camera and the overlays are drawn into one picture.
TEST(UaGuiSwitchStartUp, AStoredZeroHidesTheInterfaceAfterTheGameIsInitialized) {
    GameFlowTests::GameFlowRig rig;
    UaMenu::V2::DevContent::ResetForTests();
    UaMenuTemplates::Register();
    Engine::Screen::SetSize(1080, 1920);
    Engine::PlayerPrefs::SetInt(UaService::IsGuiEnabledKey, 0);

    // The start-up scene's objects, with the interface canvas and its switch.
    auto object = Engine::GameObject::Create("GameManager");
    // Inactive until its components are added and their references set, so none of them wakes with
    // an empty root or fade image.
    object->SetActive(false);
    auto roots = object->AddComponent<GameRoots>();
    auto eye = Engine::GameObject::Create("GameCamera");
    roots->gameCamera = eye->AddComponent<Engine::Camera>();
    roots->gameCamera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    eye->AddComponent<UaCameraBackgroundColor>();
    roots->gameRoot = Engine::GameObject::Create("GameRoot")->transform();
    auto gui = Engine::GameObject::Create("GuiRoot");
    auto canvas = gui->AddComponent<Engine::Canvas>();
    canvas->SetRenderMode(Engine::RenderMode::ScreenSpaceOverlay);
    gui->AddComponent<UaGuiRootSwitch>()->guiRoot = canvas;
    roots->guiRoot = gui->transform();
    object->AddComponent<FadeStateController>()->fadeImage = StartUpOverlays::BuildFadeImage();
    auto manager = object->AddComponent<GameManager>();
    rig.manager = manager;
    object->SetActive(true);
    // The canvas is checked straight after this call with no frame between, so the hiding has to
    // happen inside it.
    manager->FinishInitialization();
    EXPECT_FALSE(canvas->enabled());
    EXPECT_TRUE(rig.RunUntil(GameStateType::CoffeeDraw));
    // Checked again because the states passed on the way to the drawing must not bring the
    // interface back.
    EXPECT_FALSE(canvas->enabled());
    EXPECT_TRUE(UaMenu::V2::DevContent::Instance()) << "the UA service took its menu at start-up";

    auto picture = Engine::Object::Create<Engine::RenderTexture>(1080, 1920, 24);
    roots->gameCamera->SetTargetTexture(picture);
    roots->gameCamera->Render();
    // Overlay canvases are drawn in a step of their own after the camera, so an interface still
    // enabled would appear in the picture.
    Engine::UI::CanvasRendering::DrawOverlays(picture);
    ASSERT_TRUE(picture->WritePng((UiTests::PngFolder() / "game_without_interface.png").string()));
}

}  // namespace
