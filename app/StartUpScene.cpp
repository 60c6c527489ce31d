// Building the start-up scene.
#include "app/StartUpScene.h"

#include "app/Autoplay.h"
#include "devtools/ua/UaInitializedHooks.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameRoots.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/screens/FadeStateController.h"
#include "ui/screens/StartUpOverlays.h"

namespace {

using Engine::GameObject;
using Engine::Ref;

// Written by SetAutoplayLevels and read when the scene is built, not when it is registered, so
// main may set it at any time before the engine loads the scene. 0 means no scripted player.
int autoplayLevels = 0;

// The portrait screen the interface is laid out for.
const Engine::Vector2 kReferenceResolution(1080.0f, 1920.0f);

// The parent is set with false, which keeps the camera's local pose instead of its world pose, so
// the camera follows wherever the game root stands. Geometry nearer than 0.3 or farther than 200
// units is clipped. UaCameraBackgroundColor goes on the same object, after the camera exists.
Ref<Engine::Camera> GameCamera(const Ref<Engine::Transform>& gameRoot) {
    auto eye = GameObject::Create("GameCamera");
    eye->transform()->SetParent(gameRoot, false);
    auto camera = eye->AddComponent<Engine::Camera>();
    camera->SetFieldOfView(45.0f);
    camera->SetNearClipPlane(0.3f);
    camera->SetFarClipPlane(200.0f);
    camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Engine::Color(0.96f, 0.88f, 0.76f, 1.0f));
    eye->AddComponent<UaCameraBackgroundColor>();
    return camera;
}

// The interface draws as overlay canvases; this camera only keeps the interface's view, drawing nothing itself.
Ref<Engine::Camera> GuiCamera() {
    auto camera = GameObject::Create("GuiCamera")->AddComponent<Engine::Camera>();
    // Clearing depth alone leaves the colour already drawn in place, so this camera cannot wipe
    // the game camera's picture.
    camera->SetClearFlags(Engine::CameraClearFlags::Depth);
    camera->SetCullingMask(0);
    camera->SetDepth(1.0f);
    return camera;
}

}  // namespace

// Builds from the outside in: the roots and the popup manager first, then the game manager that
// refers to them, switched on as the last step.
void BuildStartUpScene() {
    auto gameRoot = GameObject::Create("GameRoot")->transform();
    auto gui = GameObject::Create("GuiRoot");
    auto guiCanvas = gui->AddComponent<Engine::Canvas>();
    guiCanvas->SetRenderMode(Engine::RenderMode::ScreenSpaceOverlay);
    gui->AddComponent<UaGuiRootSwitch>()->guiRoot = guiCanvas;
    auto scaler = gui->AddComponent<Engine::UI::CanvasScaler>();
    scaler->SetUiScaleMode(Engine::UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // The interface keeps its proportions by scaling from 1080 x 1920: a 540 x 960 screen gives
    // 0.5 on both axes, so the canvas is drawn at half size.
    scaler->SetReferenceResolution(kReferenceResolution);

    auto popups = GameObject::Create("PopupManager")->AddComponent<PopupManager>();
    PopupTemplates::AssignTemplates(*popups);

    // Built inactive, so the manager wakes with everything the scene gives it.
    auto managerObject = GameObject::Create("GameManager");
    // Has to come before the first AddComponent. On an active object a component wakes as soon as
    // it is added, before the assignments that follow could fill its fields.
    managerObject->SetActive(false);
    auto roots = managerObject->AddComponent<GameRoots>();
    roots->gameCamera = GameCamera(gameRoot);
    roots->guiCamera = GuiCamera();
    roots->gameRoot = gameRoot;
    roots->guiRoot = gui->transform();
    roots->canvasScaler = scaler;
    managerObject->AddComponent<FadeStateController>()->fadeImage = StartUpOverlays::BuildFadeImage();
    auto manager = managerObject->AddComponent<GameManager>();
    manager->loader = StartUpOverlays::BuildLoader();
    // Wakes GameRoots, the fade controller and the manager together. A field assigned after this
    // line would still be empty during their Awake.
    managerObject->SetActive(true);
}

void SetAutoplayLevels(int levels) { autoplayLevels = levels; }

void RegisterStartUpScene() {
    Engine::SceneManager::RegisterScene(kStartUpSceneName, [] {
        BuildStartUpScene();
        // Added after the scene's own objects. Autoplay's Update returns early while there is no
        // game manager, and a negative count behaves like 0.
        if (autoplayLevels > 0) Autoplay::Attach(autoplayLevels);
    });
}
