// The stick of the twist phase on the shipped Stick1 picture: how each control releases its paths, the path's
// frame-rate scale, the twist values handed to the surface, the disappearance that moves the level on, and a
// picture of the stick twisting the drawing.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/loop/Time.h"
#include "gameplay/PitchersData.h"
#include "gameplay/StickController.h"
#include "tests/gameplay/CupRig.h"

namespace {

using GameplayTests::CupRig;
using GameplayTests::DrawTool;
using GameplayTests::LevelOf;
using GameplayTests::StickTool;

constexpr float kDt = 1.0f / 60.0f;

// Stick1 drawn perfectly, then the level moved on to its stick, which is spawned.
class StickStage {
public:
    explicit StickStage(StickControlType control) {
        rig.UseLevels({LevelOf("Stick1", {DrawTool(), StickTool()}, false)});
        Data::Pitchers()->SetStickControl(control);
        rig.PaintPicture();
        StickTwister::OnStickTrajectoryChanged.Subscribe(
            [this] { trajectories.push_back(Twister().CurrentStickTrajectory()); });
        StickTwister::OnStickStartMoving.Subscribe([this] { ++starts; });
        StickTwister::OnStickEndMoving.Subscribe([this] { ++ends; });
        rig.manager->OnGameStateChanged.Subscribe([this](GameStateType state) {
            if (state == GameStateType::CoffeeObservation) observations.push_back(clock);
        });
        // The twist stage: the coffee service switches to the stick, spawns it and shows the tutorial.
        Services::Level()->NextLevelStage();
    }

    StickTwister& Twister() { return rig.coffee->StickTwister(); }
    Engine::Ref<StickController> Stick() { return Twister().StickController(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            rig.Frames(1, kDt);
            clock += kDt;
        }
    }
    // Frames until the path sequence has ended (at most `seconds`); the clock when it did.
    float RunToTheEnd(float seconds = 10.0f) {
        auto sequence = Stick()->MoveSequence();
        for (int i = 0; i < static_cast<int>(seconds / kDt) && sequence.IsActive(); ++i) Frames(1);
        return clock;
    }
    bool TutorialShown() const {
        Engine::Ref<BaseScreen> screen;
        return Services::Screen()->IsExistsScreen(ScreenType::TextTutorial, screen);
    }

    CupRig rig;
    std::vector<int> trajectories;
    int starts = 0;
    int ends = 0;
    std::vector<float> observations;
    float clock = 0.0f;
};

TEST(StickTwister, StartsWithTheDefaultTwistAndNoPath) {
    StickTwister twister;
    EXPECT_FLOAT_EQ(twister.CurrentTwistPower(), 1.0f);
    EXPECT_FLOAT_EQ(twister.CurrentTwistRadius(), 7.0f);
    EXPECT_FLOAT_EQ(twister.CurrentTwistSpeed(), 7.0f);
    EXPECT_EQ(twister.CurrentStickTrajectory(), -1);
    twister.RunStickTrajectory();  // without a stick: nothing
    twister.Dispose();
}

TEST(StickTwister, TapRunsEveryPathOnOneTapAndStillAdvancesTheIndex) {
    StickStage stage(StickControlType::Tap);
    ASSERT_TRUE(stage.Stick());
    EXPECT_EQ(stage.trajectories, std::vector<int>{0});
    stage.Frames(70);  // the appearance
    stage.Twister().RunStickTrajectory();
    const float ended = stage.RunToTheEnd();
    EXPECT_EQ(stage.trajectories, (std::vector<int>{0, 1}));  // the last path's end advances nothing
    EXPECT_EQ(stage.ends, 0);
    EXPECT_EQ(stage.starts, 1);
    EXPECT_TRUE(stage.TutorialShown());
    stage.Frames(100);
    ASSERT_EQ(stage.observations.size(), 1u);
    // The disappearance: 0.15 s, the spin and shrink of 0.95 s, 0.35 s; then the next stage.
    EXPECT_NEAR(stage.observations[0] - ended, 1.45f, 2.5f * kDt);
    EXPECT_FALSE(stage.TutorialShown());
    EXPECT_EQ(Services::Level()->CurrentLevelTool(), 2);
}

TEST(StickTwister, GestureAndTapByOnePauseAfterEveryPathButTheLast) {
    for (StickControlType control : {StickControlType::Gesture, StickControlType::TapByOne}) {
        const std::string name = Core::EnumName(control);
        StickStage stage(control);
        stage.Frames(70);
        stage.Twister().RunStickTrajectory();
        for (int i = 0; i < 600 && stage.ends == 0; ++i) stage.Frames(1);
        ASSERT_EQ(stage.ends, 1) << name;
        EXPECT_EQ(stage.Twister().CurrentStickTrajectory(), 1) << name;
        EXPECT_FALSE(stage.Stick()->MoveSequence().IsPlaying()) << name;
        EXPECT_FALSE(stage.Stick()->DoTwist()) << name;
        stage.Frames(120);
        EXPECT_TRUE(stage.Stick()->MoveSequence().IsActive()) << name;  // waiting, not done
        EXPECT_TRUE(stage.observations.empty()) << name;
        stage.Twister().RunStickTrajectory();
        stage.RunToTheEnd();
        stage.Frames(100);
        EXPECT_EQ(stage.ends, 1) << name;
        EXPECT_EQ(stage.starts, 2) << name;
        EXPECT_EQ(stage.observations.size(), 1u) << name;
    }
}

TEST(StickTwister, ThePathRunsOneSixtiethOfASecondPerFrameDownToATenth) {
    StickStage stage(StickControlType::Tap);
    stage.Frames(70);
    Engine::Time::SetMaximumDeltaTime(2.0f);
    stage.Twister().RunStickTrajectory();
    stage.rig.Frames(1, 1.0f / 120.0f);
    EXPECT_FLOAT_EQ(stage.Stick()->MoveSequence().TimeScale(), 2.0f);
    stage.rig.Frames(1, 1.0f);
    EXPECT_FLOAT_EQ(stage.Stick()->MoveSequence().TimeScale(), 0.1f);
}

TEST(StickTwister, ATwistValueApproximatelyEqualToTheStoredOneIsNotSentAlsoToANewSurface) {
    StickStage stage(StickControlType::Tap);
    auto& twister = stage.Twister();
    auto own = [](const Engine::Ref<CoffeeSurfaceController>& surface) {
        surface->MaterialTwisting = surface->MaterialTwisting->Clone();
        surface->MaterialTwisting->SetFloat("_TwistingPower", 5.0f);
        surface->MaterialTwisting->SetFloat("_DistortionRadius", 5.0f);
        return surface->MaterialTwisting;
    };
    auto first = own(stage.rig.controller);
    twister.SetCurrentTwistPower(3.0f);
    EXPECT_FLOAT_EQ(first->GetFloat("_TwistingPower"), 3.0f);
    twister.SetCurrentTwistPower(3.0f * (1.0f + 1e-7f));
    first->SetFloat("_TwistingPower", 5.0f);
    twister.SetCurrentTwistPower(3.0f * (1.0f + 1e-7f));
    EXPECT_FLOAT_EQ(first->GetFloat("_TwistingPower"), 5.0f);

    // A new level's surface: the stick's first path hands over the values stored already (those of Stick1's
    // first path), so none reaches it; a changed one does.
    twister.Dispose();
    auto second = Engine::Instantiate(Engine::Resources::Load<Engine::GameObject>(Paths::Coffee::CoffeeSurface))
                      ->GetComponent<CoffeeSurfaceController>();
    auto secondMaterial = own(second);
    const float radius = twister.CurrentTwistRadius();
    twister.Initialize(second, stage.rig.cup->PitcherSpawnPoint());
    EXPECT_FLOAT_EQ(secondMaterial->GetFloat("_DistortionRadius"), 5.0f);
    EXPECT_FLOAT_EQ(twister.CurrentTwistRadius(), radius);
    twister.SetCurrentTwistRadius(radius + 1.0f);
    EXPECT_FLOAT_EQ(secondMaterial->GetFloat("_DistortionRadius"), radius + 1.0f);
}

TEST(StickTwister, RemovingTheStickWhileItDisappearsStillMovesTheLevelOnOnce) {
    StickStage stage(StickControlType::Tap);
    stage.Frames(70);
    stage.Twister().RunStickTrajectory();
    stage.RunToTheEnd();
    stage.Frames(30);
    ASSERT_TRUE(stage.observations.empty());
    auto stick = stage.Stick();
    stage.Twister().Dispose();
    EXPECT_FALSE(stick);
    EXPECT_FALSE(stage.Twister().StickController());
    EXPECT_EQ(Services::Level()->CurrentLevelTool(), 2);  // the stage moved on at once
    EXPECT_FALSE(stage.TutorialShown());
    stage.Frames(120);
    EXPECT_EQ(stage.observations.size(), 1u);
    EXPECT_EQ(Services::Level()->CurrentLevelTool(), 2);
    stage.Twister().Dispose();  // nothing left to remove
}

TEST(StickTwister, TheStageTheStickMovesToMayRemoveItFromInsideItsEnd) {
    CupRig rig;
    rig.UseLevels({LevelOf("Stick1", {DrawTool(), StickTool()}, true)});
    rig.PaintPicture();
    Services::Level()->NextLevelStage();  // the coffee service spawns the stick
    auto& twister = rig.coffee->StickTwister();
    // Entering the decoration removes the stick, as the coffee service does on every state but the twist.
    int decorations = 0;
    rig.manager->OnGameStateChanged.Subscribe([&](GameStateType state) {
        if (state != GameStateType::CoffeeDecor) return;
        ++decorations;
        twister.Dispose();
    });
    rig.Frames(70, kDt);
    twister.RunStickTrajectory();
    for (int i = 0; i < 900 && decorations == 0; ++i) rig.Frames(1, kDt);
    EXPECT_EQ(decorations, 1);
    EXPECT_FALSE(twister.StickController());
    EXPECT_EQ(Services::Level()->CurrentLevelTool(), 2);
    rig.Frames(120, kDt);
    EXPECT_EQ(decorations, 1);
    EXPECT_EQ(Services::Level()->CurrentLevelTool(), 2);
}

TEST(StickTwister, ATapTwistsTheDrawingAlongThePaths) {
    StickStage stage(StickControlType::Tap);
    auto paint = [&] {
        auto shown = stage.rig.controller->ResultMaterialProperty()->GetTexture("_Texture").As<Engine::RenderTexture>();
        const auto bytes = shown->colorBuffer();
        return std::vector<uint8_t>(bytes.begin(), bytes.end());
    };
    stage.rig.State(GameStateType::CoffeeTwist);
    stage.Frames(70);
    GameplayTests::ContactSheet sheet(3, 512);
    sheet.Add(*GameplayTests::RenderDrink(*stage.rig.controller, 512));
    const std::vector<uint8_t> before = paint();
    stage.Twister().RunStickTrajectory();
    // Into the stick's own path (Stick1's second), the tip down on the drink.
    bool twisted = false;
    for (int i = 0; i < 600 && !(twisted && stage.Twister().CurrentStickTrajectory() == 1 && stage.Stick()->DoTwist());
         ++i) {
        stage.Frames(1);
        twisted = twisted || stage.Stick()->DoTwist();
    }
    stage.Frames(20);
    sheet.Add(*GameplayTests::RenderDrink(*stage.rig.controller, 512));
    EXPECT_TRUE(stage.rig.GameView()->WritePng((CupRig::PngFolder() / "stick_twisting_stick1_view.png").string()));
    stage.RunToTheEnd();
    sheet.Add(*GameplayTests::RenderDrink(*stage.rig.controller, 512));
    EXPECT_TRUE(twisted);
    EXPECT_NE(paint(), before);
    EXPECT_TRUE(sheet.Write(CupRig::PngFolder() / "stick_twisting_stick1.png"));
}

}  // namespace
