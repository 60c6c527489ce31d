// The drawing harness: the level flow's calls and a player's moves, one frame at a time.
#include "game/levels/DrawingHarness.h"

#include <exception>
#include <string>

#include "core/enums/EnumNames.h"
#include "core/errors/Exception.h"
#include "engine/loop/Screen.h"
#include "engine/loop/Time.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/RenderTexture.h"
#include "game/cafe/CafeService.h"
#include "game/flow/Data.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameRoots.h"
#include "game/flow/Services.h"
#include "game/levels/LevelInfoExtensions.h"
#include "game/presentation/ScreenShotService.h"
#include "game/progress/PlayerDataService.h"
#include "gameplay/CoffeeService.h"
#include "gameplay/Cup.h"
#include "gameplay/PitcherAnimationController.h"
#include "gameplay/PitcherController.h"
#include "gameplay/ThemesData.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/GesturesScreen.h"

namespace {

// Frames: a liquid change's colour change or swap; the stream's landing once the pitcher pours; the pitcher
// tilting back and the stream's tail landing after a lift; the last measurement before the done button; the
// stick's wait for its tap and between taps; between topping taps.
constexpr int kLiquidChangeFrames = 45;
constexpr int kLandingFrames = 6;
constexpr int kLiftFrames = 20;
constexpr int kApproachGiveUpFrames = 180;
constexpr int kDoneFrames = 40;
constexpr int kStickTapFrames = 30;
constexpr int kStickRetapFrames = 90;
constexpr int kToppingTapFrames = 45;

// The HUD whose buttons the harness presses; none outside the drawing.
Engine::Ref<GameScreen> GameScreenShown() {
    auto screens = Services::Screen();
    return screens ? screens->GetActiveScreen<GameScreen>(ScreenType::Game) : nullptr;
}

// The game camera the finger casts through, when the game has none yet.
constexpr int kScreenSide = 540;

GameStateType CurrentState() {
    auto manager = GameManager::InstanceIfExist();
    return manager ? manager->CurrentGameStateType() : GameStateType::None;
}

// A game camera at a cup's anchor moves to the anchor of the cup now on the tray: the cup the level's own cup
// replaces is destroyed at the frame's end, and with it the camera the finger casts through.
void KeepGameCameraAtCup(const Engine::Ref<Cup>& cup) {
    if (!cup) return;
    if (auto camera = GameRoots::GameCamera()) {
        auto holder = camera->GetComponentInParent<Cup>();
        if (holder && holder != cup) camera->transform()->SetParent(cup->GameCameraRoot(), false);
        return;
    }
    if (Engine::Screen::width() <= 0 || Engine::Screen::height() <= 0)
        Engine::Screen::SetSize(kScreenSide, kScreenSide);
    auto eye = Engine::GameObject::Create("GameCamera");
    eye->transform()->SetParent(cup->GameCameraRoot(), false);
    auto camera = eye->AddComponent<Engine::Camera>();
    camera->SetFieldOfView(45.0f);
    camera->SetNearClipPlane(0.3f);
    camera->SetFarClipPlane(200.0f);
    camera->SetTargetTexture(
        Engine::Object::Create<Engine::RenderTexture>(Engine::Screen::width(), Engine::Screen::height(), 24));
    GameRoots::SetGameCamera(camera);
}

}  // namespace

void DrawingHarness::SetUpGame() {
    if (!GameRoots::GameRoot()) GameRoots::SetGameRoot(Engine::GameObject::Create("GameRoot")->transform());
    Data::Initialize();
    Services::Initialize();
    // Without the A/B-test service there is no remote record: the data assets keep their own values.
    GameManager::Instance();
    // The level table split, the café built and the player's cup on the tray.
    Services::Level()->InitializeLevel();
}

void DrawingHarness::Play(std::filesystem::path pngFolder) { Begin(std::move(pngFolder), true); }

void DrawingHarness::PlayRunningLevel(std::filesystem::path pngFolder) { Begin(std::move(pngFolder), false); }

void DrawingHarness::Begin(std::filesystem::path pngFolder, bool startLevel) {
    folder = std::move(pngFolder);
    outcome = {};
    done = false;
    seconds = 0.0f;
    try {
        if (startLevel) StartLevel();
        BeginDrawing();
        playing = true;
    } catch (...) {
        Fail(Core::DescribeException(std::current_exception()));
    }
}

void DrawingHarness::StartLevel() {
    auto level = Services::Level();
    auto manager = GameManager::Instance();
    // The menu prepares the level; the fast start runs its whole start sequence at once and ends in CoffeeDraw.
    manager->SetGameState(GameStateType::Menu);
    level->StartLevel(true);
}

void DrawingHarness::BeginDrawing() {
    auto coffee = Services::Coffee();
    const auto info = Services::Level()->CurrentLevelInfo();
    outcome.picture = std::string(Core::EnumName(LevelInfoExtensions::GetSurfacePictureType(*info)));
    KeepGameCameraAtCup(coffee->CurrentCup());
    plan = chosenPlan ? std::move(*chosenPlan) : PourSolution::Solution(coffee->CurrentPictureInfo());
    chosenPlan.reset();
    part = 0;
    frame = 0;
    step = Step::Wait;
    wait = kLiquidChangeFrames;  // the pitcher's Appear
    lastState = GameStateType::CoffeeDraw;
}

void DrawingHarness::LateUpdate() {
    if (!playing || done) return;
    try {
        seconds += Engine::Time::deltaTime();
        if (seconds > GiveUpSeconds) {
            Fail("the level did not reach Result in " + std::to_string(static_cast<int>(GiveUpSeconds)) + " s");
            return;
        }
        finger.FinishTap();
        const GameStateType state = CurrentState();
        if (state != lastState) {
            lastState = state;
            stageFrames = 0;
        }
        ++stageFrames;
        switch (state) {
            case GameStateType::CoffeeDraw:
                PlayDrawing();
                break;
            case GameStateType::CoffeeTwist:
                PlayTwist();
                break;
            case GameStateType::CoffeeDecor:
                PlayDecoration();
                break;
            case GameStateType::CoffeeObservation:
                // The finished drink before the result state clears the masks that give the paint its colours.
                if (outcome.png.empty()) TakeDrink();
                break;
            case GameStateType::Result:
                Finish();
                break;
            default:
                break;
        }
    } catch (...) {
        Fail(Core::DescribeException(std::current_exception()));
    }
}

void DrawingHarness::NextStroke() {
    stepFrames = 0;
    while (part < plan.size()) {
        const auto& frames = plan[part].frames;
        if (frame >= frames.size()) {
            ++part;
            frame = 0;
        } else if (!frames[frame]) {
            ++frame;
        } else {
            break;
        }
    }
    if (part >= plan.size()) {
        step = Step::Wait;
        wait = kDoneFrames;
        return;
    }
    auto coffee = Services::Coffee();
    step = coffee->CurrentLiquidType() == plan[part].liquid ? Step::Approach : Step::SwitchLiquid;
}

void DrawingHarness::PlayDrawing() {
    if (wait > 0) {
        --wait;
        return;
    }
    ++stepFrames;
    auto pitcher = HarnessFinger::PitcherInHand();
    switch (step) {
        case Step::Wait:
            if (part >= plan.size()) {
                // Everything poured: the done button.
                step = Step::Lift;
                if (auto game = GameScreenShown()) {
                    game->DoneButton_OnClick();
                } else {
                    Services::Level()->NextLevelStage();
                }
                return;
            }
            NextStroke();
            return;
        case Step::SwitchLiquid: {
            const LiquidType liquid = plan[part].liquid;
            // Switched at once, as the button does once its interstitial has answered: an ad shown here would
            // stall the pour.
            Services::Coffee()->SetCurrentLiquidType(liquid);
            if (auto game = GameScreenShown()) game->SetActiveButton(liquid);
            step = Step::Approach;
            stepFrames = 0;
            wait = kLiquidChangeFrames;
            return;
        }
        case Step::Approach: {
            if (pitcher && pitcher->PitcherAnimationController() &&
                pitcher->PitcherAnimationController()->IsAnimate()) {
                return;
            }
            if (!finger.IsDown()) {
                finger.Press();
                return;
            }
            const Engine::Vector2 uv = *plan[part].frames[frame];
            if (!pitcher || !pitcher->IsPouring()) {
                finger.SteerToStart(uv);
                if (stepFrames < kApproachGiveUpFrames) return;
            }
            step = Step::Follow;
            wait = kLandingFrames;
            stepFrames = 0;
            return;
        }
        case Step::Follow: {
            const auto& frames = plan[part].frames;
            if (frame < frames.size() && frames[frame]) {
                finger.SteerTo(*frames[frame]);
                ++frame;
                return;
            }
            finger.Release();
            step = Step::Lift;
            wait = kLiftFrames;
            return;
        }
        case Step::Lift:
            if (part >= plan.size()) return;  // waiting for the next stage
            if (pitcher && pitcher->IsPouring()) return;
            NextStroke();
            return;
    }
}

void DrawingHarness::PlayTwist() {
    if (stageFrames < kStickTapFrames || (stageFrames - kStickTapFrames) % kStickRetapFrames != 0) return;
    auto screens = Services::Screen();
    auto gestures = screens ? screens->GetActiveScreen<GesturesScreen>(ScreenType::Gestures) : nullptr;
    if (gestures) gestures->ButtonRoot_OnClick();
}

void DrawingHarness::PlayDecoration() {
    if (stageFrames % kToppingTapFrames == 0) finger.Tap();
}

void DrawingHarness::TakeDrink() {
    auto coffee = Services::Coffee();
    auto level = Services::Level();
    auto cup = coffee->CurrentCup();
    if (!cup) throw Core::InvalidOperationException("There is no cup to take the finished drink from.");
    Engine::Color background(0.96f, 0.88f, 0.76f, 1.0f);
    auto themes = Data::Themes();
    if (auto theme = themes ? themes->GetThemeInfoByType(level->CurrentThemeType()) : nullptr) {
        background = theme->backgroundColor;
    }
    auto shot = ScreenShotService::TakeScreenShot(
        cup->PreviewCameraRoot(), Engine::LayerMask::GetMask({"Result", "ResultScreenShot"}), background);
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / (outcome.picture + ".png");
    if (!shot || !shot->WritePng(file.string())) {
        throw Core::InvalidOperationException("The finished drink could not be written to " + file.string() + ".");
    }
    outcome.png = file;
}

void DrawingHarness::Finish() {
    if (outcome.png.empty()) TakeDrink();
    auto level = Services::Level();
    outcome.score = level->CachedLevelProgressOnCoffeeDrawState();
    outcome.stars = PlayerDataService::GetStarCountForProgress(outcome.score);
    playing = false;
    done = true;
}

void DrawingHarness::Fail(const std::string& error) {
    if (finger.IsDown()) finger.Release();
    outcome.error = error.empty() ? "unknown error" : error;
    playing = false;
    done = true;
}
