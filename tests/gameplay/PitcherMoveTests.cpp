// The finger and follow modes and the choice between modes: the drag moves the pitcher, the interface keeps a
// touch that starts on it from doing so, the full-tilt spout stays over the drink, the follow pitcher stays within
// the surface's radius, and a mask change glides the finger pitcher.
#include <gtest/gtest.h>

#include <cmath>

#include "core/errors/Exception.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "gameplay/CoffeeSurfaceInputManager.h"
#include "gameplay/FollowMove.h"
#include "gameplay/LayerManager.h"
#include "gameplay/TouchMove.h"
#include "tests/gameplay/PitcherRig.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;
using GameplayTests::PitcherRig;

// Moves a simulated finger over the rig's screen and compares the pitcher's position before and
// after. World points are turned into pixels with PixelOf, so the distances in the tests are world
// units on the drink. Input is read once a frame, which is why each press, move or release is
// followed by rig.Frames. The later tests work on the move controller directly: they start glides,
// switch modes and check which mode object is in use. The mode type has to be set in the data
// before the drawing starts, or the rig's finger mode is used.
class Moves : public ::testing::Test {
protected:
    // An interface canvas over the screen, its scaler at the game's reference resolution, and a panel covering
    // the screen left of x pixels.
    void PanelLeftOf(float x) {
        auto canvasObject = Engine::GameObject::Create("Canvas");
        auto canvas = canvasObject->AddComponent<Engine::Canvas>();
        canvas->SetRenderMode(Engine::RenderMode::ScreenSpaceOverlay);
        auto scaler = canvasObject->AddComponent<Engine::UI::CanvasScaler>();
        // With a constant pixel size one canvas unit is one screen pixel, so x can be used as the
        // panel's width as it stands.
        scaler->SetUiScaleMode(Engine::UI::CanvasScaler::ScaleMode::ConstantPixelSize);
        auto panel = Engine::GameObject::Create("Panel");
        auto rect = panel->AddComponent<Engine::RectTransform>();
        rect->transform()->SetParent(canvasObject->transform(), false);
        // Both anchors and the pivot at the lower left corner make the size delta the panel's
        // whole size and let it grow to the right and upwards from the screen's corner.
        rect->SetAnchorMin(Vector2(0, 0));
        rect->SetAnchorMax(Vector2(0, 0));
        rect->SetPivot(Vector2(0, 0));
        rect->SetSizeDelta(Vector2(x, static_cast<float>(PitcherRig::kScreen)));
        rect->SetAnchoredPosition(Vector2::zero);
        panel->AddComponent<Engine::UI::Image>();
        Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystems::EventSystem>();
    }
    // A drag from one screen point to another in steps, one frame each, the finger then lifted.
    void Drag(Vector2 from, Vector2 to, int steps) {
        PitcherRig::Press(from);
        // The press needs a frame of its own, so that the drag is seen to start at this point and
        // not at the first step.
        rig.Frames(1);
        for (int i = 1; i <= steps; ++i) {
            // Counted from the start point, not added up, so the last step lands on the end point
            // without rounding drift. With 6 steps, i = 3 is half way.
            PitcherRig::MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            rig.Frames(1);
        }
        PitcherRig::Release();
        rig.Frames(1);
    }
    Vector3 Position() const { return rig.pitcher->transform()->position(); }
    // Whether the spout, at full tilt, is above the drink.
    bool FullTiltSpoutOverTheDrink() const {
        auto point = rig.pitcher->_cupRotationPoint;
        const auto resting = point->localRotation();
        // Tilts the spout for the length of the ray only. The old rotation is put back below, so
        // the check does not disturb the pitcher's own tilt in the next frame.
        point->SetLocalEulerAngles(Vector3(275.0f, 0.0f, 0.0f));
        // The mask takes a bit, not a layer number: layer 8 would be 256. Limited to the result
        // layer, the ray cannot hit other colliders on its 15 units down.
        const bool over = Engine::Physics::Raycast(rig.Spout(), Vector3::down, 15.0f, 1 << LayerManager::ResultLayer());
        point->SetLocalRotation(resting);
        return over;
    }

    PitcherRig rig;
};

TEST_F(Moves, AFingerDragMovesThePitcherByItsStepOverTheDrink) {
    rig.StartDrawing();
    const Vector3 start = Position();
    const Vector3 centre = rig.SurfaceCentre();
    Drag(rig.PixelOf(centre), rig.PixelOf(centre + Vector3(1.5f, 0.0f, 1.0f)), 6);
    // The pitcher takes over the finger's displacement, not its position, so it keeps its distance
    // from the finger and its height.
    EXPECT_NEAR(Position().x - start.x, 1.5f, 0.05f);
    EXPECT_NEAR(Position().z - start.z, 1.0f, 0.05f);
    EXPECT_NEAR(Position().y, start.y, 1e-5f);
}

TEST_F(Moves, ATouchThatStartsOverTheInterfaceDoesNotMoveThePitcher) {
    rig.StartDrawing();
    const Vector3 centre = rig.SurfaceCentre();
    PanelLeftOf(rig.PixelOf(centre + Vector3(-1.0f, 0.0f, 0.0f)).x);
    const Vector3 start = Position();
    // The whole drag, from 3 to 2 units left of the centre, stays on the panel, whose edge is 1
    // unit left.
    Drag(rig.PixelOf(centre + Vector3(-3.0f, 0.0f, 0.0f)), rig.PixelOf(centre + Vector3(-2.0f, 0.0f, 1.0f)), 5);
    EXPECT_NEAR((Position() - start).magnitude(), 0.0f, 1e-5f);
}

TEST_F(Moves, ADragThatStartedOnTheDrinkGoesOnOverTheInterface) {
    rig.StartDrawing();
    const Vector3 centre = rig.SurfaceCentre();
    PanelLeftOf(rig.PixelOf(centre + Vector3(-1.0f, 0.0f, 0.0f)).x);
    const Vector3 start = Position();
    Drag(rig.PixelOf(centre + Vector3(1.0f, 0.0f, 0.0f)), rig.PixelOf(centre + Vector3(-2.5f, 0.0f, 0.0f)), 10);
    // From 1 to -2.5 is -3.5, of which the last 1.5 units lie over the panel. Where the touch
    // began decides, not where it is now.
    EXPECT_NEAR(Position().x - start.x, -3.5f, 0.1f);
}

TEST_F(Moves, AStepThatTakesTheFullTiltSpoutOffTheDrinkIsUndone) {
    rig.StartDrawing();
    const Vector3 centre = rig.SurfaceCentre();
    // Towards a corner of the square input collider, past the round drink's edge.
    const Vector3 diagonal(0.7071f, 0.0f, 0.7071f);
    PitcherRig::Press(rig.PixelOf(centre));
    rig.Frames(1);
    Vector3 last = Position();
    bool stopped = false;
    float finger = 0.0f;
    for (int step = 1; step <= 16; ++step) {
        finger = 0.4f * static_cast<float>(step);
        const float reach = finger;
        PitcherRig::MoveTo(rig.PixelOf(centre + diagonal * reach));
        rig.Frames(1);
        // Checked after every step, because the spout must be over the drink at full tilt even
        // while the pitcher stands upright. Otherwise a later tilt would pour beside it.
        EXPECT_TRUE(FullTiltSpoutOverTheDrink()) << reach;
        // A frame in which the pitcher stays where it was although the finger moved on is an
        // undone step. At least one must occur, or the drag never reached the edge.
        stopped = stopped || (Position() - last).magnitude() < 1e-5f;
        last = Position();
    }
    EXPECT_TRUE(stopped);
    // The next step counts from the new finger point: back by one unit is one unit back at once.
    PitcherRig::MoveTo(rig.PixelOf(centre + diagonal * (finger - 1.0f)));
    rig.Frames(1);
    // An undone step still moves the finger's reference point. If it did not, the pitcher would
    // stand still until the finger had come all the way back to where it was blocked.
    EXPECT_NEAR((Position() - last).magnitude(), 1.0f, 0.05f);
    PitcherRig::Release();
    rig.Frames(1);
}

TEST_F(Moves, AfterAMaskChangeTheFingerPitcherGlidesUntilTheNextDrag) {
    rig.StartDrawing();
    const Vector3 target = rig.SurfaceCentre() + Vector3(2.0f, 5.0f, 1.0f);
    rig.pitcher->PitcherMoveController()->MoveSmoothlyToPosition(target);
    // Measures across the drink only. The target lies 5 units higher, and the glide need not reach
    // that height.
    auto across = [&] { return (Vector2(Position().x, Position().z) - Vector2(target.x, target.z)).magnitude(); };
    const float before = across();
    rig.Frames(1);
    // The glide covers more than 30 percent of the distance in its first frame.
    EXPECT_LT(across(), before * 0.7f);
    rig.Frames(30);
    EXPECT_LT(across(), 1e-3f);
    // A drag cancels the glide.
    rig.pitcher->PitcherMoveController()->MoveSmoothlyToPosition(rig.SurfaceCentre());
    Drag(rig.PixelOf(rig.SurfaceCentre()), rig.PixelOf(rig.SurfaceCentre() + Vector3(0.2f, 0.0f, 0.0f)), 1);
    const Vector3 afterDrag = Position();
    rig.Frames(10);
    // Had the glide survived the drag, ten frames would have pulled the pitcher on towards the
    // centre, so the position is compared exactly.
    EXPECT_EQ(Position(), afterDrag);
}

TEST_F(Moves, AFollowPitcherStopsOnTheSurfaceRadiusOnTheFingersSide) {
    // Set before the drawing starts, as the pitcher's mode is chosen from this data. The input
    // colliders are then refreshed for the same type.
    Data::Pitchers()->SetMovementParams(PitcherMoveType::FollowMove, "{\"x\":0,\"y\":0}");
    rig.root->GetComponent<CoffeeSurfaceInputManager>()->RefreshCollidersStates(PitcherMoveType::FollowMove);
    rig.StartDrawing();
    ASSERT_EQ(rig.pitcher->PitcherMoveController()->CurrentMovement(), PitcherMoveType::FollowMove);
    const Vector3 centre = rig.cup->SurfaceSpawnPoint()->position();
    // 8 and 6 units off make a distance of 10, well past the surface's radius, in the direction
    // (0.8, 0.6). The pitcher must end on the radius in that same direction, not at some other
    // point of the edge.
    const Vector3 far = rig.SurfaceCentre() + Vector3(8.0f, 0.0f, 6.0f);
    PitcherRig::Press(rig.PixelOf(far));
    rig.Frames(40);
    const Vector3 at = Position();
    const Vector2 away(at.x - centre.x, at.z - centre.z);
    EXPECT_NEAR(away.magnitude(), Data::CoffeeSurface()->SurfaceRadius(), 1e-3f);
    EXPECT_NEAR(away.normalized().x, 0.8f, 0.02f);
    EXPECT_NEAR(away.normalized().y, 0.6f, 0.02f);
}

// The follow mode's input point, reachable for the test.
class FollowProbe : public FollowMove {
public:
    using FollowMove::FollowMove;
    using FollowMove::GetInputPosition;
};

TEST_F(Moves, TheFollowOffsetIsInReferencePixelsScaledToTheScreensHeight) {
    auto canvasObject = Engine::GameObject::Create("Canvas");
    auto scaler = canvasObject->AddComponent<Engine::UI::CanvasScaler>();
    scaler->SetReferenceResolution(Vector2(1080.0f, 1920.0f));
    GameRoots::SetCanvasScaler(scaler);
    FollowProbe follow({}, {}, {}, Vector2(-50.0f, 150.0f), 5.0f);
    PitcherRig::MoveTo(Vector2(100.0f, 200.0f));
    rig.Frames(1);
    // Both axes are scaled by the height, and the reference width plays no part. On a screen 960
    // pixels high the factor would be 0.5 and the offset (-25, 75).
    const float factor = static_cast<float>(PitcherRig::kScreen) / 1920.0f;
    const Vector3 input = follow.GetInputPosition();
    EXPECT_FLOAT_EQ(input.x, 100.0f - 50.0f * factor);
    EXPECT_FLOAT_EQ(input.y, 200.0f + 150.0f * factor);
    // The scaler is held globally, so it is cleared here to keep it from reaching the tests that
    // run after this one.
    GameRoots::SetCanvasScaler({});
}

TEST_F(Moves, SwitchingToTheTypeInUseKeepsTheRunningMode) {
    rig.StartDrawing();
    auto moves = rig.pitcher->PitcherMoveController();
    IPitcherMove* running = moves->PitcherMove();
    moves->SwitchMovement(PitcherMoveType::FingerMove);
    // Compared by address: a new mode of the same type would have lost the state of a drag or
    // glide in progress. A settings update that leaves the type unchanged must keep the object
    // too.
    EXPECT_EQ(moves->PitcherMove(), running);
    Services::Ua()->OnSettingsUpdated.Raise(*Services::Ua());
    EXPECT_EQ(moves->PitcherMove(), running);
}

TEST_F(Moves, ATypeWithoutAPitcherModeIsAnErrorAfterTheOldModeIsDisposed) {
    rig.StartDrawing();
    auto moves = rig.pitcher->PitcherMoveController();
    moves->SwitchMovement(PitcherMoveType::TouchMove);
    auto* automatic = dynamic_cast<TouchMove*>(moves->PitcherMove());
    ASSERT_NE(automatic, nullptr);
    // Gestures is a real move type that has no pitcher mode, None is no choice and 7 lies outside
    // the enum. They must all fail in the same way.
    for (auto type : {PitcherMoveType::Gestures, PitcherMoveType::None, static_cast<PitcherMoveType>(7)}) {
        try {
            moves->SwitchMovement(type);
            ADD_FAILURE() << static_cast<int>(type);
        } catch (const Core::ArgumentOutOfRangeException& error) {
            EXPECT_EQ(error.ParamName(), "moveType");
        }
        // The failed switch leaves the old object and its type in place instead of an empty mode,
        // so later calls still find one. The second and third types therefore start from a mode
        // that is already disposed.
        EXPECT_EQ(moves->PitcherMove(), automatic);
        EXPECT_EQ(moves->CurrentMovement(), PitcherMoveType::TouchMove);
        // Disposed: it may tilt now, though a new automatic mode could not.
        EXPECT_TRUE(automatic->CanSlopePouring());
    }
}

}  // namespace
