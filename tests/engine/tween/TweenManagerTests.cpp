// The manager reaches tweens by id and by target, only those that run on their own.
#include <gtest/gtest.h>

#include <memory>

#include "engine/tween/TweenManager.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace {

using namespace Engine;
using TweenTest::TweenFixture;

class TweenManagerBehaviour : public TweenFixture {
protected:
    // Only the address matters: it serves as an identity to match tweens by, and the tests never
    // read the number.
    int owner = 0;
    TweenTarget target{&owner};
};

TEST_F(TweenManagerBehaviour, KillByIdReachesOnlyTweensThatRunOnTheirOwn) {
    float own = 0.0f, nested = 0.0f, other = 0.0f;
    auto alone = Linear(own, 1.0f, 1.0f).SetId("move_character").OnComplete(Record("alone end"));
    auto inside = Linear(nested, 1.0f, 1.0f).SetId("move_character").OnComplete(Record("inside end"));
    // From here the sequence drives this tween. The manager's calls by id pass it over even though
    // its id matches.
    auto sequence = Sequence::Create().Append(inside);
    Linear(other, 1.0f, 1.0f).SetId("Camera");
    Step(0.25f);
    EXPECT_EQ(TweenManager::KillById("move_character", true), 1);
    EXPECT_EQ(events, std::vector<std::string>{"alone end"});
    EXPECT_FLOAT_EQ(own, 1.0f);
    EXPECT_FALSE(alone.IsActive());
    EXPECT_TRUE(inside.IsActive());
    // The nested tween got a quarter second before the kill and another now, so 0.5 shows that the
    // kill neither completed nor stopped it.
    Step(0.25f);
    EXPECT_FLOAT_EQ(nested, 0.5f);
    EXPECT_FLOAT_EQ(other, 0.5f);
}

TEST_F(TweenManagerBehaviour, KillByIdWithoutCompletionRunsNoCompletion) {
    float value = 0.0f;
    Linear(value, 1.0f, 1.0f).SetId("Camera").OnComplete(Record("end")).OnKill(Record("killed"));
    Step(0.25f);
    // Without the second argument the tween stops where it is, at 0.25. OnKill still runs,
    // OnComplete does not.
    EXPECT_EQ(TweenManager::KillById("Camera"), 1);
    EXPECT_EQ(events, std::vector<std::string>{"killed"});
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(TweenManagerBehaviour, KillByTargetReachesTargetsAndLinksButNotNestedTweens) {
    float targeted = 0.0f, linked = 0.0f, nested = 0.0f, unrelated = 0.0f;
    auto byTarget = Linear(targeted, 1.0f, 1.0f).SetTarget(target);
    // A link counts as a match just as a target does, so the kill below is expected to return 2.
    auto byLink = Linear(linked, 1.0f, 1.0f).SetLink(target);
    auto inside = Linear(nested, 1.0f, 1.0f).SetTarget(target);
    Sequence::Create().Append(inside);
    int someoneElse = 0;
    Linear(unrelated, 1.0f, 1.0f).SetTarget(TweenTarget(&someoneElse));
    EXPECT_EQ(TweenManager::KillByTarget(target, true), 2);
    EXPECT_FLOAT_EQ(targeted, 1.0f);
    EXPECT_FLOAT_EQ(linked, 1.0f);
    EXPECT_TRUE(inside.IsActive());
    Step(0.5f);
    EXPECT_FLOAT_EQ(nested, 0.5f);
    EXPECT_FLOAT_EQ(unrelated, 0.5f);
    // The running sequence has no target of its own. An empty target must match nothing, or this
    // call would kill every tween that was never given one.
    EXPECT_EQ(TweenManager::KillByTarget(TweenTarget()), 0);
}

TEST_F(TweenManagerBehaviour, CompleteByIdRunsTheCallbacksAndAutoKills) {
    float a = 0.0f, b = 0.0f;
    auto kept = Linear(a, 1.0f, 1.0f).SetId("exit_character").SetAutoKill(false).OnComplete(Record("a end"));
    Linear(b, 1.0f, 1.0f).SetId("exit_character").OnComplete(Record("b end"));
    // Both tweens are completed and counted. The one with auto-kill turned off stays active
    // afterwards, which leaves the single tween checked at the end.
    EXPECT_EQ(TweenManager::CompleteById("exit_character"), 2);
    EXPECT_EQ(events, (std::vector<std::string>{"a end", "b end"}));
    EXPECT_TRUE(kept.IsActive());
    EXPECT_EQ(TweenManager::ActiveCount(), 1);
}

TEST_F(TweenManagerBehaviour, PauseAndPlayByIdOrTarget) {
    float a = 0.0f, b = 0.0f;
    Linear(a, 1.0f, 1.0f).SetId("emotion_character");
    Linear(b, 1.0f, 1.0f).SetTarget(target);
    EXPECT_TRUE(TweenManager::IsTweeningById("emotion_character"));
    EXPECT_EQ(TweenManager::PauseById("emotion_character"), 1);
    EXPECT_EQ(TweenManager::PauseByTarget(target), 1);
    // A paused tween still exists but does not count as tweening, so these queries cannot tell
    // whether there is something left to resume.
    EXPECT_FALSE(TweenManager::IsTweeningById("emotion_character"));
    EXPECT_FALSE(TweenManager::IsTweeningByTarget(target));
    Step(0.5f);
    EXPECT_EQ(a, 0.0f);
    // Play carries on from where the pause left off. The half second spent paused is not made up,
    // so the next step ends at 0.5 and not at 1.
    EXPECT_EQ(TweenManager::PlayById("emotion_character"), 1);
    EXPECT_EQ(TweenManager::PlayByTarget(target), 1);
    Step(0.5f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 0.5f);
}

TEST_F(TweenManagerBehaviour, ADeadTargetIsNeverReachedByItsIdentity) {
    auto life = std::make_shared<Detail::Liveness>();
    float value = 0.0f;
    Linear(value, 1.0f, 1.0f).SetTarget(TweenTarget(&owner, life)).OnComplete(Record("end"));
    // Marks the target as dead while its address stays the same, as happens when memory is used
    // again for another object.
    life->alive = false;
    // The same address now names something else: the old tween must not complete on its behalf.
    EXPECT_EQ(TweenManager::KillByTarget(TweenTarget(&owner), true), 0);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(value, 0.0f);
    // The dead tween no longer counts as active, although no step has run since its target died.
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(TweenManagerBehaviour, UpdateCalledFromACallbackDoesNothing) {
    float value = 0.0f;
    // The inner call asks for ten seconds, which would finish the tween at once. A value of 0.25
    // after the step shows that only the outer update counted.
    Linear(value, 1.0f, 1.0f).OnUpdate([] { TweenManager::Update(10.0f, 10.0f); });
    Step(0.25f);
    EXPECT_FLOAT_EQ(value, 0.25f);
}

TEST_F(TweenManagerBehaviour, KillAllAndReset) {
    float a = 0.0f, b = 0.0f;
    Linear(a, 1.0f, 1.0f).OnComplete(Record("a end"));
    TweenManager::KillAll(true);
    EXPECT_EQ(events, std::vector<std::string>{"a end"});
    auto dropped = Linear(b, 1.0f, 1.0f).OnKill(Record("b killed"));
    // Unlike a kill, a reset drops tweens without running their callbacks, so "b killed" never
    // reaches the list.
    TweenManager::Reset();
    EXPECT_FALSE(dropped.IsActive());
    EXPECT_EQ(events, std::vector<std::string>{"a end"});
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

}  // namespace
