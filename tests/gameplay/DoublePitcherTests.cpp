// The double pitcher of a chocolate level: one pitcher in hand, the other hidden; a change between chocolate and
// another liquid swaps them with a jump; the drawing stage reaches the pitcher in hand only.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "gameplay/LiquidData.h"
#include "gameplay/LiquidStream.h"
#include "gameplay/PitcherMoveUpController.h"
#include "gameplay/TouchMove.h"
#include "tests/gameplay/PitcherRig.h"

namespace {

using GameplayTests::DrawTool;
using GameplayTests::LevelOf;
using GameplayTests::PitcherRig;

class DoublePitchers : public ::testing::Test {
protected:
    explicit DoublePitchers(nlohmann::json level = LevelOf("IceCream", {DrawTool()}, false)) : rig(std::move(level)) {
        rig.LoadPicture();
        pair = &rig.UseDoublePitcher(PitcherType::Default);
        regular = pair->GetCurrentPitcher();
        chocolate = pair->GetHiddenPitcher();
        rig.State(GameStateType::CoffeeDraw);
        rig.Frames(40);
    }

    Engine::Color Colour(const Engine::Ref<PitcherController>& pitcher) const {
        return pitcher->MilkSurfaceMaterial()->GetColor("_FluidsColor");
    }
    static float Scale(const Engine::Ref<PitcherController>& pitcher) {
        return pitcher->PitcherAnimationController()->rotationRoot->localScale().x;
    }

    PitcherRig rig;
    Engine::Ref<PitcherController> regular;
    Engine::Ref<PitcherController> chocolate;
    DoublePitcher* pair = nullptr;  // the coffee service's
};

TEST_F(DoublePitchers, InitialisationShowsThePitcherOfTheTypeAndHidesTheOther) {
    EXPECT_EQ(pair->PitcherType(), PitcherType::Default);
    EXPECT_TRUE(pair->GetCurrentPitcher() == regular);
    EXPECT_TRUE(regular->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Scale(regular), 1.0f);
    EXPECT_FALSE(chocolate->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Scale(chocolate), 0.0f);
}

TEST_F(DoublePitchers, TheDrawingStageStartsThePitcherInHandOnly) {
    // The regular pitcher played Appear and moves; the hidden chocolate one neither.
    EXPECT_EQ(regular->PitcherMoveController()->CurrentMovement(), PitcherMoveType::FingerMove);
    EXPECT_FALSE(chocolate->gameObject()->activeSelf());
    EXPECT_EQ(chocolate->PitcherAnimationController()->CurrentAnimation(), PitcherAnimationType::None);
}

TEST_F(DoublePitchers, MilkToChocolateSwapsInTheChocolatePitcherWithItsColourKept) {
    rig.coffee->SetCurrentLiquidType(LiquidType::Milk);
    rig.Frames(60);
    const Engine::Color chocolateColour = Colour(chocolate);
    rig.coffee->SetCurrentLiquidType(LiquidType::Chocolate);
    EXPECT_EQ(pair->PitcherType(), PitcherType::ChocolateTube);  // at once
    EXPECT_TRUE(chocolate->gameObject()->activeSelf());
    EXPECT_NE(chocolate->PitcherAnimationController()->CurrentAnimation(), PitcherAnimationType::ChangeColor);
    rig.Frames(45);
    EXPECT_FALSE(regular->gameObject()->activeSelf());
    EXPECT_NEAR(Scale(chocolate), 1.0f, 1e-4f);
    EXPECT_EQ(Colour(chocolate), chocolateColour);
    // The incoming pitcher pours from the pouring place, the outgoing one waits beside it.
    EXPECT_NEAR((chocolate->AnimationRoot()->localPosition()).magnitude(), 0.0f, 1e-4f);
    EXPECT_NEAR((regular->transform()->localPosition() - chocolate->transform()->localPosition()).x, -0.8f, 1e-4f);
}

TEST_F(DoublePitchers, ChocolateToCoffeeBringsTheRegularPitcherBackAndChangesItsColour) {
    rig.coffee->SetCurrentLiquidType(LiquidType::Chocolate);
    rig.Frames(45);
    rig.coffee->SetCurrentLiquidType(LiquidType::Coffee);
    EXPECT_EQ(pair->PitcherType(), PitcherType::Default);
    EXPECT_EQ(regular->PitcherAnimationController()->CurrentAnimation(), PitcherAnimationType::ChangeColor);
    rig.Frames(90);
    const auto coffee = Data::Liquid()->GetLiquidInfoByType(LiquidType::Coffee)->PitcherLiquidColor();
    EXPECT_EQ(Colour(regular), coffee);
    EXPECT_FALSE(chocolate->gameObject()->activeSelf());
}

TEST_F(DoublePitchers, ASecondSwapWithinTheFirstCompletesItAndSwapsBackFromThere) {
    rig.coffee->SetCurrentLiquidType(LiquidType::Chocolate);
    rig.Frames(10);
    auto first = pair->ReplaceSequence();
    ASSERT_TRUE(first.IsActive());
    rig.coffee->SetCurrentLiquidType(LiquidType::Milk);
    EXPECT_FALSE(first.IsActive());
    // The first swap ended: the chocolate pitcher full size and shown, the regular one off, before coming back.
    EXPECT_EQ(pair->PitcherType(), PitcherType::Default);
    EXPECT_TRUE(regular->gameObject()->activeSelf());
    rig.Frames(45);
    EXPECT_NEAR(Scale(regular), 1.0f, 1e-4f);
    EXPECT_FALSE(chocolate->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Scale(chocolate), 0.0f);
}

TEST_F(DoublePitchers, DestroyingCompletesTheSwapAndRemovesBoth) {
    rig.coffee->SetCurrentLiquidType(LiquidType::Chocolate);
    rig.Frames(5);
    pair->DestroyPitcher();
    EXPECT_FALSE(pair->ReplaceSequence().IsActive());
    rig.Frames(1);
    EXPECT_FALSE(regular);
    EXPECT_FALSE(chocolate);
}

// IceCream's level started with chocolate: its double pitcher, the chocolate one in hand, after Appear.
DoublePitcher& StartWithChocolate(PitcherRig& rig) {
    PitcherRig::PourChocolateFirstOnIceCream();
    rig.LoadPicture();
    DoublePitcher& pair = rig.UseDoublePitcher();
    rig.State(GameStateType::CoffeeDraw);
    rig.Frames(40);
    return pair;
}

AutoPitcherData::PitcherPathPart PathPart(LiquidType liquid, Engine::Vector3 from, Engine::Vector3 to) {
    AutoPitcherData::PitcherPathPart part;
    part.duration = 1.0f;
    part.ease = Engine::Ease::Linear;
    part.liquidType = liquid;
    part.toolType = CoffeeToolType::Liquid;
    part.trajectoryMovement = {{from, 0.0f}, {to, 0.0f}};
    return part;
}

TouchMove& AutomaticMode(const Engine::Ref<PitcherController>& pitcher) {
    return *dynamic_cast<TouchMove*>(pitcher->PitcherMoveController()->PitcherMove());
}

// Chocolate, then milk, in the automatic mode: at the milk part the path goes over to the regular pitcher, which
// carries it on from the same part and time to its end (the milk part does not start again and swap back), and
// the level moves on.
TEST(AutomaticChocolate, APathOfChocolateThenMilkGoesOnInTheIncomingPitcherToItsEnd) {
    PitcherRig rig(LevelOf("IceCream", {DrawTool()}, false));
    auto path = Engine::Object::Create<AutoPitcherData>();
    path->SetPitcherPaths({PathPart(LiquidType::Chocolate, Engine::Vector3(0, 0, -1), Engine::Vector3(0, 0, 1)),
                           PathPart(LiquidType::Milk, Engine::Vector3(-1, 0, 0), Engine::Vector3(1, 0, 0))});
    Data::Pitchers()->AddAutoPitcherData(SurfacePictureType::IceCream, path);
    Data::Pitchers()->SetMovementParams(PitcherMoveType::TouchMove, "{\"x\":0,\"y\":0}");
    Data::Pitchers()->SetPitcherSlopeTime(0.2f);
    Data::Pitchers()->SetPourHelp(PourHelpType::None);
    DoublePitcher& pair = StartWithChocolate(rig);
    ASSERT_EQ(pair.PitcherType(), PitcherType::ChocolateTube);
    const Engine::Ref<PitcherController> tube = pair.GetCurrentPitcher();
    const Engine::Ref<PitcherController> jug = pair.GetHiddenPitcher();

    const Engine::Sequence tubePath = AutomaticMode(tube).MoveSequence();
    std::vector<LiquidType> liquids;
    float handedAt = -1.0f, takenAt = -1.0f;
    rig.coffee->OnLiquidTypeChanged.Subscribe([&](CoffeeService& service) {
        liquids.push_back(service.CurrentLiquidType());
        handedAt = tubePath.Elapsed();
        takenAt = AutomaticMode(jug).MoveSequence().Elapsed();
    });
    PitcherRig::Press(rig.PixelOf(rig.SurfaceCentre()));
    float seconds = 0.0f;
    bool jugEndedThePour = false;
    while (Services::Level()->CurrentLevelTool() == 0 && seconds < 20.0f) {
        rig.Frames(1);
        seconds += PitcherRig::kDt;
        jugEndedThePour = jugEndedThePour || AutomaticMode(jug).IsEndPouring();
    }

    EXPECT_EQ(Services::Level()->CurrentLevelTool(), 1) << "the path never ended";
    EXPECT_EQ(liquids, std::vector<LiquidType>{LiquidType::Milk});
    // Handed over at the start of the milk part: after the chocolate part's 1.45 s, to the same time.
    EXPECT_GT(handedAt, 1.45f);
    EXPECT_NEAR(takenAt, handedAt, 1e-5f);
    EXPECT_FALSE(tubePath.IsActive());
    EXPECT_TRUE(jugEndedThePour);
    EXPECT_EQ(pair.PitcherType(), PitcherType::Default);
    EXPECT_FALSE(tube->gameObject()->activeSelf());
}

// A level that starts with chocolate in the automatic mode: the chocolate pitcher in hand gets the drawing stage,
// so its path is built and it pours.
TEST(AutomaticChocolate, ThePitcherInHandPoursAlongItsPath) {
    PitcherRig rig(LevelOf("IceCream", {DrawTool()}, false));
    AutoPitcherData::PitcherPathPart part;
    part.duration = 1.0f;
    part.liquidType = LiquidType::Chocolate;
    part.toolType = CoffeeToolType::Liquid;
    part.trajectoryMovement = {{Engine::Vector3(0.0f, 0.0f, -1.0f), 0.0f}, {Engine::Vector3(0.0f, 0.0f, 1.0f), 0.0f}};
    auto path = Engine::Object::Create<AutoPitcherData>();
    path->SetPitcherPaths({part});
    Data::Pitchers()->AddAutoPitcherData(SurfacePictureType::IceCream, path);
    Data::Pitchers()->SetMovementParams(PitcherMoveType::TouchMove, "{\"x\":0,\"y\":0}");
    Data::Pitchers()->SetPitcherSlopeTime(0.2f);
    Data::Pitchers()->SetPourHelp(PourHelpType::None);
    DoublePitcher& pair = StartWithChocolate(rig);
    ASSERT_EQ(pair.PitcherType(), PitcherType::ChocolateTube);
    const Engine::Ref<PitcherController> tube = pair.GetCurrentPitcher();
    const Engine::Ref<PitcherController> jug = pair.GetHiddenPitcher();
    PitcherRig::Press(rig.PixelOf(rig.SurfaceCentre()));
    rig.Frames(40);
    EXPECT_TRUE(tube->IsPouring());
    EXPECT_FALSE(tube->_stream->Streams().front().empty());
    EXPECT_FALSE(jug->gameObject()->activeSelf());
}

}  // namespace
