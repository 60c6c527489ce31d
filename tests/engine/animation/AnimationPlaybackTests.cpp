// Which events one playback step passes, and which clip time a state time shows, for each wrap mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/AnimationPlayback.h"
#include "engine/objects/World.h"

using namespace Engine;

namespace {

// Exercises the timing helpers on their own, without a player or a frame loop. ClipWithEvents
// makes a clip of a fixed length with events at chosen times, and Passed collects the times that
// ForEachEventPassed reports for one step, in firing order. The later tests cover the mapping from
// state time to clip time and the choice of the wrap mode.
Ref<AnimationClip> ClipWithEvents(float length, std::vector<float> times) {
    auto clip = Object::Create<AnimationClip>();
    clip->SetLength(length);
    // The name is "At" and the first four characters of the time, so 0.5 becomes "At0.50".
    for (float time : times) clip->AddEvent({time, "At" + std::to_string(time).substr(0, 4)});
    return clip;
}

std::vector<float> Passed(const AnimationClip& clip, float from, float to, WrapMode mode) {
    std::vector<float> times;
    Detail::ForEachEventPassed(clip, from, to, mode, [&](const AnimationEvent& event) {
        times.push_back(event.time);
        // Returning true asks for the next event; false would end the walk early.
        return true;
    });
    return times;
}

}  // namespace

TEST(AnimationPlayback, StepsPlayingOnceFireEachEventOnceUpToTheEnd) {
    TestWorld world;
    // The event at 1.5 lies beyond the length of 1.
    auto clip = ClipWithEvents(1.0f, {0.0f, 0.5f, 1.0f, 1.5f});
    struct Case {
        float from, to;
        std::vector<float> expected;
    };
    // Neighbouring steps share a boundary. The event at 0.5 belongs to the step ending there and
    // not to the one starting there, so playback fires it once.
    const Case cases[] = {
        {0.0f, 0.25f, {0.0f}},                      // a state's first step includes time 0
        {0.25f, 0.5f, {0.5f}},                      // the step's end is included
        {0.5f, 0.75f, {}},                          // ... and its start is not
        {0.75f, 3.0f, {1.0f}},                      // the clip's end fires, events after it never do
        {1.0f, 3.0f, {}},      {0.75f, 0.25f, {}},  // backwards
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Passed(*clip, c.from, c.to, WrapMode::Once), c.expected) << c.from << " -> " << c.to;
    }
}

TEST(AnimationPlayback, LoopingStepsFireEveryCyclePassed) {
    TestWorld world;
    auto clip = ClipWithEvents(1.0f, {0.25f, 0.75f});
    // State times 0.75, 1.25 and 1.75 are passed, which are clip times 0.75, 0.25 and 0.75.
    EXPECT_EQ(Passed(*clip, 0.5f, 2.0f, WrapMode::Loop), (std::vector<float>{0.75f, 0.25f, 0.75f}));
    // Only 3.25 lies in this step; 2.75 is already behind its start.
    EXPECT_EQ(Passed(*clip, 2.8f, 3.3f, WrapMode::Loop), (std::vector<float>{0.25f}));
}

TEST(AnimationPlayback, PingPongFiresGoingOutAndComingBack) {
    TestWorld world;
    auto clip = ClipWithEvents(1.0f, {0.25f, 0.75f});
    // A round trip takes twice the length, so on the way back 0.75 is met at 1.25 and 0.25 at
    // 1.75.
    EXPECT_EQ(Passed(*clip, 0.0f, 2.0f, WrapMode::PingPong), (std::vector<float>{0.25f, 0.75f, 0.75f, 0.25f}));
}

TEST(AnimationPlayback, AHandlerReturningFalseEndsTheStep) {
    TestWorld world;
    auto clip = ClipWithEvents(1.0f, {0.1f, 0.2f, 0.3f});
    int fired = 0;
    // The second call returns false, so the event at 0.3 is not reached although the step covers
    // it.
    Detail::ForEachEventPassed(*clip, 0.0f, 1.0f, WrapMode::Once, [&](const AnimationEvent&) { return ++fired < 2; });
    EXPECT_EQ(fired, 2);
}

TEST(AnimationPlayback, ClipTimeFollowsTheWrapMode) {
    struct Case {
        WrapMode mode;
        float stateTime, expected;
    };
    // The clip is 2 long. Loop takes 5 to 5 - 4 = 1; PingPong at 3 is on its way back, 4 - 3 = 1,
    // and at 5.5 is going out again, 5.5 - 4 = 1.5.
    const Case cases[] = {
        {WrapMode::Once, 2.5f, 2.0f}, {WrapMode::ClampForever, -1.0f, 0.0f}, {WrapMode::Loop, 5.0f, 1.0f},
        {WrapMode::Loop, 4.0f, 0.0f}, {WrapMode::PingPong, 3.0f, 1.0f},      {WrapMode::PingPong, 5.5f, 1.5f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(Detail::ClipTime(c.stateTime, 2.0f, c.mode), c.expected);
    // A clip of no length has no cycle to wrap into, so the result is 0.
    EXPECT_EQ(Detail::ClipTime(3.0f, 0.0f, WrapMode::Loop), 0.0f);
}

TEST(AnimationPlayback, DefaultWrapModeFallsBackToTheClipsThenOnce) {
    TestWorld world;
    auto clip = Object::Create<AnimationClip>();
    // Neither the state nor the clip has chosen a mode yet.
    EXPECT_EQ(Detail::ResolveWrapMode(WrapMode::Default, *clip), WrapMode::Once);
    clip->SetWrapMode(WrapMode::Loop);
    EXPECT_EQ(Detail::ResolveWrapMode(WrapMode::Default, *clip), WrapMode::Loop);
    // An explicit mode wins over the clip's own Loop.
    EXPECT_EQ(Detail::ResolveWrapMode(WrapMode::PingPong, *clip), WrapMode::PingPong);
}
