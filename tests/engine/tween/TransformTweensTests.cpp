// Transform shortcuts on real engine objects, their dead-target rules, and the tweens driven by the frame loop.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/tween/TransformTweens.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace {

using namespace Engine;
using TweenTest::TweenFixture;

// Each axis gets its own check, so one failing run shows every component that is off. The default
// tolerance only covers float rounding; the look-ahead test passes 0.05 because it reads a
// direction from a curve.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A quaternion and its negative describe the same rotation, so the sign of the dot product is
// dropped before comparing. For unit quaternions 0.9999 lets the two differ by about 1.6 degrees.
void ExpectSameRotation(Quaternion actual, Quaternion expected) {
    EXPECT_GT(std::fabs(Quaternion::Dot(actual, expected)), 0.9999f)
        << actual.x << " " << actual.y << " " << actual.z << " " << actual.w;
}

// Members are built in the order they are declared, so the world exists before the object is
// created and goes away after both references. The transform is read from the object and has to
// stay below it.
class TransformTweensBehaviour : public TweenFixture {
protected:
    TestWorld world;
    Ref<GameObject> object = GameObject::Create("Tweened");
    Ref<Transform> transform = object->transform();
};

TEST_F(TransformTweensBehaviour, AxisMovesLeaveTheOtherAxesToOtherTweens) {
    transform->SetLocalPosition({1, 2, 3});
    TransformTweens::LocalMoveX(transform, 5.0f, 1.0f).SetEase(Ease::Linear);
    TransformTweens::LocalMoveZ(transform, -1.0f, 1.0f).SetEase(Ease::Linear);
    // Half way, x has gone from 1 towards 5 and stands at 3, and z from 3 towards -1 and stands at
    // 1. If either tween wrote back a whole position read at its start, it would undo the other's
    // axis.
    Step(0.5f);
    ExpectNear(transform->localPosition(), {3, 2, 1});
}

TEST_F(TransformTweensBehaviour, WorldMovesUnderAParent) {
    auto parent = GameObject::Create("Parent")->transform();
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalScale({2, 2, 2});
    transform->SetParent(parent, false);
    // The target is in world space. Under a parent at x 10 with scale 2, world (12, 4, 0) is local
    // (1, 2, 0), so a tween that wrote local values would miss it.
    TransformTweens::Move(transform, {12, 4, 0}, 1.0f).SetEase(Ease::Linear);
    // The delay equals the length of the first move, so the two follow each other and do not both
    // write y. World y 8 then reads as local y 4 through the parent's scale.
    TransformTweens::MoveY(transform, 8.0f, 1.0f).SetDelay(1.0f).SetEase(Ease::Linear);
    Step(1.0f);
    ExpectNear(transform->position(), {12, 4, 0});
    Step(1.0f);
    EXPECT_NEAR(transform->position().y, 8.0f, 1e-4f);
    ExpectNear(transform->localPosition(), {1, 4, 0});
}

TEST_F(TransformTweensBehaviour, LocalJumpHopsOnTheWayToItsEnd) {
    struct Case {
        float power;
        int jumps;
        float time;
        Vector3 expected;
    };
    // Each expected point is the straight line to (2, 2, 0) at that time plus the height of the
    // hop. With two jumps in one second a hop lasts half a second, so its top is at 0.25: 0.5 from
    // the line plus the power of 2.
    const Case cases[] = {
        {2.5f, 1, 0.5f, {1, 2.5f + 1, 0}},  // top of the only hop, half way along
        {2.5f, 1, 1.0f, {2, 2, 0}},          {2.0f, 2, 0.25f, {0.5f, 2.0f + 0.5f, 0}},  // top of the first hop
        {2.0f, 2, 0.5f, {1, 1, 0}},           // between the hops: on the straight line
        {-2.5f, 1, 0.5f, {1, -2.5f + 1, 0}},  // negative power arcs downwards
    };
    for (const Case& c : cases) {
        // Most cases stop part way through their jump. The unfinished tween has to go before the
        // position is set back, or it would keep writing to the transform during the next case.
        TweenManager::Reset();
        transform->SetLocalPosition(Vector3::zero);
        TransformTweens::LocalJump(transform, {2, 2, 0}, c.power, c.jumps, 1.0f).SetEase(Ease::Linear);
        Step(c.time);
        ExpectNear(transform->localPosition(), c.expected);
    }
}

TEST_F(TransformTweensBehaviour, ScaleUniformlyOrPerAxisAndRetarget) {
    auto uniform = TransformTweens::Scale(transform, 3.0f, 1.0f).SetEase(Ease::Linear);
    Step(0.5f);
    ExpectNear(transform->localScale(), {2, 2, 2});
    // The last argument makes the present scale of 2 the new start. From 2 to 0 in half a second
    // gives 1 after a quarter; starting again from the first scale of 1 would give 0.5.
    uniform.ChangeEndValue({0, 0, 0}, 0.5f, true);
    Step(0.25f);
    ExpectNear(transform->localScale(), {1, 1, 1});
    // Runs the retargeted tween to its end at zero, so it no longer writes the scale when the
    // per-axis tween takes over.
    Step(0.25f);
    TransformTweens::Scale(transform, Vector3(1, 2, 3), 1.0f);
    Step(1.0f);
    ExpectNear(transform->localScale(), {1, 2, 3});
}

TEST_F(TransformTweensBehaviour, LocalRotationModes) {
    // Fast: the shortest way.
    TransformTweens::LocalRotate(transform, {0, 90, 0}, 1.0f).SetEase(Ease::Linear);
    Step(0.5f);
    ExpectSameRotation(transform->localRotation(), Quaternion::Euler(0, 45, 0));
    // The turn is only half done here. Left running, it would write over the rotation set for the
    // next mode.
    TweenManager::Reset();

    // FastBeyond360, relative: a whole turn about x passes through 180.
    transform->SetLocalRotation(Quaternion::identity);
    // Start and end are the same orientation, so a shortest-way turn would not move at all. The
    // 360 has to be carried as an angle, and half of it is the 180 checked below.
    TransformTweens::LocalRotate(transform, {360, 0, 0}, 1.0f, RotateMode::FastBeyond360)
        .SetRelative()
        .SetEase(Ease::Linear);
    Step(0.5f);
    ExpectSameRotation(transform->localRotation(), Quaternion::Euler(180, 0, 0));
    Step(0.5f);
    ExpectSameRotation(transform->localRotation(), Quaternion::identity);
    TweenManager::Reset();

    // LocalAxisAdd: turns about the object's own axes on top of where it stands.
    transform->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    TransformTweens::LocalRotate(transform, {0, 0, 360}, 1.0f, RotateMode::LocalAxisAdd).SetEase(Ease::Linear);
    Step(0.25f);
    // A quarter of the 360 is 90 degrees about z. It stands on the right of the product because
    // the turn is about the object's own axis; on the left it would be about the parent's z.
    ExpectSameRotation(transform->localRotation(), Quaternion::Euler(0, 90, 0) * Quaternion::Euler(0, 0, 90));
}

TEST_F(TransformTweensBehaviour, LookAtAboutTheVerticalOnlyKeepsTheTilt) {
    transform->SetRotation(Quaternion::Euler(20, 0, 0));
    // Seen from the origin the target lies along x and 10 up. With only the vertical axis free the
    // height is ignored, which leaves a turn of 90 about y on top of the 20 degree tilt.
    TransformTweens::LookAt(transform, {5, 10, 0}, 1.0f, AxisConstraint::Y);
    Step(1.0f);
    ExpectSameRotation(transform->rotation(), Quaternion::Euler(20, 90, 0));

    // With no constraint the whole rotation is replaced, so the tilt goes too and forward ends
    // exactly on the direction to the target.
    TransformTweens::LookAt(transform, {0, 0, -5}, 1.0f);
    Step(1.0f);
    ExpectNear(transform->forward(), Vector3::back);
}

TEST_F(TransformTweensBehaviour, LocalPathWithLookAheadTurnsTheLocalRotation) {
    auto parent = GameObject::Create("Parent")->transform();
    // The parent is turned so that local and world facing differ. A look-ahead that wrote the
    // world rotation would fail the last check of this test.
    parent->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    transform->SetParent(parent, false);
    std::vector<int> arrivals;
    TransformTweens::LocalPath(transform, {Vector3(0, 0, 2), Vector3(2, 0, 2)}, 2.0f, PathType::CatmullRom)
        .SetLookAt(0.01f)
        .SetEase(Ease::Linear)
        .OnWaypointChange([&](int index) { arrivals.push_back(index); });
    // The object's start is waypoint 0, and the two stretches of the path mirror each other. Half
    // the length, and so half the time, falls on waypoint 1.
    Step(1.0f);
    EXPECT_EQ(arrivals, (std::vector<int>{0, 1}));
    Step(1.0f);
    ExpectNear(transform->localPosition(), {2, 0, 2});
    EXPECT_EQ(arrivals, (std::vector<int>{0, 1, 2}));
    // Facing along the curve's last stretch, in the parent's space.
    ExpectNear(transform->localRotation() * Vector3::forward, Vector3::right, 0.05f);
}

TEST_F(TransformTweensBehaviour, WorldPathMovesTheWorldPosition) {
    auto parent = GameObject::Create("Parent")->transform();
    parent->SetLocalPosition({0, 0, 10});
    transform->SetParent(parent, false);
    TransformTweens::Path(transform, {Vector3(4, 0, 10)}, 1.0f).SetEase(Ease::Linear);
    // The object starts at world (0, 0, 10), inherited from its parent. If the path were written
    // to the local position, the parent's offset would count twice and z would come out as 20.
    Step(0.5f);
    ExpectNear(transform->position(), {2, 0, 10});
}

TEST_F(TransformTweensBehaviour, ADestroyedObjectIsNeverTouchedAndItsTweensDie) {
    int writesAfterDeath = 0;
    auto move = TransformTweens::LocalMoveX(transform, 5.0f, 1.0f).OnComplete(Record("complete"));
    // This tween writes to a counter and not to the object, so the link is all that ties it to the
    // object's life.
    auto linked = Tween::To<float>([] { return 0.0f; }, [&](float) { ++writesAfterDeath; }, 1.0f, 1.0f)
                      .SetLink(object)
                      .OnKill(Record("killed"));
    Sequence sequence = Sequence::Create()
                            .Append(TransformTweens::LocalMoveY(transform, 5.0f, 1.0f))
                            .AppendCallback(Record("sequence callback"));
    Step(0.25f);
    // The first quarter second ran while the object was alive and its writes were proper. Clearing
    // the count leaves only those made after the object is destroyed.
    writesAfterDeath = 0;
    Object::DestroyImmediate(object);
    Step(0.25f);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(linked.IsActive());
    EXPECT_EQ(writesAfterDeath, 0);
    // A sequence that is not tied to the object plays on; its tween of the dead transform does nothing.
    EXPECT_TRUE(sequence.IsActive());
    // Brings the sequence to 1.5 seconds, past the one-second move and on to its callback. Neither
    // "complete" nor "killed" is in the list: tweens that end because their object died run
    // neither callback.
    Step(1.0f);
    EXPECT_EQ(events, std::vector<std::string>{"sequence callback"});
}

TEST_F(TransformTweensBehaviour, KillByTargetReachesTheTransformsTweens) {
    TransformTweens::LocalMoveX(transform, 5.0f, 1.0f).OnComplete(Record("x"));
    TransformTweens::Scale(transform, 2.0f, 1.0f).OnComplete(Record("scale"));
    auto other = GameObject::Create("Other")->transform();
    TransformTweens::LocalMoveX(other, 5.0f, 1.0f).OnComplete(Record("other"));
    // Passing true completes each tween before it is killed, which is why both callbacks are
    // recorded and x stands at 5 with no step taken.
    EXPECT_EQ(TweenManager::KillByTarget(transform, true), 2);
    EXPECT_EQ(events, (std::vector<std::string>{"x", "scale"}));
    ExpectNear(transform->localPosition(), {5, 0, 0});
    EXPECT_TRUE(TweenManager::IsTweeningByTarget(other));
}

TEST_F(TransformTweensBehaviour, TheFrameLoopDrivesTweensOnScaledOrRealTime) {
    TweenManager::AttachToFrameLoop();
    float scaled = 0.0f, unscaled = 0.0f;
    Linear(scaled, 1.0f, 1.0f);
    Linear(unscaled, 1.0f, 1.0f).SetIgnoreTimeScale();
    FrameLoop::Step(0.25f);
    EXPECT_FLOAT_EQ(scaled, 0.25f);
    EXPECT_FLOAT_EQ(unscaled, 0.25f);
    Time::SetTimeScale(0.0f);
    // With a time scale of zero the frame is worth nothing to the scaled tween, while the other
    // still gets the full quarter second.
    FrameLoop::Step(0.25f);
    EXPECT_FLOAT_EQ(scaled, 0.25f);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
    TweenManager::AttachToFrameLoop();  // attaching again does not double the steps
    // A second subscription would update the tween twice in this frame and take it from 0.5 to 1
    // instead of 0.75.
    FrameLoop::Step(0.25f);
    EXPECT_FLOAT_EQ(unscaled, 0.75f);
    TweenManager::DetachFromFrameLoop();
    // The tween is still a quarter short of its end, so an unchanged value means that no update
    // reached it, not that it had finished.
    FrameLoop::Step(0.25f);
    EXPECT_FLOAT_EQ(unscaled, 0.75f);
}

}  // namespace
