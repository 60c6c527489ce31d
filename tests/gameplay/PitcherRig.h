// The drawing with a real pitcher: the cup rig's drink, the game camera at the cup's anchor rendering a square
// screen, a level of the test's choosing, the pitcher template placed and initialised under the cup's pitcher spawn
// point as the coffee service does, its aim marker, and the finger as mouse events in screen pixels.
#pragma once

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/input/Input.h"
#include "engine/loop/EngineHooks.h"
#include "engine/loop/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "game/flow/GameRoots.h"
#include "gameplay/CoffeeAim.h"
#include "gameplay/DoublePitcher.h"
#include "gameplay/MilkCup.h"
#include "gameplay/PictureData.h"
#include "gameplay/PitcherAnimationController.h"
#include "gameplay/PitcherController.h"
#include "gameplay/PitcherMoveController.h"
#include "gameplay/PitcherTemplates.h"
#include "gameplay/PitchersData.h"
#include "tests/gameplay/CupRig.h"

namespace GameplayTests {

class PitcherRig : public CupRig {
public:
    static constexpr int kScreen = 540;
    static constexpr float kDt = 1.0f / 60.0f;

    explicit PitcherRig(nlohmann::json level = LevelOf("Heart", {DrawTool()}, false), bool remoteDefaults = false)
        : CupRig(remoteDefaults) {
        Engine::Input::Reset();
        Engine::EngineHooks::AddEndOfFrameHook([] { Engine::Input::EndFrame(); });
        Engine::Screen::SetSize(kScreen, kScreen);
        UseLevels({std::move(level)});
        auto eye = Engine::GameObject::Create("GameCamera");
        eye->transform()->SetParent(cup->GameCameraRoot(), false);
        camera = eye->AddComponent<Engine::Camera>();
        camera->SetFieldOfView(45.0f);
        camera->SetNearClipPlane(0.3f);
        camera->SetFarClipPlane(200.0f);
        camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(Engine::Color(0.96f, 0.88f, 0.76f, 1.0f));
        camera->SetTargetTexture(Engine::Object::Create<Engine::RenderTexture>(kScreen, kScreen, 24));
        GameRoots::SetGameCamera(camera);
    }
    ~PitcherRig() {
        GameRoots::SetGameCamera({});
        Engine::Input::Reset();
    }

    // A pitcher of the template, placed and initialised under the cup's pitcher spawn point.
    Engine::Ref<PitcherController> MakePitcher(PitcherType type = PitcherType::Default,
                                               const char* path = PitcherTemplates::DefaultPath) {
        auto made = RequiredTemplate::Instantiate(path, cup->PitcherSpawnPoint())->GetComponent<PitcherController>();
        made->Initialize(type, controller);
        return made;
    }
    // The level's pitcher made by the coffee service, with its aim marker; a single pitcher for a level without
    // chocolate.
    Engine::Ref<PitcherController> UsePitcher(PitcherType type = PitcherType::Default) {
        coffee->CreatePitcher(type);
        aim = coffee->CoffeeAim();
        pitcher = Engine::Ref<PitcherController>(dynamic_cast<PitcherController*>(coffee->CurrentPitcher()));
        return pitcher;
    }
    // The level's double pitcher (a level with chocolate), owned by the coffee service.
    DoublePitcher& UseDoublePitcher(PitcherType type = PitcherType::Default) {
        coffee->CreatePitcher(type);
        aim = coffee->CoffeeAim();
        return *dynamic_cast<DoublePitcher*>(coffee->CurrentPitcher());
    }
    // The IceCream picture with its chocolate mask first, so its level starts with chocolate.
    static void PourChocolateFirstOnIceCream() {
        auto picture = Engine::Resources::Load<PictureData>("Data/CoffeeSurface/Pictures/Picture_IceCream");
        if (picture && picture->masksInfos && picture->masksInfos->front()->liquidType != LiquidType::Chocolate) {
            std::reverse(picture->masksInfos->begin(), picture->masksInfos->end());
        }
    }

    // Picture, pitcher and aim, then the drawing stage with the Appear animation played out.
    void StartDrawing(PitcherType type = PitcherType::Default) {
        LoadPicture();
        UsePitcher(type);
        State(GameStateType::CoffeeDraw);
        Frames(40);
    }

    // The finger, in screen pixels from the bottom-left corner; each takes effect in the next frame.
    static void Press(Engine::Vector2 pixels) {
        Engine::Input::InjectMousePosition(Engine::Vector3(pixels.x, pixels.y, 0.0f));
        Engine::Input::InjectMouseButton(0, true);
    }
    static void MoveTo(Engine::Vector2 pixels) {
        Engine::Input::InjectMousePosition(Engine::Vector3(pixels.x, pixels.y, 0.0f));
    }
    static void Release() { Engine::Input::InjectMouseButton(0, false); }

    // Where a world point is on the screen.
    Engine::Vector2 PixelOf(Engine::Vector3 world) const {
        const Engine::Vector3 screen = camera->WorldToScreenPoint(world);
        return Engine::Vector2(screen.x, screen.y);
    }
    Engine::Vector3 SurfaceCentre() const { return controller->CoffeeSurfaceMesh()->transform()->position(); }
    Engine::Vector3 Spout() const { return pitcher->CupModel()->PouringPoint->position(); }
    float TiltAngle() const { return pitcher->_cupRotationPoint->localEulerAngles().x; }

    // The game camera's picture now.
    const Engine::RenderTexture& Render() const {
        camera->Render();
        return *camera->targetTexture();
    }

    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<PitcherController> pitcher;
    Engine::Ref<CoffeeAim> aim;
};

}  // namespace GameplayTests
