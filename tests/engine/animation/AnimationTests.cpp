// The legacy player: a clip played by name and sampled into the object, speeds per state, wrap modes, events,
// and the play / rewind / sample / stop sequence that shows a clip's first frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/errors/Exception.h"
#include "engine/animation/Animation.h"
#include "engine/loop/Debug.h"
#include "engine/loop/FrameLoop.h"
#include "engine/objects/World.h"
#include "tests/engine/animation/AnimationTestSupport.h"

using namespace Engine;
using EngineTests::EventRecorder;
using EngineTests::RiseClip;

namespace {

// Drives the Animation component through the frame loop and checks the object it moves, the state
// times and the events received. MakeRig puts an EventRecorder and the player on one object; a
// test adds clips under names, calls Play, steps frames and reads the result through Height or the
// named state. Most checks rest on simple sums, since RiseClip moves y in a straight line and the
// steps are fractions of a second.
struct Rig {
    Ref<GameObject> jar;
    Ref<EventRecorder> recorder;
    Ref<Animation> animation;
};

Rig MakeRig() {
    Rig rig;
    rig.jar = GameObject::Create("Jar");
    rig.recorder = rig.jar->AddComponent<EventRecorder>();
    rig.animation = rig.jar->AddComponent<Animation>();
    return rig;
}

// Local y is what RiseClip animates, so this divided by the clip's height is the share of the clip
// shown.
float Height(const Rig& rig) { return rig.jar->transform()->localPosition().y; }

}  // namespace

TEST(Animation, PlaysAClipByNameAndSamplesItsTrackUntilItEnds) {
    TestWorld world;
    Rig rig = MakeRig();
    // The clip's own name is "rise", but the name given here is the one that Play and the lookups
    // use.
    rig.animation->AddClip(RiseClip("rise", 1.0f, 4.0f), "Press");
    ASSERT_TRUE(rig.animation->Play("Press"));
    EXPECT_TRUE(rig.animation->isPlaying());
    EXPECT_TRUE(rig.animation->IsPlaying("Press"));
    // Two steps make 0.5 of a one-second clip, and half of the height 4 is 2.
    FrameLoop::StepFrames(2, 0.25f);
    EXPECT_FLOAT_EQ(Height(rig), 2.0f);
    EXPECT_FLOAT_EQ((*rig.animation)["Press"].normalizedTime(), 0.5f);
    // The five steps add up to 1.25, past the end at 1, so the height must stop at 4 instead of
    // following the line further.
    FrameLoop::StepFrames(3, 0.25f);
    EXPECT_FLOAT_EQ(Height(rig), 4.0f);  // the last frame shows, then the clip ends and rewinds
    EXPECT_FALSE(rig.animation->isPlaying());
    EXPECT_EQ((*rig.animation)["Press"].time, 0.0f);
}

TEST(Animation, EachStateHasItsOwnSpeed) {
    TestWorld world;
    Rig rig = MakeRig();
    rig.animation->AddClip(RiseClip("rise", 1.0f, 4.0f), "Press");
    rig.animation->AddClip(RiseClip("other", 1.0f, 1.0f), "Other");
    // The states come by reference, so this slows both of them; the next line then changes Press
    // alone.
    for (AnimationState& state : rig.animation->states()) state.speed = 0.5f;
    (*rig.animation)["Press"].speed = 2.0f;
    rig.animation->Play("Press");
    // At double speed 0.25 s becomes 0.5 s of the clip, which gives 2 of the height 4.
    FrameLoop::Step(0.25f);
    EXPECT_FLOAT_EQ(Height(rig), 2.0f);
    EXPECT_FLOAT_EQ(rig.animation->GetState("Other")->speed, 0.5f);
}

TEST(Animation, PlayStopsTheOtherStateAndStopRewinds) {
    TestWorld world;
    Rig rig = MakeRig();
    rig.animation->AddClip(RiseClip("a", 1.0f, 1.0f), "A");
    rig.animation->AddClip(RiseClip("b", 1.0f, 1.0f), "B");
    rig.animation->Play("A");
    FrameLoop::Step(0.25f);
    // Starting B also ends A and puts A's time back to 0, just as Stop does for B below.
    rig.animation->Play("B");
    EXPECT_FALSE(rig.animation->IsPlaying("A"));
    EXPECT_EQ(rig.animation->GetState("A")->time, 0.0f);
    FrameLoop::Step(0.25f);
    rig.animation->Stop();
    EXPECT_FALSE(rig.animation->isPlaying());
    EXPECT_EQ(rig.animation->GetState("B")->time, 0.0f);
}

TEST(Animation, PlayRewindSampleStopShowsTheFirstFrame) {
    TestWorld world;
    Rig rig = MakeRig();
    auto clip = Object::Create<AnimationClip>();
    clip->SetName("Appear");
    // The line starts at 0.25, not at the unanimated scale of 1, so the first frame can be told
    // apart from an untouched object.
    clip->SetCurve("", AnimatedProperty::LocalScaleX, AnimationCurve::Linear(0.0f, 0.25f, 1.0f, 1.0f));
    rig.animation->SetClip(clip);
    rig.animation->Play();
    // By now the scale should be 0.25 + 0.75 * 0.25 = 0.4375, which shows that the sequence below
    // really goes back.
    FrameLoop::Step(0.25f);
    EXPECT_NE(rig.jar->transform()->localScale().x, 0.25f);

    // The order matters: Rewind sets the time to 0 before Sample writes the pose, and Sample does
    // so without waiting for a frame. Stop comes last and leaves the written pose in place.
    rig.animation->Play();
    rig.animation->Rewind();
    rig.animation->Sample();
    rig.animation->Stop();
    EXPECT_FLOAT_EQ(rig.jar->transform()->localScale().x, 0.25f);
    EXPECT_FALSE(rig.animation->isPlaying());
}

TEST(Animation, LoopingStatesWrapAndFireTheirEventsEveryCycle) {
    TestWorld world;
    Rig rig = MakeRig();
    auto clip = RiseClip("shake", 0.5f, 1.0f, WrapMode::Loop);
    clip->AddEvent({0.25f, "VibrationStart"});
    rig.animation->AddClip(clip, "Shake");
    rig.animation->Play("Shake");
    FrameLoop::StepFrames(5, 0.25f);  // 1.25 s: cycles at 0.25, 0.75 and 1.25
    EXPECT_EQ(rig.recorder->calls.size(), 3u);
    EXPECT_TRUE(rig.animation->isPlaying());
    // After 1.25 s the half-second clip is 0.25 into its third cycle, so it shows half of its
    // height.
    EXPECT_FLOAT_EQ(Height(rig), 0.5f);
}

TEST(Animation, ClampForeverHoldsTheLastFrameAndKeepsPlaying) {
    TestWorld world;
    Rig rig = MakeRig();
    rig.animation->AddClip(RiseClip("rise", 0.5f, 1.0f), "Rise");
    (*rig.animation)["Rise"].wrapMode = WrapMode::ClampForever;
    rig.animation->Play("Rise");
    // Four steps make 1 s, twice the clip's length. The mode set on the state holds the end, where
    // a clip playing once would have stopped.
    FrameLoop::StepFrames(4, 0.25f);
    EXPECT_TRUE(rig.animation->isPlaying());
    EXPECT_FLOAT_EQ(Height(rig), 1.0f);
}

TEST(Animation, AHandlerCanStopTheAnimationMidStep) {
    TestWorld world;
    Rig rig = MakeRig();
    auto clip = RiseClip("rise", 1.0f, 1.0f);
    // Both events fall within the single 0.25 s step below, so stopping in the first handler must
    // also keep the second from firing.
    clip->AddEvent({0.1f, "DecorationComplete"});
    clip->AddEvent({0.2f, "VibrationStart"});
    rig.animation->AddClip(clip, "Rise");
    rig.recorder->onComplete = [&] { rig.animation->Stop(); };
    rig.animation->Play("Rise");
    FrameLoop::Step(0.25f);
    EXPECT_EQ(rig.recorder->calls, (std::vector<std::string>{"DecorationComplete"}));
    EXPECT_FALSE(rig.animation->isPlaying());
}

TEST(Animation, UnknownNamesAreReported) {
    TestWorld world;
    Rig rig = MakeRig();
    // The capture has to exist before the failing Play for the warning to be found in it.
    LogCapture log;
    EXPECT_FALSE(rig.animation->Play("Nope"));
    EXPECT_TRUE(log.Has(LogType::Warning, "The animation \"Nope\" is not on \"Jar\"."));
    EXPECT_FALSE(rig.animation->Play());  // no default clip
    // GetState answers an unknown name with null, while the index operator below throws.
    EXPECT_EQ(rig.animation->GetState("Nope"), nullptr);
    try {
        (*rig.animation)["Nope"];
        ADD_FAILURE();
    } catch (const Core::KeyNotFoundException& error) {
        EXPECT_EQ(error.Message(), "No animation state is named \"Nope\".");
    }
    EXPECT_THROW(rig.animation->AddClip({}, "x"), Core::ArgumentNullException);
}

TEST(Animation, ClipsAreAddedReplacedAndRemovedByName) {
    TestWorld world;
    Rig rig = MakeRig();
    auto first = RiseClip("first", 1.0f, 1.0f);
    auto second = RiseClip("second", 1.0f, 1.0f);
    // SetClip files the clip under its own name, which is how "first" can be looked up.
    rig.animation->SetClip(first);
    EXPECT_EQ(rig.animation->GetClipCount(), 1);
    EXPECT_TRUE(rig.animation->GetClip("first") == first);
    // An occupied name takes the new clip in place of the old one, so the count stays at 1.
    rig.animation->AddClip(second, "first");
    EXPECT_EQ(rig.animation->GetClipCount(), 1);
    EXPECT_TRUE(rig.animation->GetClip("first") == second);
    rig.animation->RemoveClip("first");
    EXPECT_EQ(rig.animation->GetClipCount(), 0);
}

TEST(Animation, PlayAutomaticallyPlaysTheDefaultClipWhenEnabled) {
    TestWorld world;
    // Declared outside the block so that it can still be checked once the construction scope has
    // closed.
    Ref<Animation> animation;
    {
        // The clip is set after the component is added but before this scope closes. Nothing here
        // calls Play, so playback has to start on its own by the time the block ends.
        World::ConstructionScope building;
        animation = GameObject::Create("Star")->AddComponent<Animation>();
        animation->SetClip(RiseClip("bounce", 1.0f, 1.0f, WrapMode::Loop));
    }
    EXPECT_TRUE(animation->IsPlaying("bounce"));
}
