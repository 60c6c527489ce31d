// The drink in a real cup: the shipped content with the cup, preview, stand, stick and decoration templates, the
// café's tray cup holding the surface, the preview cup far beside it, a level table of the test's choosing, and
// pictures of the scene from the cup's camera anchors.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/loop/FrameLoop.h"
#include "engine/objects/GameObject.h"
#include "engine/resources/Instantiate.h"
#include "framework/scheduling/Scheduler.h"
#include "game/cafe/CafeRoots.h"
#include "game/levels/LevelInfoExtensions.h"
#include "game/presentation/ScreenShotService.h"
#include "gameplay/CoffeeSurfaceMesh.h"
#include "gameplay/Cup.h"
#include "gameplay/CupTemplate.h"
#include "gameplay/GameplayTemplates.h"
#include "gameplay/RequiredTemplate.h"
#include "gameplay/StickTwister.h"
#include "tests/game/levels/LevelTestSupport.h"
#include "tests/gameplay/CoffeeSurfaceTestRig.h"
#include "tests/gameplay/PicturePourRig.h"
#include "ui/screens/InLevelScreenTemplates.h"

namespace GameplayTests {

// One level of the given picture and tools, for LevelTests::Table.
inline nlohmann::json LevelOf(const std::string& picture, nlohmann::json tools, bool decoratable,
                              SprinkleType sprinkle = SprinkleType::Cinnamon, bool bonus = false) {
    nlohmann::json level = LevelTests::Level(picture, 0, bonus);
    level["themeType"] = "First";
    level["surfaceType"] = "Brown";
    level["keyTrajectoryType"] = "None";
    level["tools"] = std::move(tools);
    level["isDecoratable"] = decoratable;
    level["sprinkleType"] = static_cast<int>(sprinkle);
    return level;
}

inline nlohmann::json DrawTool() { return {{"toolType", "Liquid"}, {"moveType", "FingerMove"}}; }
inline nlohmann::json StickTool(const std::string& moveType = "Gestures") {
    return {{"toolType", "Stick"}, {"moveType", moveType}};
}

class CupRig : public SurfaceRig {
public:
    // With remoteDefaults the start-up's remote configuration reaches the data assets before the cup is put.
    explicit CupRig(bool remoteDefaults = false)
        : SurfaceRig(remoteDefaults, [] { InLevelScreenTemplates::Register(); }) {
        StickTwister::ResetForTests();
        Modules::General::Scheduler::ResetForTests();
        // The café's preview cup stands far off, so nothing of it is in the tray cup's pictures.
        previewRoot = CafeRoots::PreviewCupRoot();
        cup = coffee->CurrentCup();
        tray = cup->transform()->parent();
    }
    ~CupRig() { StickTwister::ResetForTests(); }

    // The level service now chooses among these levels only (a bonus level among them is due at once).
    void UseLevels(const std::vector<nlohmann::json>& levels) {
        const nlohmann::json bonusAtOnce = {{"startBonusAtLevel", 1}, {"showBonusLevelEveryLevels", 1}};
        Services::SetLevel(std::make_shared<LevelService>(*Services::PlayerData(), *Services::Ua(),
                                                          LevelTests::Table(levels, bonusAtOnce)));
        coffee->PostInitialize(*Services::Level());
    }
    // As a level starts: the surface reset, then the current level's picture and its first liquid.
    void LoadPicture() {
        const auto level = Services::Level()->CurrentLevelInfo();
        controller->ResetAll();
        controller->SetMask(Data::CoffeeSurface()->GetPictureInfo(LevelInfoExtensions::GetSurfacePictureType(*level)));
        coffee->SetCurrentToolType(CoffeeToolType::Liquid);
        coffee->SetCurrentLiquidType(coffee->CurrentLevelLiquids().front());
    }
    // The current level's picture loaded and painted perfectly, as a finished drawing.
    void PaintPicture() {
        LoadPicture();
        State(GameStateType::CoffeeDraw);
        controller->FillPerfectMasks();
        for (int i = 0; i < 6; ++i) Frame();
    }
    void Frames(int count, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) Engine::FrameLoop::Step(dt);
    }
    // The scene from the cup's game camera anchor, every layer, on the theme's cream.
    Engine::Ref<Engine::Texture2D> GameView() const {
        return ScreenShotService::TakeScreenShot(cup->GameCameraRoot(), -1, Engine::Color(0.96f, 0.88f, 0.76f, 1.0f));
    }
    static std::filesystem::path PngFolder() { return PourPngFolder("brewdock-cup"); }

    Engine::Ref<Engine::Transform> previewRoot;
    Engine::Ref<Engine::Transform> tray;
    Engine::Ref<Cup> cup;
};

}  // namespace GameplayTests
