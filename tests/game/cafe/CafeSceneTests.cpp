// The shipped café scene: its anchors published once it is set up, the cached cup anchors gone with the café, and
// the player's cup and tray sent out of view and brought back, the cup hopping home onto the returning tray.
#include <gtest/gtest.h>

#include "engine/loop/FrameLoop.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/TweenManager.h"
#include "game/cafe/CafeRoots.h"
#include "game/cafe/CafeService.h"
#include "gameplay/CoffeeBackgroundController.h"
#include "gameplay/LayerManager.h"
#include "tests/gameplay/CupRig.h"

namespace {

using Engine::Vector3;

// The tests switch the player's cup and tray through the café and let the rig run frames. They
// then compare transforms with the anchors published in CafeRoots, so no scene coordinates are
// written down here.
class CafeScene : public ::testing::Test {
protected:
    Engine::Ref<Cafe> TheCafe() const { return Services::Cafe()->ActiveCafe(); }
    Engine::Ref<Engine::Transform> TrayTransform() const { return TheCafe()->CurrentTray()->transform(); }
    // Turns seconds into whole frames at 60 a second. The added half rounds to the nearest frame,
    // so a product such as 17.9999 for 0.3 seconds still gives 18 and not 17.
    void Seconds(float seconds) { rig.Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    static float Distance(Vector3 a, Vector3 b) { return Vector3::Distance(a, b); }

    GameplayTests::CupRig rig;
};

TEST_F(CafeScene, EveryAnchorIsPublishedAndTheQueuePathRunsFromTheDoorToTheCounter) {
    for (const auto& anchor :
         {CafeRoots::BumpSourceRoot(), CafeRoots::PreviewCupRoot(), CafeRoots::CharacterAppearRoot(),
          CafeRoots::CharacterExitRoot(), CafeRoots::TakeCupRoot(), CafeRoots::TakeTrayRoot(), CafeRoots::TrayRoot(),
          CafeRoots::TrayHiddenRoot(), CafeRoots::StartCameraLookRoot(), CafeRoots::ObservationCameraLookRoot()}) {
        // Stops at a missing anchor, since the next line reads through it.
        ASSERT_TRUE(anchor);
        EXPECT_TRUE(anchor->IsChildOf(TheCafe()->transform())) << anchor->name();
    }
    // Equal sizes are required before the loop, which indexes both lists with one counter.
    ASSERT_EQ(CafeRoots::CharacterMovePoints().size(), CafeRoots::CharacterMoveRoots().size());
    for (std::size_t i = 0; i < CafeRoots::CharacterMoveRoots().size(); ++i) {
        // The points are positions kept apart from their roots, so this fails if they were
        // recorded before the roots reached their final place.
        EXPECT_EQ(CafeRoots::CharacterMovePoints()[i], CafeRoots::CharacterMoveRoots()[i]->position());
    }
    auto queue = TheCafe()->CharactersQueue();
    ASSERT_TRUE(queue);
    EXPECT_GT(queue->PathLength(), 150.0f);
    EXPECT_LT(Distance(queue->AppearCharacterPosition(), CafeRoots::CharacterAppearRoot()->position()), 0.01f);
    // The front of the line stands across the counter from the tray, which a customer turned to the world angles
    // (0, 90, 0) faces; so does the start view, looking back at the customer.
    const Vector3 front = queue->GetPointPathByPercent(1.0f);
    // Turning forward (0, 0, 1) by 90 degrees about y gives (1, 0, 0), so the customer looks along
    // positive x.
    const Vector3 facing = Engine::Quaternion::Euler(0.0f, 90.0f, 0.0f) * Vector3::forward;
    // The dot product with a unit vector is the distance along it: the tray has to lie more than
    // 20 units ahead of the customer, whatever its sideways offset.
    EXPECT_GT(Vector3::Dot(CafeRoots::TrayRoot()->position() - front, facing), 20.0f);
    // Two unit vectors that point exactly against each other give -1; below -0.9 leaves the camera
    // about 25 degrees of freedom.
    EXPECT_LT(Vector3::Dot(CafeRoots::StartCameraLookRoot()->forward(), facing), -0.9f);
    ASSERT_TRUE(TheCafe()->DoorController());
    EXPECT_TRUE(TheCafe()->DoorController()->leftDoorRoot);
}

TEST_F(CafeScene, TheDoorOpensForACustomerAppearingInTheDoorwayAndClosesOnceItIsOutInTheStreet) {
    auto door = TheCafe()->DoorController();
    // Taken by value before the customer exists and before a frame runs here, so it is the resting
    // pose that the door must return to.
    const auto closed = door->leftDoorRoot->rotation();
    auto customer = Engine::GameObject::Create("Customer");
    // A bare box on the character layer plays the customer. With no character script on it, the
    // door has just the layer, the collider and the position to react to.
    customer->SetLayer(LayerManager::CharacterLayer());
    customer->AddComponent<Engine::BoxCollider>()->SetSize(Vector3(30.0f, 140.0f, 30.0f));
    // The box is 140 high and centred on its object, so lifting it by 70 stands its underside on
    // the path instead of sinking half of it into the floor.
    customer->transform()->SetPosition(TheCafe()->CharactersQueue()->AppearCharacterPosition() +
                                       Vector3(0.0f, 70.0f, 0.0f));
    // 18 frames have to be enough for the door to notice the customer and swing fully open, to
    // within half a degree.
    Seconds(0.3f);
    EXPECT_LT(Engine::Quaternion::Angle(door->leftDoorRoot->rotation(), door->leftDoorToPositionRoot->rotation()),
              0.5f);
    customer->transform()->SetPosition(CafeRoots::CharacterExitRoot()->position() + Vector3(0.0f, 70.0f, 0.0f));
    Seconds(0.3f);
    EXPECT_LT(Engine::Quaternion::Angle(door->leftDoorRoot->rotation(), closed), 0.5f);
}

TEST_F(CafeScene, TheCachedCupAnchorsGoWithTheCafe) {
    auto cached = CafeRoots::CachedCupRoot();
    ASSERT_TRUE(cached);
    // The parent is fetched while the café is alive, because the anchor can no longer be asked
    // once it is destroyed.
    auto parent = cached->parent();
    // Put elsewhere, they would outlive the café if it did not take them along.
    parent->SetParent({}, true);
    Engine::Object::Destroy(TheCafe()->gameObject());
    // Destruction takes effect with the frame, so the references are tested after one has run; a
    // reference to a destroyed object then reads as false.
    rig.Frames(1);
    EXPECT_FALSE(parent);
    EXPECT_FALSE(CafeRoots::CachedCupRoot());
}

TEST_F(CafeScene, HidingPutsTheTrayOutOfViewAndTheCupHidden) {
    TheCafe()->SetVisibleCupAndTray(false);
    EXPECT_TRUE(rig.cup->IsHidden());
    // No frame has run since the call, so hiding must move the tray at once rather than animate
    // it.
    EXPECT_EQ(TrayTransform()->position(), CafeRoots::TrayHiddenRoot()->position());
    // The hidden cup hangs on the tray, so it travels back together with it.
    EXPECT_TRUE(rig.cup->transform()->IsChildOf(TrayTransform()));
}

TEST_F(CafeScene, ShowingBringsTheTrayBackAndTheCupHopsHomeThenIdles) {
    TheCafe()->SetVisibleCupAndTray(false);
    TheCafe()->SetVisibleCupAndTray(true);
    // This handle is kept for its duration; the café is asked again after the end, to show that it
    // no longer has an active sequence either.
    const auto sequence = TheCafe()->CupAndStandSequence();
    EXPECT_TRUE(sequence.IsActive());
    EXPECT_EQ(sequence.Id(), "cup_tray_animation");
    // The tray is back first; the cup is shown once its hops land.
    Seconds(0.75f);
    EXPECT_LT(Distance(TrayTransform()->position(), CafeRoots::TrayRoot()->position()), 0.01f);
    EXPECT_TRUE(rig.cup->IsHidden());
    // Runs the rest of the sequence plus 0.05 seconds, so that rounding to whole frames cannot
    // leave it just short of its end.
    Seconds(sequence.Duration() - 0.75f + 0.05f);
    EXPECT_FALSE(rig.cup->IsHidden());
    // The cup goes on hopping in place after landing, so jumping here is the idle state and not an
    // unfinished return.
    EXPECT_TRUE(rig.cup->IsJumping());
    EXPECT_FALSE(TheCafe()->CupAndStandSequence().IsActive());
    EXPECT_LT(Distance(TrayTransform()->position(), CafeRoots::TrayRoot()->position()), 0.01f);
    EXPECT_LT(Distance(rig.cup->transform()->position(), CafeRoots::CachedCupRoot()->position()), 0.01f);
}

TEST_F(CafeScene, ShowingTwiceEndsTheFirstReturnAtItsEndStateAndStartsAgain) {
    TheCafe()->SetVisibleCupAndTray(false);
    TheCafe()->SetVisibleCupAndTray(true);
    const auto first = TheCafe()->CupAndStandSequence();
    // Well inside the first return: 12 frames, where the test above still finds the cup hidden
    // after 0.75 seconds.
    Seconds(0.2f);
    TheCafe()->SetVisibleCupAndTray(true);
    // The second call completes the first sequence rather than dropping it halfway. The checks up
    // to the tray's position run without a frame in between, so they see that end state.
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(rig.cup->IsHidden());  // the first one landed
    EXPECT_LT(Distance(TrayTransform()->position(), CafeRoots::TrayRoot()->position()), 0.01f);
    const auto second = TheCafe()->CupAndStandSequence();
    EXPECT_TRUE(second.IsActive());
    // The handles have to differ: were the first sequence merely restarted, the old handle would
    // be running again.
    EXPECT_FALSE(second == first);
    Seconds(second.Duration() + 0.05f);
    EXPECT_FALSE(second.IsActive());
    EXPECT_LT(Distance(rig.cup->transform()->position(), CafeRoots::CachedCupRoot()->position()), 0.01f);
}

TEST_F(CafeScene, FastShowFinishesARunningReturnAndOtherwiseDoesNothing) {
    // Nothing is running yet, so the call must neither start a return nor fail.
    TheCafe()->FastShowJumpingCup();
    EXPECT_FALSE(TheCafe()->CupAndStandSequence().IsActive());
    TheCafe()->SetVisibleCupAndTray(false);
    TheCafe()->SetVisibleCupAndTray(true);
    // Two frames put the return under way but nowhere near its end, so the landed state below can
    // come from nothing but the fast show.
    rig.Frames(2);
    TheCafe()->FastShowJumpingCup();
    EXPECT_FALSE(TheCafe()->CupAndStandSequence().IsActive());
    EXPECT_FALSE(rig.cup->IsHidden());
    EXPECT_LT(Distance(TrayTransform()->position(), CafeRoots::TrayRoot()->position()), 0.01f);
}

TEST_F(CafeScene, TheBackgroundSwitchReachesTheTraysStand) {
    auto stand = TheCafe()->CurrentTray()->CoffeeBackground();
    ASSERT_TRUE(stand);
    TheCafe()->SetVisibleBackground(true, true);
    rig.Frames(1);
    // The two scales checked here belong to the two switch positions: this one with the background
    // shown, the recorded starting scale with it hidden.
    EXPECT_EQ(stand->standCoffee->transform()->localScale(), stand->standCoffeeScaleBack);
    TheCafe()->SetVisibleBackground(false, true);
    rig.Frames(1);
    EXPECT_EQ(stand->standCoffee->transform()->localScale(), stand->StandCoffeeScaleBackStart());
}

}  // namespace
