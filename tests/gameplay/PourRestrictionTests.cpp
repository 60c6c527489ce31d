// The pour help's restriction: by help type, where the pitcher is, the touch and whether the stroke reached the
// mask; and a stroke begun outside the mask with the start restricted, played through the real pitcher.
#include <gtest/gtest.h>

#include "core/errors/Exception.h"
#include "gameplay/PourRestriction.h"
#include "tests/gameplay/PitcherRig.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;
using GameplayTests::SurfaceRig;

// Tests the restriction rule directly on a surface rig, then through a pitcher driven by finger
// input. The fixture's mask covers the right half of the surface, so u = 0.75 is inside and u =
// 0.25 outside. Frames with or without a contact set whether the stroke has reached the mask, and
// the rule is then asked about a separately chosen pitcher position. The last test uses PitcherRig
// and its loaded picture instead of the fixture.
class Restriction : public ::testing::Test {
protected:
    Restriction() { rig.DrawOnTheRightHalf(); }
    Vector3 Above(Vector2 uv) const {
        return rig.controller->CalcPositionFromSurfaceUV(uv) + Vector3(0.0f, 4.0f, 0.0f);
    }

    SurfaceRig rig;
};

TEST_F(Restriction, ByHelpPlaceTouchAndStroke) {
    struct Case {
        const char* name;
        PourHelpType help;
        bool inside;
        bool held;
        bool strokeReachedMask;
        bool restricted;
    };
    // RestrictPourOutOfMask looks only at the place, so neither the touch nor an earlier mask hit
    // lifts it. RestrictStartOutOfMask applies only when the pitcher is outside, the finger is
    // held and the stroke has not yet reached the mask; changing any one of these frees the pour.
    const Case cases[] = {
        {"none: never", PourHelpType::None, false, true, false, false},
        {"show only: never", PourHelpType::ShowOutOfMask, false, true, false, false},
        {"pour: outside", PourHelpType::RestrictPourOutOfMask, false, true, true, true},
        {"pour: outside, not held", PourHelpType::RestrictPourOutOfMask, false, false, false, true},
        {"pour: inside", PourHelpType::RestrictPourOutOfMask, true, true, false, false},
        {"start: outside, held, before the mask", PourHelpType::RestrictStartOutOfMask, false, true, false, true},
        {"start: outside, held, after the mask", PourHelpType::RestrictStartOutOfMask, false, true, true, false},
        {"start: outside, not held", PourHelpType::RestrictStartOutOfMask, false, false, false, false},
        {"start: inside, held", PourHelpType::RestrictStartOutOfMask, true, true, false, false},
    };
    for (const Case& c : cases) {
        // A contact on the mask this frame marks the stroke; a frame without contact forgets it.
        rig.Frame(c.strokeReachedMask ? std::optional<Vector2>(Vector2(0.75f, 0.5f)) : std::nullopt);
        ASSERT_EQ(rig.controller->WasMaskHit(), c.strokeReachedMask) << c.name;
        // Independent of the contact above: in the row "start: outside, held, after the mask" the
        // contact is at u = 0.75 while the pitcher is over 0.25.
        const Vector3 pitcher = Above(c.inside ? Vector2(0.75f, 0.5f) : Vector2(0.25f, 0.5f));
        EXPECT_EQ(PourRestriction::IsRestricted(c.help, *rig.controller, pitcher, c.held), c.restricted) << c.name;
    }
}

TEST_F(Restriction, AnUnknownHelpIsNotSupported) {
    try {
        // The position is inside the mask, so the exception can come only from the unknown help
        // value.
        PourRestriction::IsRestricted(static_cast<PourHelpType>(9), *rig.controller, Above(Vector2(0.75f, 0.5f)), true);
        ADD_FAILURE() << "an unknown help was accepted";
    } catch (const Core::NotSupportedException& error) {
        EXPECT_EQ(error.Message(), "Unknown PourHelpType [9]");
    }
}

TEST(RestrictedStart, AStrokeBegunOutsideWaitsForTheMaskThenMayLeaveItUntilTheFingerLifts) {
    GameplayTests::PitcherRig rig;
    Data::Pitchers()->SetPitcherSlopeTime(0.2f);
    Data::Pitchers()->SetPourHelp(PourHelpType::RestrictStartOutOfMask);
    rig.StartDrawing();
    auto pitcher = rig.pitcher;
    const Vector2 insideUv(0.5f, 0.6f);
    const Vector2 outsideUv(0.15f, 0.5f);
    // The mask comes from the picture here, so the two chosen points are confirmed before anything
    // is built on them.
    ASSERT_TRUE(rig.controller->CalcIsInCurrentMask(insideUv));
    ASSERT_FALSE(rig.controller->CalcIsInCurrentMask(outsideUv));
    const Vector3 inside = rig.controller->CalcPositionFromSurfaceUV(insideUv);
    const Vector3 outside = rig.controller->CalcPositionFromSurfaceUV(outsideUv);
    Vector3 start = outside;
    // The pitcher keeps its own height and moves only sideways. Starting over the outside point
    // keeps it from crossing the mask on its way to the finger.
    start.y = pitcher->transform()->position().y;
    pitcher->transform()->SetPosition(start);

    GameplayTests::PitcherRig::Press(rig.PixelOf(outside));
    rig.Frames(20);
    EXPECT_TRUE(pitcher->IsPouringRestricted());
    // The tilt has not begun although the finger is held, and the pitcher stays at its rest angle.
    EXPECT_LE(pitcher->SlopeTimer(), 0.0f);
    EXPECT_NEAR(rig.TiltAngle(), 315.0f, 1e-3f);

    // Twenty equal steps with a frame after each, since an injected position takes effect in the
    // next frame. Step 10 is halfway, and step 20 lands on the target.
    for (int step = 1; step <= 20; ++step) {
        GameplayTests::PitcherRig::MoveTo(
            rig.PixelOf(outside + (inside - outside) * (static_cast<float>(step) / 20.0f)));
        rig.Frames(1);
    }
    rig.Frames(30);
    EXPECT_TRUE(pitcher->IsPouring());
    EXPECT_TRUE(rig.controller->WasMaskHit());

    for (int step = 1; step <= 20; ++step) {
        GameplayTests::PitcherRig::MoveTo(
            rig.PixelOf(inside + (outside - inside) * (static_cast<float>(step) / 20.0f)));
        rig.Frames(1);
    }
    // The pitcher itself, not just the finger, has left the mask, so the pour goes on only because
    // this stroke reached it earlier.
    EXPECT_FALSE(rig.controller->CalcIsInCurrentMask(pitcher->transform()->position()));
    EXPECT_FALSE(pitcher->IsPouringRestricted());
    EXPECT_TRUE(pitcher->IsPouring());

    GameplayTests::PitcherRig::Release();
    rig.Frames(1);
    EXPECT_FALSE(pitcher->IsPouringRestricted());
    EXPECT_FALSE(pitcher->IsPouring());
}

}  // namespace
