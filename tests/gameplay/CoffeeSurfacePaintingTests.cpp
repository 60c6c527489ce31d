// The surface's frame loop: the contact cadence, the stroke vectors, the texture ping-pong, the level and the
// perfect fill.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector4.h"
#include "game/cafe/CafeRoots.h"
#include "gameplay/CoffeeSurfaceFillMaskHandler.h"
#include "gameplay/CoffeeSurfaceMesh.h"
#include "tests/gameplay/CoffeeSurfaceTestRig.h"

namespace {

using Engine::Vector2;
using Engine::Vector4;
using GameplayTests::MakeMask;
using GameplayTests::MaskInfo;
using GameplayTests::SurfaceRig;

// The stroke vectors hold this value whenever there is no pair of contacts to join.
constexpr Vector4 kNoStroke{-100.0f, -100.0f, 0.0f, 0.0f};

// The tolerance differs per component: w carries values as small as 0.002 and is therefore held
// the tightest.
void ExpectVector(Vector4 actual, Vector4 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
    EXPECT_NEAR(actual.w, expected.w, 1e-6f) << what;
}

Engine::Ref<Engine::Texture2D> LeftHalf() {
    return MakeMask([](int x, int) { return x < 256 ? uint8_t{255} : uint8_t{0}; });
}

// A drawing in progress: a one-liquid picture loaded, the Liquid tool, the drawing state, a fresh reset.
struct DrawingRig : SurfaceRig {
    // The reset comes last, after the picture and the state are in place, so each test starts with
    // rt1 on show, the updates counter at 1 and no stroke.
    DrawingRig() {
        coffee->SetCurrentLiquidType(LiquidType::Milk);
        coffee->SetCurrentToolType(CoffeeToolType::Liquid);
        controller->SetMask(Picture({MaskInfo(LiquidType::Milk, LeftHalf())}, LeftHalf()));
        State(GameStateType::CoffeeDraw);
        controller->ResetAll();
    }
    // Looked up on each call, because the texture on show changes with every painted frame.
    Engine::Ref<Engine::Texture> Shown() const { return controller->ResultMaterialProperty()->GetTexture("_Texture"); }
    Engine::Ref<Engine::Material> Paint() const { return controller->RenderTextureMaterial; }
};

TEST(CoffeeSurfacePainting, AStrokeStartsMovesAndEndsOnTheContactFrames) {
    DrawingRig rig;
    auto& c = *rig.controller;
    int started = 0;
    int ended = 0;
    c.OnDrawingStarted.Subscribe([&] { ++started; });
    c.OnDrawingEnded.Subscribe([&] { ++ended; });

    // The first contact has no earlier point to join, so the stroke starts while its vectors keep
    // the idle value.
    rig.Frame(Vector2(0.5f, 0.5f));
    EXPECT_EQ(started, 1);
    EXPECT_EQ(c.MaterialMilk->GetInt("_IsDrawing"), 1);
    ExpectVector(rig.Paint()->GetVector("_DistOut0"), kNoStroke, "frame 1 _DistOut0");
    ExpectVector(rig.Paint()->GetVector("_DistOut1"), kNoStroke, "frame 1 _DistOut1");
    EXPECT_EQ(rig.Shown(), c.rt2);
    EXPECT_TRUE(c.HasStream());

    // From the second contact on, _DistOut0 holds the previous point and _DistOut1 the current
    // one. _Following begins with the step between them: 0.6 - 0.5 = 0.1 across and 0 down.
    rig.Frame(Vector2(0.6f, 0.5f));
    ExpectVector(rig.Paint()->GetVector("_DistOut0"), Vector4(0.5f, 0.5f, 0.15f, 0.002f), "frame 2 _DistOut0");
    ExpectVector(rig.Paint()->GetVector("_DistOut1"), Vector4(0.6f, 0.5f, 0.15f, 0.002f), "frame 2 _DistOut1");
    ExpectVector(rig.Paint()->GetVector("_Following"), Vector4(0.1f, 0.0f, 10.0f, 0.0f), "frame 2 _Following");
    // Each painted frame reads one texture and writes the other, so the one on show alternates:
    // rt2, rt1, rt2.
    EXPECT_EQ(rig.Shown(), c.rt1);
    EXPECT_EQ(c.ProgressCounter(), 2);

    // A frame without contact ends the stroke. It is still painted, which is why rt2 is on show
    // again afterwards.
    rig.Frame();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(c.MaterialMilk->GetInt("_IsDrawing"), 0);
    ExpectVector(c.DistOut0(), kNoStroke, "frame 3 reset");
    EXPECT_EQ(c.ProgressCounter(), 0);  // measured once as the stroke ended
    EXPECT_EQ(rig.Shown(), c.rt2);
    EXPECT_FALSE(c.HasStream());
    EXPECT_FALSE(c.PitcherPosition());
}

TEST(CoffeeSurfacePainting, ProgressIsMeasuredEveryThirdContactFrameAndAtTheStrokesEnd) {
    DrawingRig rig;
    std::vector<int> counters;
    for (int frame = 0; frame < 7; ++frame) {
        // Seven contacts leave the counter at 1 after two full rounds of three, so the frame that
        // ends the stroke has something left to measure.
        rig.Frame(Vector2(0.2f + 0.01f * static_cast<float>(frame), 0.5f));
        counters.push_back(rig.controller->ProgressCounter());
    }
    rig.Frame();
    counters.push_back(rig.controller->ProgressCounter());
    // A counter back at 0 is a measurement: frames 3, 6 and 8.
    EXPECT_EQ(counters, (std::vector<int>{1, 2, 0, 1, 2, 0, 1, 0}));
}

TEST(CoffeeSurfacePainting, TwistingContactsMeasureNothingUntilTheDrawingResumes) {
    DrawingRig rig;
    rig.AllowTwist();
    rig.State(GameStateType::CoffeeTwist);
    rig.coffee->SetCurrentToolType(CoffeeToolType::Stick);
    // The Stick tool in the twist state swaps the painting material, and the stroke then goes
    // through the twisting one.
    EXPECT_EQ(rig.controller->RenderTextureMaterial, rig.controller->MaterialTwisting);
    for (int frame = 0; frame < 5; ++frame) rig.Frame(Vector2(0.3f, 0.5f));
    // Five contacts would have caused a measurement at the third one while drawing; here the count
    // just keeps growing.
    EXPECT_EQ(rig.controller->ProgressCounter(), 5);
    rig.Frame();
    EXPECT_EQ(rig.controller->ProgressCounter(), 5);  // no measurement outside the drawing state
    rig.State(GameStateType::CoffeeDraw);
    // No contact is needed: the pending count alone makes the first frame back in the drawing
    // state measure.
    rig.Frame();
    EXPECT_EQ(rig.controller->ProgressCounter(), 0);
}

TEST(CoffeeSurfacePainting, ASingleFrameContactStartsAndEndsWithoutStrokeVectors) {
    DrawingRig rig;
    rig.Frame(Vector2(0.4f, 0.4f));
    ExpectVector(rig.Paint()->GetVector("_DistOut0"), kNoStroke, "after the start");
    // The end comes without a second contact, so there is no segment to paint and the vectors stay
    // idle from start to end.
    rig.Frame();
    ExpectVector(rig.Paint()->GetVector("_DistOut1"), kNoStroke, "after the end");
    ExpectVector(rig.Paint()->GetVector("_Following"), Vector4(0.0f, 0.0f, 0.0f, 0.0f), "after the end");
}

TEST(CoffeeSurfacePainting, TheLevelRisesWhilePouringButNeverPastTheTop) {
    DrawingRig rig;
    auto& c = *rig.controller;
    ASSERT_GT(c.FillSpeed(), 0.0f);
    const float start = c.CurrentHeight();
    rig.Frame(Vector2(0.3f, 0.5f));
    // One contact frame lasts 1/60 of a second and raises the level by that share of the fill
    // speed.
    EXPECT_NEAR(c.CurrentHeight(), start + c.FillSpeed() / 60.0f, 1e-5f);
    // The frames needed for the whole range, plus 10 to run into the limit. A range of 0.6 at a
    // speed of 0.3 rises 0.005 a frame, so about 120 frames and 10 more.
    const int framesToTheTop = static_cast<int>((c.MaxHeight() - start) / (c.FillSpeed() / 60.0f)) + 10;
    for (int frame = 0; frame < framesToTheTop; ++frame) rig.Frame(Vector2(0.3f, 0.5f));
    EXPECT_FLOAT_EQ(c.CurrentHeight(), c.MaxHeight());
    // The mesh must follow the level, measured from the cup's root.
    EXPECT_NEAR(c.CoffeeSurfaceMesh()->transform()->position().y, rig.root->transform()->position().y + c.MaxHeight(),
                1e-5f);
    // The stick does not fill the cup.
    rig.coffee->SetCurrentToolType(CoffeeToolType::Stick);
    c.ResetAll();
    Engine::FrameLoop::StepFrames(30, 1.0f / 60.0f);  // the level's reset tween runs out
    const float afterReset = c.CurrentHeight();
    EXPECT_FLOAT_EQ(afterReset, c.MinHeight());
    // The drawing state and the contact are the same as before, so only the tool can be what keeps
    // the level still.
    rig.Frame(Vector2(0.3f, 0.5f));
    EXPECT_FLOAT_EQ(c.CurrentHeight(), afterReset);
}

TEST(CoffeeSurfacePainting, ACupThatDoesNotRiseStaysAtTheRim) {
    SurfaceRig rig;
    auto data = Engine::Object::Create<CoffeeSurfaceData>();
    CoffeeSurfaceData::FromJson(*data, nlohmann::json::parse(R"({
        "settings": "Data/CoffeeSurface/Data_CommonDistortionSettings",
        "cupDependentSettings": {"Bread": {"shouldRaiseSurface": false}}})"));
    // The data is replaced before the cup becomes Bread and the picture is loaded, so the levels
    // read afterwards come from the new settings.
    Data::SetCoffeeSurface(data);
    rig.coffee->CurrentCup()->SetCupType(CupType::Bread);
    rig.coffee->SetCurrentLiquidType(LiquidType::Milk);
    rig.controller->SetMask(rig.Picture({MaskInfo(LiquidType::Milk, LeftHalf())}, LeftHalf()));
    // Not raising the surface means a speed of 0 and both limits at the rim, not just a stopped
    // level at the bottom.
    EXPECT_EQ(rig.controller->FillSpeed(), 0.0f);
    EXPECT_EQ(rig.controller->MaxHeight(), 0.0f);
    EXPECT_EQ(rig.controller->MinHeight(), 0.0f);
    rig.State(GameStateType::CoffeeDraw);
    for (int frame = 0; frame < 30; ++frame) rig.Frame(Vector2(0.3f, 0.5f));
    EXPECT_EQ(rig.controller->CurrentHeight(), 0.0f);
    // With both limits equal, the factor's range is 0; it must give 0 and not the NaN of 0 / 0.
    EXPECT_EQ(rig.controller->CurrentHeightFactor(), 0.0f);
}

TEST(CoffeeSurfacePainting, PerfectFillPaintsOneLiquidPerFrameInReverseOrderThenPaintingResumes) {
    SurfaceRig rig;
    // The bands leave gaps between them, so paint that spills outside a mask can be told from
    // paint of its neighbour.
    auto band = [](int from, int to) {
        return MakeMask([=](int x, int) { return x >= from && x < to ? uint8_t{255} : uint8_t{0}; });
    };
    rig.coffee->SetCurrentLiquidType(LiquidType::Milk);
    rig.controller->SetMask(
        rig.Picture({MaskInfo(LiquidType::Milk, band(0, 100)), MaskInfo(LiquidType::Coffee, band(200, 300)),
                     MaskInfo(LiquidType::Chocolate, band(400, 500))},
                    MakeMask([](int, int) { return uint8_t{255}; })));
    rig.State(GameStateType::CoffeeDraw);
    rig.controller->ResetAll();
    // This call only queues the work; the liquids are painted by the frames that follow.
    rig.controller->FillPerfectMasks();

    auto channelAt = [&](int x, int channel) {
        auto shown = rig.controller->ResultMaterialProperty()->GetTexture("_Texture").As<Engine::RenderTexture>();
        // Reads one byte of row 256, with 4 bytes per pixel: column 450 in blue is (256 * 512 +
        // 450) * 4 + 2 = 526090. The texture is fetched again each time because the frames
        // alternate between two.
        return shown->colorBuffer()[(static_cast<size_t>(256) * 512 + x) * 4 + channel];
    };
    rig.Frame();
    EXPECT_EQ(channelAt(450, 2), 255);  // the third liquid first, in blue
    EXPECT_EQ(channelAt(250, 1), 0);
    EXPECT_EQ(channelAt(50, 0), 0);
    rig.Frame();
    EXPECT_EQ(channelAt(250, 1), 255);
    EXPECT_EQ(channelAt(50, 0), 0);
    rig.Frame();
    EXPECT_EQ(channelAt(50, 0), 255);
    // The liquid painted two frames earlier is still there, so each pass has to carry over what
    // the other texture holds.
    EXPECT_EQ(channelAt(450, 2), 255);
    EXPECT_EQ(channelAt(150, 0), 0);  // between the masks nothing
    // The painting material takes over again; an idle frame keeps the paint inside the masks.
    rig.Frame();
    EXPECT_EQ(channelAt(50, 0), 255);
    EXPECT_EQ(channelAt(250, 1), 255);
    EXPECT_EQ(channelAt(450, 2), 255);
}

TEST(CoffeeSurfacePainting, OutsideTheGameStatesNothingHappens) {
    DrawingRig rig;
    rig.State(GameStateType::Result);
    // Values are taken after the state change and compared after a frame with contact, so a single
    // painted or poured frame would show.
    const int counter = rig.controller->UpdatesCounter();
    const float height = rig.controller->CurrentHeight();
    rig.Frame(Vector2(0.3f, 0.5f));
    EXPECT_EQ(rig.controller->UpdatesCounter(), counter);
    EXPECT_EQ(rig.controller->CurrentHeight(), height);
    EXPECT_EQ(rig.controller->ProgressCounter(), 0);
    // Leaving the game states also hides the masks, as the black texture.
    for (const char* name : {"_MaskR", "_MaskG", "_MaskB"}) {
        EXPECT_EQ(rig.controller->ResultMaterialProperty()->GetTexture(name), Engine::Texture2D::blackTexture());
    }
}

TEST(CoffeeSurfacePainting, StartingALevelSelectsItsFirstLiquidOnlyWhenNoneIsSelected) {
    SurfaceRig rig;
    // The list is taken from the level itself, so the test does not depend on which liquids the
    // table names.
    const std::vector<LiquidType> liquids = rig.coffee->CurrentLevelLiquids();
    ASSERT_FALSE(liquids.empty());  // the shipped table's first level
    rig.controller->OnStartLevel();
    EXPECT_EQ(rig.coffee->CurrentLiquidType(), liquids.front());
    // A liquid that is already selected must survive a second start of the level.
    rig.coffee->SetCurrentLiquidType(LiquidType::Honey);
    rig.controller->OnStartLevel();
    EXPECT_EQ(rig.coffee->CurrentLiquidType(), LiquidType::Honey);
}

TEST(CoffeeSurfacePainting, DeveloperKeysSetTheLevelOnRelease) {
    DrawingRig rig;
    auto& c = *rig.controller;
    // The engine runtime closes each input frame; this rig runs frames without it.
    auto release = [&](Engine::KeyCode key) {
        // The press and the release need a frame each, and EndFrame between them closes the press,
        // so the second frame sees the release alone. Neither frame has a contact, so pouring
        // cannot disturb the level that the key sets.
        Engine::Input::InjectKey(key, true);
        rig.Frame();
        Engine::Input::EndFrame();
        Engine::Input::InjectKey(key, false);
        rig.Frame();
        Engine::Input::EndFrame();
    };
    release(Engine::KeyCode::O);
    EXPECT_FLOAT_EQ(c.CurrentHeight(), c.MaxHeight());
    release(Engine::KeyCode::I);
    // Halfway is measured between the limits, not from zero: levels from -0.5 to 0.2 give -0.15.
    EXPECT_FLOAT_EQ(c.CurrentHeight(), c.MinHeight() + (c.MaxHeight() - c.MinHeight()) * 0.5f);
    release(Engine::KeyCode::L);
    EXPECT_FLOAT_EQ(c.CurrentHeight(), c.MinHeight());
}

// The bumps are lit from the café's bump source; without one from above and in front of the cup, never grazing.
TEST(CoffeeSurfacePainting, TheLightComesFromTheBumpSourceElseFromAboveInFront) {
    DrawingRig rig;
    // A café without a bump source first.
    Engine::GameObject::Create("Bare cafe")->AddComponent<CafeRoots>()->Initialize();
    rig.Frame();
    const Vector4 fallback = rig.controller->ResultMaterialProperty()->GetVector("_NormalMapLightDir");
    // The vector points the way the light travels, so light from above has a negative y. Unit
    // length matters because the shader's brightness would otherwise scale with it.
    EXPECT_NEAR(std::hypot(fallback.x, fallback.y, fallback.z), 1.0f, 1e-3f);
    EXPECT_LT(fallback.y, -0.7f);  // well above the surface
    EXPECT_GT(fallback.z, 0.3f);   // from the player's side, away from them
    EXPECT_FLOAT_EQ(fallback.x, 0.0f);
    EXPECT_FLOAT_EQ(fallback.w, 0.0f);

    auto cafe = Engine::GameObject::Create("Cafe");
    auto bump = Engine::GameObject::Create("Bump root");
    // A tilt and a turn together make a direction unlike the fallback, which has no sideways part.
    bump->transform()->SetRotation(Engine::Quaternion::Euler(Engine::Vector3(30.0f, 90.0f, 0.0f)));
    auto roots = cafe->AddComponent<CafeRoots>();
    roots->bumpSourceRoot = bump->transform();
    // The bump source is assigned before Initialize, and this second café has to take over from
    // the bare one.
    roots->Initialize();
    rig.Frame();
    // The light runs along the source's forward axis; w is 0 because this is a direction and not a
    // position.
    const Engine::Vector3 forward = bump->transform()->forward();
    ExpectVector(rig.controller->ResultMaterialProperty()->GetVector("_NormalMapLightDir"),
                 Vector4(forward.x, forward.y, forward.z, 0.0f), "bump source");
}

TEST(CoffeeSurfacePainting, AnAlmostEqualProgressRaisesNoEvent) {
    SurfaceRig rig;
    int raised = 0;
    // The event is static and shared by all controllers, so the token removes the lambda before
    // its counter is gone.
    auto token =
        CoffeeSurfaceController::OnProgressChanged.Subscribe([&](CoffeeSurfaceController&, float) { ++raised; });
    rig.controller->SetAccumulatedProgress(0.5f);
    rig.controller->SetAccumulatedProgress(0.5f + 1e-8f);
    rig.controller->SetAccumulatedProgress(0.6f);
    CoffeeSurfaceController::OnProgressChanged.Unsubscribe(token);
    // The two events come from the steps to 0.5 and to 0.6; the repeat in between adds none.
    EXPECT_EQ(raised, 2);
}

}  // namespace
