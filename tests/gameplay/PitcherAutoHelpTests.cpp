// The auto help's pull towards the mask: its target from inside near the edge and from just outside, and no pull
// while off, before the stroke touches the mask or after the stream leaves the drink.
#include <gtest/gtest.h>

#include "gameplay/PitcherAutoHelp.h"
#include "tests/gameplay/CoffeeSurfaceTestRig.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;
using GameplayTests::SurfaceRig;

class AutoHelp : public ::testing::Test {
protected:
    AutoHelp() {
        rig.DrawOnTheRightHalf();
        settings.enabled = true;
        settings.area = 0.05f;
        settings.radius = 0.015f;
        settings.steps = 3;
        settings.force = 10;
        root = Engine::GameObject::Create("PitcherRoot")->transform();
    }
    void PlaceAt(Vector2 uv) {
        Vector3 at = rig.controller->CalcPositionFromSurfaceUV(uv);
        at.y += 4.0f;
        root->SetPosition(at);
    }
    // The contact frame that marks the stroke as having reached the mask.
    void TouchTheMask() { rig.Frame(Vector2(0.7f, 0.5f)); }

    SurfaceRig rig;
    PitchersData::AutoHelpInfo settings;
    Engine::Ref<Engine::Transform> root;
};

TEST_F(AutoHelp, InsideNearTheEdgeTheTargetLiesAwayFromIt) {
    // The empty point found is straight across the edge, so the pull is straight inwards by one step.
    const auto target = PitcherAutoHelp::FindTarget(settings, *rig.controller, Vector2(0.513f, 0.5f));
    ASSERT_TRUE(target.has_value());
    EXPECT_NEAR(target->x, 0.513f + settings.radius / 3.0f, 1e-5f);
    EXPECT_NEAR(target->y, 0.5f, 1e-6f);
}

TEST_F(AutoHelp, SoCloseToTheEdgeThatEveryStepStillSeesItThereIsNoPull) {
    // Closer to the edge, every step in still has the edge within the radius.
    EXPECT_FALSE(PitcherAutoHelp::FindTarget(settings, *rig.controller, Vector2(0.505f, 0.5f)).has_value());
}

TEST_F(AutoHelp, FarInsideThereIsNoPull) {
    EXPECT_FALSE(PitcherAutoHelp::FindTarget(settings, *rig.controller, Vector2(0.75f, 0.5f)).has_value());
}

TEST_F(AutoHelp, JustOutsideTheTargetIsALittlePastTheNearestMaskPoint) {
    const auto target = PitcherAutoHelp::FindTarget(settings, *rig.controller, Vector2(0.49f, 0.5f));
    ASSERT_TRUE(target.has_value());
    EXPECT_TRUE(rig.controller->CalcIsInCurrentMask(*target));
    EXPECT_NEAR(target->x, 0.5f + settings.radius, 0.004f);
    // A window of 0 turns the outside pull off.
    settings.area = 0.0f;
    EXPECT_FALSE(PitcherAutoHelp::FindTarget(settings, *rig.controller, Vector2(0.49f, 0.5f)).has_value());
}

TEST_F(AutoHelp, PullsOnlyWhileOnAndAfterTheStrokeReachedTheMask) {
    const Vector2 outside(0.49f, 0.5f);
    PlaceAt(outside);
    const Vector3 start = root->position();
    PitcherAutoHelp::Step(settings, *rig.controller, root);
    EXPECT_EQ(root->position(), start) << "before the stroke reached the mask";

    TouchTheMask();
    settings.enabled = false;
    PitcherAutoHelp::Step(settings, *rig.controller, root);
    EXPECT_EQ(root->position(), start) << "while off";

    settings.enabled = true;
    PitcherAutoHelp::Step(settings, *rig.controller, root);
    EXPECT_GT(root->position().x, start.x) << "towards the mask";
    EXPECT_EQ(root->position().y, start.y);

    // The stream left the drink: the next frame without contact forgets the stroke.
    rig.Frame();
    const Vector3 left = root->position();
    PitcherAutoHelp::Step(settings, *rig.controller, root);
    EXPECT_EQ(root->position(), left) << "after the stream left";
}

}  // namespace
