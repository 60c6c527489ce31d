// The coffee service over one drawing: the cup it puts on the café tray (and which cup wins), the pitcher or
// pitchers it makes, its liquid and preview events, the developer fills, and what each game state switches on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/CupData.h"
#include "gameplay/LiquidData.h"
#include "tests/gameplay/PitcherRig.h"

namespace {

using GameplayTests::DrawTool;
using GameplayTests::LevelOf;
using GameplayTests::PitcherRig;
using GameplayTests::StickTool;

// Three cup types that all stand in the default cup's template.
void UseThreeCups() {
    auto cups = Engine::Object::Create<CupData>();
    CupData::FromJson(*cups, nlohmann::json::parse(R"({"cupInfos": [
        {"CupType": "Default", "path": "Templates/Cups/Cup_Default"},
        {"CupType": "Bread", "path": "Templates/Cups/Cup_Default"},
        {"CupType": "Lego", "path": "Templates/Cups/Cup_Default"}],
        "surfaceDownOffset": 0.6, "borderCoffee": 0.35, "speedFill": 0.08})"));
    // Replaces the shared cup data that later PutCup calls look types up in; the cup already on
    // the tray stays until one of them replaces it.
    Data::SetCup(cups);
}

// The level is taken by value, so the caller's JSON stays unchanged. The cup type is stored as its
// number, while the cup list above uses names.
nlohmann::json WithCustomCup(nlohmann::json level, CupType cup) {
    level["isCustomCup"] = true;
    level["customCupType"] = static_cast<int>(cup);
    return level;
}

TEST(CoffeeServiceCup, PuttingTheTypeOnTheTrayKeepsTheCupAndMakesNothing) {
    PitcherRig rig;
    const auto cup = rig.coffee->CurrentCup();
    const auto surface = rig.coffee->CoffeeSurfaceController();
    const auto preview = rig.coffee->CupPreview().PreviewCup();
    const auto sprite = rig.coffee->CachedCurrentPreviewCup();
    // Without this check two empty handles would compare equal below and the test would pass with
    // nothing on the tray.
    ASSERT_TRUE(cup && surface && preview && sprite);
    EXPECT_EQ(rig.coffee->PutCup(CupType::Default), cup);
    // One frame runs before the comparisons, so a replacement that only completes in the next
    // frame would show as well.
    rig.Frames(1);
    EXPECT_TRUE(rig.coffee->CoffeeSurfaceController() == surface);
    EXPECT_TRUE(rig.coffee->CupPreview().PreviewCup() == preview);
    EXPECT_TRUE(rig.coffee->CachedCurrentPreviewCup() == sprite);
    EXPECT_EQ(rig.tray->childCount(), 1);
}

TEST(CoffeeServiceCup, PuttingAnotherTypeReplacesCupSurfaceAndPreviewCupUnderTheTray) {
    PitcherRig rig;
    UseThreeCups();
    const auto old = rig.coffee->CurrentCup();
    const auto oldSurface = rig.coffee->CoffeeSurfaceController();
    const auto oldPreview = rig.coffee->CupPreview().PreviewCup();
    const auto cup = rig.coffee->PutCup(CupType::Bread);
    rig.Frames(1);
    // The old handles turn false once their objects are destroyed, so cup, surface and preview cup
    // are all gone and not merely detached.
    EXPECT_FALSE(old);
    EXPECT_FALSE(oldSurface);
    EXPECT_FALSE(oldPreview);
    ASSERT_TRUE(cup);
    EXPECT_EQ(cup->CupType(), CupType::Bread);
    EXPECT_TRUE(cup->transform()->parent() == rig.tray);
    EXPECT_EQ(rig.tray->childCount(), 1);
    auto surface = rig.coffee->CoffeeSurfaceController();
    ASSERT_TRUE(surface);
    // The new surface hangs from the new cup's own spawn point, so it belongs to that cup and not
    // directly to the tray.
    EXPECT_TRUE(surface->transform()->parent() == cup->SurfaceSpawnPoint());
    EXPECT_EQ(rig.coffee->CupPreview().PreviewCup()->CupType(), CupType::Bread);
    // The cup's anchors are cached where the cup belongs.
    EXPECT_EQ(CafeRoots::CachedPreviewCameraRoot()->localPosition(), cup->PreviewCameraRoot()->localPosition());
}

TEST(CoffeeServiceCup, TheDevelopersCupWinsOverTheLevelsCustomCupWhichWinsOverTheRequestedOne) {
    struct Case {
        const char* name;
        CupType developer;
        bool levelCustom;
        CupType expected;
    };
    // The last row sets both the developer's cup and the level's, so it shows the developer's
    // winning over the level's, not only over the request.
    const Case cases[] = {
        {"requested", CupType::None, false, CupType::Default},
        {"level's custom cup", CupType::None, true, CupType::Bread},
        {"developer's cup", CupType::Lego, true, CupType::Lego},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto heart = LevelOf("Heart", {DrawTool()}, false);
        PitcherRig rig(c.levelCustom ? WithCustomCup(heart, CupType::Bread) : heart);
        UseThreeCups();
        if (c.developer != CupType::None) {
            // Setting the override puts that cup at once; the request afterwards keeps it.
            Services::Ua()->SetCustomCupType(c.developer);
        }
        // Every row requests Default, so any other result comes from an override.
        EXPECT_EQ(rig.coffee->PutCup(CupType::Default)->CupType(), c.expected);
    }
}

TEST(CoffeeServicePitcher, ALevelWithChocolateGetsADoublePitcherTypedByItsFirstLiquid) {
    {
        PitcherRig rig;  // Heart: milk only
        rig.LoadPicture();
        // The requested type is Default here and below alike; whether one pitcher or a pair is
        // made depends on the level's liquids.
        rig.coffee->CreatePitcher(PitcherType::Default);
        EXPECT_TRUE(dynamic_cast<PitcherController*>(rig.coffee->CurrentPitcher()));
    }
    for (const bool chocolateFirst : {false, true}) {
        SCOPED_TRACE(chocolateFirst ? "chocolate first" : "milk first");
        PitcherRig rig(LevelOf("IceCream", {DrawTool()}, false));
        // Applied before LoadPicture, so that the level is loaded with chocolate already first.
        if (chocolateFirst) PitcherRig::PourChocolateFirstOnIceCream();
        rig.LoadPicture();
        rig.coffee->CreatePitcher(PitcherType::Default);
        auto* pair = dynamic_cast<DoublePitcher*>(rig.coffee->CurrentPitcher());
        ASSERT_TRUE(pair);
        // The pair reports the type of the pitcher in use, which is the one for the first liquid;
        // the other type waits as the hidden pitcher. Swapping the liquid order swaps both.
        EXPECT_EQ(pair->PitcherType(), chocolateFirst ? PitcherType::ChocolateTube : PitcherType::Default);
        EXPECT_EQ(pair->GetHiddenPitcher()->PitcherType(),
                  chocolateFirst ? PitcherType::Default : PitcherType::ChocolateTube);
        EXPECT_EQ(pair->GetCurrentPitcher()->CurrentLiquidType(),
                  chocolateFirst ? LiquidType::Chocolate : LiquidType::Milk);
        EXPECT_TRUE(rig.coffee->CoffeeAim());
    }
}

TEST(CoffeeServiceLiquid, TheSameLiquidRaisesNothingAnotherSwitchesThePitcherUnforcedThenTheSurface) {
    PitcherRig rig;
    rig.StartDrawing();
    int raised = 0;
    rig.coffee->OnLiquidTypeChanged.Subscribe([&](CoffeeService&) { ++raised; });
    // Milk is already the current liquid, so setting it again is no change and raises no event.
    rig.coffee->SetCurrentLiquidType(LiquidType::Milk);
    EXPECT_EQ(raised, 0);
    rig.coffee->SetCurrentLiquidType(LiquidType::Coffee);
    EXPECT_EQ(raised, 1);
    // Not forced: after Appear the pitcher plays its colour change rather than switching at once.
    EXPECT_EQ(rig.pitcher->PitcherAnimationController()->CurrentAnimation(), PitcherAnimationType::ChangeColor);
    // The surface has the new liquid as soon as the call returns, while the pitcher is still
    // playing its colour change.
    EXPECT_EQ(rig.controller->CurrentLiquidType(), LiquidType::Coffee);
    // Time for the colour change to finish; only after it is the pitcher expected to report
    // coffee.
    rig.Frames(90);
    EXPECT_EQ(rig.pitcher->CurrentLiquidType(), LiquidType::Coffee);
}

TEST(CoffeeServicePreview, TheSameSpriteRaisesNothing) {
    PitcherRig rig;
    int raised = 0;
    rig.coffee->OnPreviewPictureChanged.Subscribe([&](CoffeeService&) { ++raised; });
    const auto sprite = rig.coffee->CachedCurrentPreviewCup();
    rig.coffee->SetCachedCurrentPreviewCup(sprite);
    EXPECT_EQ(raised, 0);
    // Builds a new preview sprite, which differs from the cached one and so raises the event
    // exactly once.
    rig.coffee->CreateCupPreview();
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(rig.coffee->CachedCurrentPreviewCup() == sprite);
}

TEST(CoffeeServiceFills, OutsideTheDrawingTheDeveloperFillsChangeNothing) {
    PitcherRig rig;
    rig.LoadPicture();
    rig.State(GameStateType::Menu);
    rig.Frames(40);  // the surface's reset has run out
    // Read once the reset has settled, so that any later difference could only come from the two
    // fills.
    const float height = rig.controller->CurrentHeight();
    rig.coffee->FillCoffee();
    rig.coffee->HackFillPerfectMasks();
    EXPECT_FLOAT_EQ(rig.controller->CurrentHeight(), height);
    // Entering the drawing afterwards shows that the perfect fill was dropped and not merely put
    // off: progress is still below 0.01 after four frames.
    rig.State(GameStateType::CoffeeDraw);
    rig.Frames(4);
    EXPECT_LT(rig.controller->GetFinalProgress(), 0.01f);
}

// Milk, coffee and honey painted perfectly: the last liquid first, one a step, then painting goes on as usual.
TEST(CoffeeServiceFills, APerfectFillOfThreeLiquidsPaintsTheirChannelsInTurnAndScoresOne) {
    PitcherRig rig(LevelOf("Honeycomb", {DrawTool()}, false));
    rig.LoadPicture();
    // The order matters for the channels below: milk is first, coffee second and honey third.
    ASSERT_EQ(rig.coffee->CurrentLevelLiquids(),
              (std::vector<LiquidType>{LiquidType::Milk, LiquidType::Coffee, LiquidType::Honey}));
    rig.State(GameStateType::CoffeeDraw);
    rig.Frames(2);
    rig.coffee->HackFillPerfectMasks();
    // Blue, green and red in the order they are painted: blue is the third liquid, honey, then
    // green for coffee and red for milk.
    const Engine::Color channels[] = {{0, 0, 1, 1}, {0, 1, 0, 1}, {1, 0, 0, 1}};
    for (const Engine::Color& channel : channels) {
        // One channel is painted in each frame, so the material has to be read after every single
        // step.
        rig.Frames(1);
        EXPECT_EQ(rig.controller->PerfectFillMaterial->GetColor("_Channel"), channel);
    }
    // A marker colour that no fill step uses. If a fourth step ran in the next frame it would
    // overwrite it, so finding it unchanged proves the fill is over.
    rig.controller->PerfectFillMaterial->SetColor("_Channel", Engine::Color(0, 0, 0, 0));
    rig.Frames(1);
    EXPECT_EQ(rig.controller->PerfectFillMaterial->GetColor("_Channel"), Engine::Color(0, 0, 0, 0));
    EXPECT_FLOAT_EQ(rig.controller->GetFinalProgress(), 1.0f);
}

// Each row enters one state from a fresh drawing. The aim shows only in CoffeeDraw, the stick, its
// tool and the gestures screen exist only in CoffeeTwist, the decorator only in CoffeeDecor, and
// Result alone takes the pitcher away.
TEST(CoffeeServiceStates, EachStateSwitchesTheDrawingIntoItsPhase) {
    struct Case {
        GameStateType state;
        bool aimShown;
        bool stick;
        bool gestures;
        CoffeeToolType tool;
        bool pitcher;
        bool decorator;
    };
    const Case cases[] = {
        {GameStateType::LaunchLevel, false, false, false, CoffeeToolType::Liquid, true, false},
        {GameStateType::CoffeeDraw, true, false, false, CoffeeToolType::Liquid, true, false},
        {GameStateType::CoffeeTwist, false, true, true, CoffeeToolType::Stick, true, false},
        {GameStateType::CoffeeDecor, false, false, false, CoffeeToolType::Liquid, true, true},
        {GameStateType::Result, false, false, false, CoffeeToolType::Liquid, false, false},
        {GameStateType::Menu, false, false, false, CoffeeToolType::Liquid, true, false},
        {GameStateType::CoffeeObservation, false, false, false, CoffeeToolType::Liquid, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Core::EnumName(c.state));
        // A new rig for each state keeps one phase from leaking into the next. The level has both
        // a drawing and a stick tool, so that the twist has a stick to show.
        PitcherRig rig(LevelOf("Stick1", {DrawTool(), StickTool()}, false));
        rig.LoadPicture();
        rig.UsePitcher();
        rig.State(c.state);
        auto aim = rig.coffee->CoffeeAim();
        // The aim can be absent, as it is after Result, so the handle is tested before its
        // visibility; absent counts as not shown.
        EXPECT_EQ(aim && aim->IsVisible(), c.aimShown);
        EXPECT_EQ(static_cast<bool>(rig.coffee->StickTwister().StickController()), c.stick);
        Engine::Ref<BaseScreen> gestures;
        EXPECT_EQ(Services::Screen()->IsExistsScreen(ScreenType::Gestures, gestures), c.gestures);
        EXPECT_EQ(rig.coffee->CurrentToolType(), c.tool);
        EXPECT_EQ(rig.coffee->CurrentPitcher() != nullptr, c.pitcher);
        EXPECT_EQ(static_cast<bool>(rig.coffee->CoffeeDecorator()), c.decorator);
    }
}

TEST(CoffeeServiceStates, AfterResultTheNextPitcherComesWithANewAim) {
    PitcherRig rig;
    rig.StartDrawing();
    // A second handle to the old aim, so the test can tell a destroyed aim from one the service
    // has merely let go of.
    const auto aim = rig.coffee->CoffeeAim();
    rig.State(GameStateType::Result);
    rig.Frames(1);
    EXPECT_EQ(rig.coffee->CurrentToolType(), CoffeeToolType::Liquid);
    EXPECT_EQ(rig.coffee->CurrentPitcher(), nullptr);
    EXPECT_FALSE(rig.coffee->CoffeeAim());
    EXPECT_FALSE(aim);
    // The aim is made along with the pitcher, so creating the next pitcher is enough to bring a
    // new one.
    rig.coffee->CreatePitcher(PitcherType::Default);
    EXPECT_TRUE(rig.coffee->CoffeeAim());
}

}  // namespace
