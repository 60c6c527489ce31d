// A drink surface from the shipped template and content, in the player's cup on the café tray, with the game's hubs, a
// coffee service and the game manager, plus small masks and direct paint for the surface tests.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/FrameLoop.h"
#include "engine/objects/GameObject.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenManager.h"
#include "game/cafe/CafeTemplates.h"
#include "game/cafe/characters/CharacterTemplates.h"
#include "game/flow/Data.h"
#include "game/flow/GameManager.h"
#include "game/flow/Paths.h"
#include "game/flow/ProjectLayers.h"
#include "game/flow/Services.h"
#include "game/levels/LevelInfoExtensions.h"
#include "gameplay/CoffeeService.h"
#include "gameplay/CoffeeSurfaceController.h"
#include "gameplay/CoffeeSurfaceTemplate.h"
#include "gameplay/GameplayTemplates.h"
#include "gameplay/PitchersData.h"
#include "gameplay/shaders/CoffeeShaders.h"
#include "tests/gameplay/GameplayTestSupport.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/GesturesScreen.h"
#include "ui/screens/InLevelScreenTemplates.h"
#include "ui/screens/MenuScreen.h"
#include "ui/screens/ResultScreen.h"

namespace GameplayTests {

// A 512 x 512 single-channel mask whose byte at (x, y) is value(x, y).
inline Engine::Ref<Engine::Texture2D> MakeMask(const std::function<uint8_t(int, int)>& value, int size = 512) {
    auto mask = Engine::Object::Create<Engine::Texture2D>(size, size, Engine::TextureFormat::R8, false);
    std::vector<uint8_t> bytes(static_cast<size_t>(size) * size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) bytes[static_cast<size_t>(y) * size + x] = value(x, y);
    }
    mask->LoadRawTextureData(bytes);
    mask->Apply();
    return mask;
}

inline std::shared_ptr<CoffeeSurfaceData::CoffeeMaskInfo> MaskInfo(LiquidType liquid,
                                                                   Engine::Ref<Engine::Texture2D> mask) {
    auto info = std::make_shared<CoffeeSurfaceData::CoffeeMaskInfo>();
    info->liquidType = liquid;
    info->mask = std::move(mask);
    return info;
}

// Writes value into channel (0 R, 1 G, 2 B) of every pixel where paint(x, y) holds.
inline void Paint(Engine::RenderTexture& target, int channel, const std::function<bool(int, int)>& paint,
                  uint8_t value = 255) {
    auto pixels = target.colorBuffer();
    for (int y = 0; y < target.height(); ++y) {
        for (int x = 0; x < target.width(); ++x) {
            if (paint(x, y)) pixels[(static_cast<size_t>(y) * target.width() + x) * 4 + channel] = value;
        }
    }
}

class SurfaceRig {
public:
    // With remoteDefaults the game manager first pushes its remote-configuration record (holding the defaults the
    // server would send) into the data assets, as the start-up does.
    // registerMore runs after the surface's own registrations, before the data and the services exist.
    explicit SurfaceRig(bool remoteDefaults = false, const std::function<void()>& registerMore = {}) {
        Engine::Resources::SetContentRoot(std::string(BREWDOCK_ASSETS_DIR) + "/Resources");
        // Playing, so the surface's collider takes its mesh and tweens run with the frames.
        Engine::FrameLoop::Start();
        Engine::TweenManager::AttachToFrameLoop();
        RegisterProjectLayers();
        RegisterCoffeeShaders();
        CoffeeSurfaceTemplate::Register();
        GameplayTemplates::Register();
        CafeTemplates::Register();
        CharacterTemplates::Register();
        InLevelScreenTemplates::Register();
        GameScreen::RegisterTemplate();
        MenuScreen::RegisterTemplate();
        ResultScreen::RegisterTemplate();
        GesturesScreen::RegisterTemplate();
        if (registerMore) registerMore();
        Data::Initialize();
        Services::Initialize();
        coffee = Services::Coffee();
        manager = GameManager::Instance();
        if (remoteDefaults) manager->SetData(manager->AdvertisingAbTestRecord().get());
        Services::Cafe()->CreateCafeSpace();
        controller = coffee->PutCup(CupType::Default) ? coffee->CoffeeSurfaceController() : nullptr;
        root = controller->gameObject();
    }

    // A picture of the given masks with a full mask that is their union.
    CoffeeSurfaceData::PictureInfo Picture(std::vector<std::shared_ptr<CoffeeSurfaceData::CoffeeMaskInfo>> masks,
                                           Engine::Ref<Engine::Texture2D> fullMask) const {
        CoffeeSurfaceData::PictureInfo picture;
        picture.fullMask = std::move(fullMask);
        picture.masksInfos = std::move(masks);
        return picture;
    }

    // One frame of the engine at 60 frames per second, with an optional contact at uv on the surface.
    void Frame(std::optional<Engine::Vector2> uv = std::nullopt) {
        if (uv) {
            Engine::RaycastHit hit;
            hit.textureCoord = *uv;
            hit.point = controller->CalcPositionFromSurfaceUV(*uv);
            controller->UpdateControlPosition(hit);
        }
        Engine::FrameLoop::Step(1.0f / 60.0f);
    }

    void State(GameStateType state) { manager->SetGameState(state); }
    // The twist stage spawns the stick, which follows the current level picture's scripted paths: an empty set
    // for a picture without any, for tests that only pass through the stage.
    static void AllowTwist() {
        const auto level = Services::Level()->CurrentLevelInfo();
        const SurfacePictureType picture = LevelInfoExtensions::GetSurfacePictureType(*level);
        if (!Data::Pitchers()->FindAutoPitcher(picture)) {
            Data::Pitchers()->AddAutoPitcherData(picture, Engine::Object::Create<AutoPitcherData>());
        }
    }

    // A drawing of milk whose mask is the right half of the drink (u from 0.5), milk selected.
    void DrawOnTheRightHalf() {
        auto mask = MakeMask([](int x, int) { return static_cast<uint8_t>(x >= 256 ? 255 : 0); });
        controller->SetMask(Picture({MaskInfo(LiquidType::Milk, mask)}, mask));
        coffee->SetCurrentToolType(CoffeeToolType::Liquid);
        coffee->SetCurrentLiquidType(LiquidType::Milk);
        State(GameStateType::CoffeeDraw);
    }

    ContentWorld content;
    std::shared_ptr<CoffeeService> coffee;
    Engine::Ref<GameManager> manager;
    Engine::Ref<Engine::GameObject> root;
    Engine::Ref<CoffeeSurfaceController> controller;
};

}  // namespace GameplayTests
