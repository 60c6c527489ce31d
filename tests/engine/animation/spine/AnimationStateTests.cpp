// A skeleton's animation state: the gift box's one-shot "box_open" ending once, loops ending at every pass,
// replaced and cleared tracks, handlers that chain the next animation, and the names it does not know.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/errors/Exception.h"
#include "engine/animation/spine/AnimationState.h"
#include "engine/objects/World.h"

using namespace Engine;
using namespace Engine::Spine;

namespace {

// Steps an animation state by hand and checks the playing time and events its track entries
// report. Each fixture test gets a fresh state over two animations, a 0.5 s "idle" and a 1.2 s
// "box_open". A test puts an entry on a numbered track, subscribes before updating, then calls
// Update with chosen steps and reads back times, flags and event counts. The last two tests check
// that bad names, tracks and durations raise typed errors and that refused animations leave the
// data unchanged.
Ref<SkeletonData> GiftBox() {
    auto data = Object::Create<SkeletonData>();
    data->AddAnimation("idle", 0.5f);
    data->AddAnimation("box_open", 1.2f);
    return data;
}

class AnimationStateBehaviour : public ::testing::Test {
protected:
    // Declared before the state so that it is built first and destroyed last; the state's
    // initializer already creates an engine object.
    TestWorld world;
    AnimationState state{GiftBox()};
    std::vector<std::string> events;
};

TEST_F(AnimationStateBehaviour, AOneShotEndsOnceAtItsEndAndHoldsThere) {
    auto entry = state.SetAnimation(0, "box_open", false);
    EXPECT_FLOAT_EQ(entry->animationEnd(), 1.2f);
    entry->Complete().Subscribe([&] { events.push_back("entry"); });
    state.Complete().Subscribe([&](TrackEntry& ended) { events.push_back("state:" + ended.animationName()); });
    // Four steps reach 1.0 s, short of the 1.2 s end. The eight below go on to 3.0 s, so the end
    // is crossed once and then left well behind.
    for (int frame = 0; frame < 4; ++frame) state.Update(0.25f);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(entry->IsComplete());
    for (int frame = 0; frame < 8; ++frame) state.Update(0.25f);
    // One comparison checks count and order: the entry's own handler runs before the state's, and
    // neither runs again past the end.
    EXPECT_EQ(events, (std::vector<std::string>{"entry", "state:box_open"}));
    EXPECT_TRUE(entry->IsComplete());
    EXPECT_EQ(state.GetCurrent(0), entry);  // stays on its track until replaced
    EXPECT_FLOAT_EQ(entry->trackTime(), 3.0f);
}

TEST_F(AnimationStateBehaviour, ALoopEndsAtEveryPassEvenWithinOneLongStep) {
    auto entry = state.SetAnimation(0, "idle", true);
    int ends = 0;
    entry->Complete().Subscribe([&] { ++ends; });
    state.Update(0.4f);
    EXPECT_EQ(ends, 0);
    // 0.4 + 0.2 = 0.6 s crosses the loop end at 0.5 s once.
    state.Update(0.2f);
    EXPECT_EQ(ends, 1);
    state.Update(1.0f);  // passes 1.0 and 1.5
    EXPECT_EQ(ends, 3);
}

TEST_F(AnimationStateBehaviour, TimeScalesOfTheStateAndTheEntryMultiply) {
    auto entry = state.SetAnimation(0, "box_open", false);
    state.timeScale = 2.0f;
    entry->timeScale = 0.5f;
    // The step is 0.5 * 2.0 * 0.5 = 0.5 s of track time.
    state.Update(0.5f);
    EXPECT_FLOAT_EQ(entry->trackTime(), 0.5f);
    state.timeScale = -1.0f;
    state.Update(0.5f);
    EXPECT_FLOAT_EQ(entry->trackTime(), 0.5f);  // never backwards
}

TEST_F(AnimationStateBehaviour, ReplacingOrClearingATrackEndsItsEntryOnce) {
    auto first = state.SetAnimation(1, "idle", true);
    first->End().Subscribe([&] { events.push_back("idle ended"); });
    // Replacing the entry raises the first one's End inside this call, before the second has a
    // handler.
    auto second = state.SetAnimation(1, "box_open", false);
    second->End().Subscribe([&] { events.push_back("box_open ended"); });
    EXPECT_EQ(state.GetCurrent(1), second);
    EXPECT_EQ(state.GetCurrent(0), nullptr);
    state.ClearTrack(1);
    // The track is already empty here, so a second End would show up as a third event.
    state.ClearTracks();
    EXPECT_EQ(events, (std::vector<std::string>{"idle ended", "box_open ended"}));
    EXPECT_EQ(state.GetCurrent(1), nullptr);
    state.Update(5.0f);  // an ended entry never completes
    EXPECT_FALSE(second->IsComplete());
}

TEST_F(AnimationStateBehaviour, AnEndHandlerMayChainTheNextAnimationWhichMovesFromTheNextUpdate) {
    auto opening = state.SetAnimation(0, "box_open", false);
    std::shared_ptr<TrackEntry> idle;
    // The handler replaces the very entry whose completion is being reported, while Update is
    // still running, so Update must cope with its track changing under it.
    opening->Complete().Subscribe([&] { idle = state.SetAnimation(0, "idle", true); });
    int stateEnds = 0;
    state.Complete().Subscribe([&](TrackEntry&) { ++stateEnds; });
    state.Update(1.5f);
    ASSERT_TRUE(idle);
    EXPECT_EQ(state.GetCurrent(0), idle);
    // The state still reports the completion of the opening entry although its own handler has
    // already replaced it.
    EXPECT_EQ(stateEnds, 1);
    // The step overshot the 1.2 s end by 0.3 s; that remainder is not handed on to the new entry.
    EXPECT_FLOAT_EQ(idle->trackTime(), 0.0f);
    state.Update(0.25f);
    EXPECT_FLOAT_EQ(idle->trackTime(), 0.25f);
}

TEST_F(AnimationStateBehaviour, UnknownNamesAndNegativeTracksAreRefused) {
    try {
        state.SetAnimation(0, "box_close", false);
        FAIL() << "no error";
    } catch (const Core::ArgumentException& error) {
        EXPECT_EQ(error.Message(), "Animation not found: box_close");
        EXPECT_EQ(error.ParamName(), "animationName");
    }
    EXPECT_THROW(state.SetAnimation(-1, "idle", false), Core::ArgumentOutOfRangeException);
    AnimationState empty;
    // A default-built state has no skeleton data, so even a name the fixture knows is refused.
    EXPECT_THROW(empty.SetAnimation(0, "idle", false), Core::ArgumentException);
}

TEST(SkeletonData, RefusesBadDurationsAndRepeatedNames) {
    TestWorld world;
    auto data = Object::Create<SkeletonData>();
    // Zero is the lowest accepted duration; an animation may be instantaneous.
    data->AddAnimation("box_open", 0.0f);
    // NaN compares false with everything, so a bare "less than zero" test would let it through.
    const float bad[] = {-0.1f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()};
    for (float duration : bad) EXPECT_THROW(data->AddAnimation("other", duration), Core::ArgumentOutOfRangeException);
    try {
        data->AddAnimation("box_open", 1.0f);
        FAIL() << "no error";
    } catch (const Core::ArgumentException& error) {
        EXPECT_EQ(error.Message(), "An animation named \"box_open\" already exists.");
    }
    // Only the first call added anything; the three bad durations and the repeated name left no
    // trace.
    EXPECT_EQ(data->animations().size(), 1u);
    EXPECT_EQ(data->FindAnimation("missing"), nullptr);
}

}  // namespace
