// The pitcher: its set-up under the cup, the tilt timeline of a held and released touch, a mode that may tilt but
// not pour, its liquid changes and the glide to a newly shown mask.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/loop/FrameLoop.h"
#include "gameplay/LiquidData.h"
#include "gameplay/LiquidStream.h"
#include "gameplay/NearestPointInTextureSearcher.h"
#include "gameplay/PitcherMoveUpController.h"
#include "gameplay/TouchMove.h"
#include "tests/gameplay/PitcherRig.h"
#include "ui/popups/PopupManager.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;
using GameplayTests::PitcherRig;

// Runs a whole pitcher in the rig and checks how a held touch, the game state, liquid changes and
// mask updates act on it. Settings such as the slope time go into the shared pitcher data before
// the pitcher is made, because it takes them over from there. A held touch then drives one slope
// timer, from which both the tilt angle and the start and end of pouring follow. Liquid changes go
// through the animation controller, and mask updates reach the pitcher through the surface
// controller's event.
class Pitchers : public ::testing::Test {
protected:
    // The drawing stage begins with the finger already down over the drink: the slope timer starts from 0.
    void StartDrawingHeld() {
        rig.LoadPicture();
        rig.UsePitcher();
        // The press has to come before the state change. Otherwise the pitcher would spend frames
        // at rest first and the timer would start from its resting value below zero.
        PitcherRig::Press(rig.PixelOf(rig.SurfaceCentre()));
        rig.State(GameStateType::CoffeeDraw);
    }
    // The pitcher's colours as the liquid data gives them for a liquid.
    static Engine::Color PitcherColour(LiquidType liquid) {
        return Data::Liquid()->GetLiquidInfoByType(liquid)->PitcherLiquidColor();
    }
    // Reads the colour from the pitcher's own material, so it tells what is shown now, which can
    // lag behind CurrentLiquidType while the colour change plays.
    Engine::Color ShownColour() const { return rig.pitcher->MilkSurfaceMaterial()->GetColor("_FluidsColor"); }

    PitcherRig rig;
};

TEST_F(Pitchers, InitialisationPutsMoveUpRootBetweenTheSpawnPointAndThePitcherAndRestsTheTilt) {
    // Set before MakePitcher, as the new pitcher takes its slope time from the data.
    Data::Pitchers()->SetPitcherSlopeTime(0.5f);
    auto pitcher = rig.MakePitcher();
    auto moveUp = pitcher->MoveUpRoot();
    ASSERT_TRUE(moveUp);
    EXPECT_EQ(moveUp->gameObject()->name(), "Move_up_root");
    EXPECT_TRUE(moveUp->parent() == rig.cup->PitcherSpawnPoint());
    EXPECT_TRUE(pitcher->transform()->parent() == moveUp);
    // The pitcher sits at the origin of its move-up root, so the height above the drink is held by
    // the root alone.
    EXPECT_EQ(pitcher->transform()->localPosition(), Vector3::zero);
    // 315 degrees is the upright rest, the same as -45. Full tilt is 275, so tilting covers 40
    // degrees.
    EXPECT_NEAR(pitcher->_cupRotationPoint->localEulerAngles().x, 315.0f, 1e-3f);
    EXPECT_FALSE(pitcher->_aim->activeSelf());
    EXPECT_FLOAT_EQ(pitcher->SlopeTime(), 0.5f);
    EXPECT_EQ(pitcher->PitcherType(), PitcherType::Default);
    // The liquid material is the pitcher's own copy.
    EXPECT_FALSE(pitcher->MilkSurfaceMaterial() == Engine::Ref<Engine::Material>());
    auto second = rig.MakePitcher();
    // Two pitchers must not share a material, or recolouring one would recolour the other.
    EXPECT_FALSE(second->MilkSurfaceMaterial() == pitcher->MilkSurfaceMaterial());
    // The pitcher floats the cup data's surface offset above the drink's starting height.
    EXPECT_NEAR(moveUp->localPosition().y,
                std::fabs(Data::Cup()->SurfaceDownOffset()) +
                    rig.controller->CoffeeSurfaceMesh()->transform()->localPosition().y,
                1e-5f);
}

TEST_F(Pitchers, ATypeWithoutDataFailsInTheTemplateLookup) {
    EXPECT_THROW(Data::Pitchers()->GetPitcherPath(PitcherType::None), Core::KeyNotFoundException);
}

TEST_F(Pitchers, HoldingTiltsOverTheSlopeTimeThenPoursAndReleasingTiltsBack) {
    Data::Pitchers()->SetPitcherSlopeTime(0.2f);
    Data::Pitchers()->SetPourHelp(PourHelpType::None);
    StartDrawingHeld();
    int pouringEvents = 0;
    rig.pitcher->OnPouring.Subscribe([&](PitcherController&) { ++pouringEvents; });
    auto stream = rig.pitcher->_stream;
    // With 0.03 s a frame and a slope time of 0.2 s the limit falls between frame 6 (0.18 s) and
    // frame 7 (0.21 s), so no check depends on an exact tie.
    constexpr float kFrame = 0.03f;

    for (int frame = 1; frame <= 3; ++frame) Engine::FrameLoop::Step(kFrame);
    // After 0.09 s of 0.2 s the tilt has covered 45 percent of its 40 degrees: 315 - 18 = 297.
    EXPECT_NEAR(rig.TiltAngle(), 297.0f, 1e-3f);
    for (int frame = 4; frame <= 6; ++frame) Engine::FrameLoop::Step(kFrame);
    EXPECT_FALSE(rig.pitcher->IsPouring());
    EXPECT_EQ(pouringEvents, 0);
    EXPECT_TRUE(stream->Streams().front().empty());

    Engine::FrameLoop::Step(kFrame);  // frame 7: 0.21 s held
    EXPECT_TRUE(rig.pitcher->IsPouring());
    EXPECT_EQ(pouringEvents, 1);
    // The first particle leaves in the very frame in which pouring begins.
    EXPECT_EQ(stream->Streams().front().size(), 1u);
    // 0.21 s is cut back to the slope time. Without that, a long hold would delay the tilt back
    // after the release.
    EXPECT_FLOAT_EQ(rig.pitcher->SlopeTimer(), 0.2f);
    EXPECT_NEAR(rig.TiltAngle(), 275.0f, 1e-3f);

    PitcherRig::Release();
    Engine::FrameLoop::Step(kFrame);
    EXPECT_FALSE(rig.pitcher->IsPouring());
    // OnPouring is raised for the end as well as for the start. One frame back the timer is 0.17
    // s, so the angle is 315 - 40 * 0.85 = 281.
    EXPECT_EQ(pouringEvents, 2);
    EXPECT_NEAR(rig.TiltAngle(), 281.0f, 1e-3f);

    while (rig.pitcher->SlopeTimer() >= 0.0f) Engine::FrameLoop::Step(kFrame);
    EXPECT_NEAR(rig.TiltAngle(), 315.0f, 1e-3f);
    // The timer runs 0.17, 0.14 and so on to 0.02 and then -0.01, where it stops. It rests at the
    // first value below zero, less than one frame under it, and the angle stays limited to 315.
    const float rest = rig.pitcher->SlopeTimer();
    EXPECT_LT(rest, 0.0f);
    EXPECT_GT(rest, -kFrame);
    for (int frame = 0; frame < 5; ++frame) Engine::FrameLoop::Step(kFrame);
    EXPECT_EQ(rig.pitcher->SlopeTimer(), rest);
    EXPECT_EQ(pouringEvents, 2);
}

TEST_F(Pitchers, AModeThatForbidsPouringTiltsFullyWithoutParticlesOrClamp) {
    Data::Pitchers()->SetPitcherSlopeTime(0.2f);
    Data::Pitchers()->SetPourHelp(PourHelpType::None);
    // The automatic mode over a picture whose scripted paths are empty may tilt but never pour.
    Data::Pitchers()->SetMovementParams(PitcherMoveType::TouchMove, "{\"x\":0,\"y\":0}");
    // The empty path data has to be registered for the picture before the drawing starts, because
    // the mode's answers about tilting and pouring depend on it.
    Data::Pitchers()->AddAutoPitcherData(SurfacePictureType::Heart, Engine::Object::Create<AutoPitcherData>());
    StartDrawingHeld();
    auto* mode = dynamic_cast<TouchMove*>(rig.pitcher->PitcherMoveController()->PitcherMove());
    ASSERT_NE(mode, nullptr);
    EXPECT_TRUE(mode->CanSlopePouring());
    EXPECT_FALSE(mode->CanPouring());
    int pouringEvents = 0;
    rig.pitcher->OnPouring.Subscribe([&](PitcherController&) { ++pouringEvents; });

    for (int frame = 0; frame < 20; ++frame) Engine::FrameLoop::Step(0.03f);
    // IsPouring and OnPouring follow the tilt, not the particles: they report pouring although the
    // stream stays empty and the bubbles do not play.
    EXPECT_TRUE(rig.pitcher->IsPouring());
    EXPECT_EQ(pouringEvents, 1);
    // 20 frames of 0.03 s add up to 0.6 s, three times the slope time, while the angle stops at
    // 275.
    EXPECT_NEAR(rig.pitcher->SlopeTimer(), 0.6f, 1e-4f);  // never clamped
    EXPECT_NEAR(rig.TiltAngle(), 275.0f, 1e-3f);
    EXPECT_TRUE(rig.pitcher->_stream->Streams().front().empty());
    EXPECT_FALSE(rig.pitcher->_bubblesPS->isPlaying());

    // Released, it stays at full tilt for the extra time first.
    PitcherRig::Release();
    for (int frame = 0; frame < 10; ++frame) Engine::FrameLoop::Step(0.03f);
    // Ten frames take 0.3 s off the 0.6 s. The remaining 0.3 s is still above the slope time of
    // 0.2 s, so the pitcher stays at full tilt and goes on counting as pouring.
    EXPECT_NEAR(rig.pitcher->SlopeTimer(), 0.3f, 1e-4f);
    EXPECT_NEAR(rig.TiltAngle(), 275.0f, 1e-3f);
    EXPECT_TRUE(rig.pitcher->IsPouring());
}

TEST_F(Pitchers, OutsideTheDrawingOrUnderTheRewardPopupThePitcherHoldsStill) {
    Data::Pitchers()->SetPitcherSlopeTime(0.2f);
    rig.StartDrawing();
    // At rest the timer waits just below zero.
    const float rest = rig.pitcher->SlopeTimer();
    EXPECT_LT(rest, 0.0f);
    PitcherRig::Press(rig.PixelOf(rig.SurfaceCentre()));
    rig.AllowTwist();
    rig.State(GameStateType::CoffeeTwist);
    // 20 frames are a third of a second, which would be a full tilt at this slope time. The exact
    // comparison shows that the timer did not move at all, though the finger is down.
    rig.Frames(20);
    EXPECT_EQ(rig.pitcher->SlopeTimer(), rest);
    rig.State(GameStateType::CoffeeDraw);
    rig.pitcher->SetPitcherVisibility(true);  // the twist stage hid it
    auto popup = Engine::GameObject::Create("RewardPopup");
    // The popup only has to exist to hold the pitcher. Once it is destroyed, the same touch, never
    // lifted, starts the tilt within three frames.
    PopupManager::Instance()->SetRewardPopup(popup);
    rig.Frames(20);
    EXPECT_EQ(rig.pitcher->SlopeTimer(), rest);
    EXPECT_NEAR(rig.TiltAngle(), 315.0f, 1e-3f);
    Engine::Object::Destroy(popup);
    rig.Frames(3);
    EXPECT_GT(rig.pitcher->SlopeTimer(), 0.0f);
}

TEST_F(Pitchers, ALiquidChangeDuringAppearSetsTheColoursAtOnce) {
    rig.LoadPicture();
    rig.UsePitcher();
    rig.State(GameStateType::CoffeeDraw);
    // Makes sure that Appear is running. ChangeColor is refused during it, so the colours cannot
    // wait for that animation's switch and have to be set in the call.
    ASSERT_EQ(rig.pitcher->PitcherAnimationController()->CurrentAnimation(), PitcherAnimationType::Appear);
    rig.pitcher->ChangeLiquidType(LiquidType::Coffee, false);
    EXPECT_EQ(rig.pitcher->CurrentLiquidType(), LiquidType::Coffee);
    EXPECT_EQ(ShownColour(), PitcherColour(LiquidType::Coffee));
    EXPECT_EQ(rig.pitcher->PitcherAnimationController()->CurrentAnimation(), PitcherAnimationType::Appear);
}

TEST_F(Pitchers, AfterAppearTheColourChangesDuringTheColourChangeAnimation) {
    rig.StartDrawing();
    auto animation = rig.pitcher->PitcherAnimationController();
    rig.pitcher->ChangeLiquidType(LiquidType::Coffee, false);
    EXPECT_EQ(animation->CurrentAnimation(), PitcherAnimationType::ChangeColor);
    EXPECT_NE(ShownColour(), PitcherColour(LiquidType::Coffee));
    rig.Frames(6);
    // Six frames are 0.1 s into the animation, before the milk reaches the bottom of its dip, so
    // the old colour is still on show.
    EXPECT_NE(ShownColour(), PitcherColour(LiquidType::Coffee));
    rig.Frames(60);
    EXPECT_FALSE(animation->IsAnimate());
    EXPECT_EQ(ShownColour(), PitcherColour(LiquidType::Coffee));
}

TEST_F(Pitchers, LiquidChangesByCase) {
    struct Case {
        const char* name;
        LiquidType from;
        LiquidType to;
        bool forced;
        bool animates;
        bool colourChanges;
    };
    const Case cases[] = {
        {"forced: at once, no animation", LiquidType::Milk, LiquidType::Coffee, true, false, true},
        {"the same liquid: only the animation", LiquidType::Milk, LiquidType::Milk, false, true, false},
        {"chocolate on a regular pitcher: colour kept", LiquidType::Milk, LiquidType::Chocolate, false, true, false},
    };
    rig.StartDrawing();
    auto animation = rig.pitcher->PitcherAnimationController();
    for (const Case& c : cases) {
        // The forced change sets the starting liquid at once and without an animation, so each
        // case begins from a known colour whatever the one before left.
        rig.pitcher->ChangeLiquidType(c.from, true);
        const Engine::Color before = ShownColour();
        rig.pitcher->ChangeLiquidType(c.to, c.forced);
        EXPECT_EQ(animation->IsAnimate(), c.animates) << c.name;
        // A second and a half lets the animation end, both to read the final colour and to keep it
        // from running into the next case.
        rig.Frames(90);
        EXPECT_EQ(ShownColour() != before, c.colourChanges) << c.name;
    }
}

TEST_F(Pitchers, ALiquidWithoutDataBecomesThePitchersLiquidWithTheColoursKept) {
    rig.StartDrawing();
    rig.pitcher->ChangeLiquidType(LiquidType::Milk, true);
    const Engine::Color before = ShownColour();
    // Forced, so the colours could change within the call. Without data there is nothing to take
    // them from, and only the liquid type is updated.
    rig.pitcher->ChangeLiquidType(LiquidType::DarkRed, true);
    EXPECT_EQ(rig.pitcher->CurrentLiquidType(), LiquidType::DarkRed);
    EXPECT_EQ(ShownColour(), before);
}

TEST_F(Pitchers, ANewlyShownMaskOfItsLiquidGlidesTheFingerPitcherToItsNearestPoint) {
    rig.StartDrawing();
    // Over the rim, far from the heart.
    const Vector3 away = rig.SurfaceCentre() + Vector3(3.0f, 3.0f, -3.0f);
    rig.pitcher->transform()->SetPosition(away);
    const auto mask = rig.controller->CurrentMaskTexture();
    // Another pitcher's liquid moves nothing.
    rig.controller->OnMaskUpdated.Raise(mask, LiquidType::Chocolate);
    rig.Frames(30);
    EXPECT_EQ(rig.pitcher->transform()->position(), away);

    const Vector3 target = rig.pitcher->ShowNearestMaskPoint(*mask);
    const Vector2 uv = rig.controller->CalcCurrentMaskUV(target);
    // Maps the target back to a mask pixel to check that the point lies on the mask itself. That
    // pixel must hold at least 242.
    EXPECT_GE(mask->GetRawTextureData()[NearestPointInTextureSearcher::GetPixelIndexFromUV(*mask, uv)], 242);
    rig.controller->OnMaskUpdated.Raise(mask, LiquidType::Milk);
    rig.Frames(30);
    const Vector3 at = rig.pitcher->transform()->position();
    // Height is left out of the comparison, since the glide is judged across the drink only.
    EXPECT_NEAR(at.x, target.x, 1e-3f);
    EXPECT_NEAR(at.z, target.z, 1e-3f);
}

TEST_F(Pitchers, WithoutASurfaceColliderUnderTheSpoutTheNearestPointIsThePitchersOwnPosition) {
    rig.StartDrawing();
    // 40 units to the side there is no surface below the spout, so no mask position can be worked
    // out. Returning the pitcher's own position turns a glide to it into no movement.
    rig.pitcher->transform()->SetPosition(rig.SurfaceCentre() + Vector3(40.0f, 3.0f, 0.0f));
    const Vector3 own = rig.pitcher->transform()->position();
    EXPECT_EQ(rig.pitcher->ShowNearestMaskPoint(*rig.controller->CurrentMaskTexture()), own);
}

TEST_F(Pitchers, HoldingRaisesThePitcherWithTheFillingDrinkAndDestroyingItTakesItsRootAlong) {
    rig.StartDrawing();
    auto surfaceNode = rig.controller->CoffeeSurfaceMesh()->transform();
    const float before = rig.pitcher->MoveUpRoot()->localPosition().y;
    rig.controller->currentHeight += 0.3f;
    PitcherRig::Press(rig.PixelOf(rig.SurfaceCentre()));
    rig.Frames(3);
    const float offset = rig.pitcher->PitcherMoveUpController()->OffsetHeightMove();
    EXPECT_NEAR(rig.pitcher->MoveUpRoot()->localPosition().y, offset + surfaceNode->localPosition().y, 1e-4f);
    // The drink rose by 0.3, and the root must have followed by more than 0.25 within three
    // frames.
    EXPECT_GT(rig.pitcher->MoveUpRoot()->localPosition().y, before + 0.25f);

    // Taken beforehand, because the destroyed pitcher can no longer be asked for its root. The
    // reference then turns false when the object is gone.
    auto root = rig.pitcher->MoveUpRoot()->gameObject();
    rig.pitcher->DestroyPitcher();
    rig.Frames(1);
    EXPECT_FALSE(root);
    // The surface controller outlives the pitcher, so the pitcher has to unsubscribe. A handler
    // left behind would be called for an object that no longer exists.
    EXPECT_EQ(rig.controller->OnMaskUpdated.Count(), 0u);
}

}  // namespace
