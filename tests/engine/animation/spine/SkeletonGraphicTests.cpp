// A skeleton on a canvas driven by the frame loop: its starting animation, its clocks, and copies of it.
#include <gtest/gtest.h>

#include "engine/animation/spine/SkeletonGraphic.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/resources/Instantiate.h"

using namespace Engine;
using namespace Engine::Spine;

namespace {

// Puts a skeleton component with a 1 s animation on a new game object, then lets the frame loop
// drive it. The tests read the entry on track 0 after each step to see which clock moved it:
// scaled time, unscaled time, or none while disabled. Every test opens its own world before it
// creates objects.
Ref<SkeletonGraphic> MakeBox(const char* starting = "") {
    auto data = Object::Create<SkeletonData>();
    data->AddAnimation("box_open", 1.0f);
    auto box = GameObject::Create("GiftBox")->AddComponent<SkeletonGraphic>();
    // Set after AddComponent, which is early enough: the starting animation is picked up in the
    // first frame.
    box->skeletonDataAsset = data;
    box->startingAnimation = starting;
    return box;
}

TEST(SkeletonGraphic, PlaysItsStartingAnimationFromItsFirstFrameOnScaledTime) {
    TestWorld world;
    auto box = MakeBox("box_open");
    FrameLoop::Step(0.25f);
    auto entry = box->animationState().GetCurrent(0);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->animationName(), "box_open");
    EXPECT_FALSE(entry->loop());
    EXPECT_FLOAT_EQ(entry->trackTime(), 0.25f);
    Time::SetTimeScale(0.5f);
    box->timeScale = 2.0f;
    // 0.25 s at game scale 0.5 and own scale 2.0 adds 0.25 s, giving 0.5 s in all.
    FrameLoop::Step(0.25f);
    EXPECT_FLOAT_EQ(entry->trackTime(), 0.5f);
}

TEST(SkeletonGraphic, OnUnscaledTimeItKeepsPlayingWhileGameTimeStands) {
    TestWorld world;
    auto box = MakeBox();
    box->unscaledTime = true;
    auto entry = box->animationState().SetAnimation(0, "box_open", false);
    int ends = 0;
    entry->Complete().Subscribe([&] { ++ends; });
    Time::SetTimeScale(0.0f);
    // Four quarter steps land exactly on the 1.0 s end, and reaching it counts as completing.
    FrameLoop::StepFrames(4, 0.25f);
    EXPECT_EQ(ends, 1);
    Time::SetTimeScale(1.0f);
}

TEST(SkeletonGraphic, ADisabledSkeletonHoldsAndACopyPlaysNothingYet) {
    TestWorld world;
    auto box = MakeBox();
    auto entry = box->animationState().SetAnimation(0, "box_open", false);
    box->SetEnabled(false);
    FrameLoop::Step(0.25f);
    EXPECT_EQ(entry->trackTime(), 0.0f);
    // The copy shares the data asset but has an animation state of its own, so the original's
    // running entry does not come along.
    auto copy = Instantiate(box->gameObject())->GetComponent<SkeletonGraphic>();
    EXPECT_EQ(copy->animationState().GetCurrent(0), nullptr);
    EXPECT_EQ(copy->skeletonDataAsset, box->skeletonDataAsset);
}

}  // namespace
