// Sequences: where appended, joined and inserted children and callbacks fall, nesting, loops and control.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/Debug.h"
#include "engine/tween/Sequence.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace {

using namespace Engine;
using TweenTest::TweenFixture;

// Adds a clock to the tween fixture so that tests can check the frame in which an event ran as
// well as the order.
class SequenceBehaviour : public TweenFixture {
protected:
    // Steps of 1/8 s (exact in binary), so every event lands in a known frame.
    void RunUntil(float end) {
        // The end is an absolute time on the test's clock, so RunUntil(1.25f) followed by
        // RunUntil(3.0f) plays a further 1.75 s.
        while (now < end) {
            // The clock moves before the step, so events raised inside Step are stamped with the
            // time at which their frame ends.
            now += 0.125f;
            Step(0.125f);
        }
    }
    // Builds a callback that reads the clock when it runs, not when it is made. Cutting the text
    // to five characters turns 0.125000 into 0.125, the precision of one frame.
    auto At(std::string name) {
        return [this, name] { events.push_back(name + "@" + std::to_string(now).substr(0, 5)); };
    }
    // Moved only by RunUntil; a direct Step advances the tweens but leaves this clock where it
    // was.
    float now = 0.0f;
};

// The layout is A from 0 to 1, B from 1 to 2, C joined to B's start from 1 to 1.5, and D inserted
// from 0.5 to 0.75. The interval follows B and brings the length to 2.5, where the appended
// callback sits; the inserts do not move the append position.
TEST_F(SequenceBehaviour, ChildrenAndCallbacksRunWhereTheyArePlaced) {
    float a = 0.0f, b = 0.0f, c = 0.0f, d = 0.0f;
    auto sequence = Sequence::Create()
                        .Append(Linear(a, 1.0f, 1.0f).OnStart(At("A start")).OnComplete(At("A end")))
                        .Append(Linear(b, 1.0f, 1.0f).OnStart(At("B start")).OnComplete(At("B end")))
                        .Join(Linear(c, 1.0f, 0.5f).OnStart(At("C start")).OnComplete(At("C end")))
                        .Insert(0.5f, Linear(d, 1.0f, 0.25f).OnStart(At("D start")).OnComplete(At("D end")))
                        .AppendInterval(0.5f)
                        .AppendCallback(At("appended"))
                        .InsertCallback(0.25f, At("inserted"))
                        .OnComplete(At("sequence end"));
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.5f);
    RunUntil(1.25f);
    // At 1.25 s B is a quarter through its second, while C, half as long, is already halfway.
    EXPECT_FLOAT_EQ(b, 0.25f);
    EXPECT_FLOAT_EQ(c, 0.5f);
    RunUntil(3.0f);
    // A starts at time 0 but is stamped 0.125, since the first frame to play it ends there. Events
    // at the same moment keep the order in which they were added, as with B and C at 1.0.
    const std::vector<std::string> expected = {
        "A start@0.125", "inserted@0.250", "D start@0.500", "D end@0.750",    "A end@1.000",        "B start@1.000",
        "C start@1.000", "C end@1.500",    "B end@2.000",   "appended@2.500", "sequence end@2.500",
    };
    EXPECT_EQ(events, expected);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceBehaviour, EachChildReadsItsStartWhenThePlayheadReachesIt) {
    float x = 0.0f;
    Sequence::Create().Append(Linear(x, 1.0f, 1.0f)).Append(Linear(x, 3.0f, 1.0f));
    RunUntil(1.5f);
    // The second tween runs from 1 to 3 and is halfway. Had it read its start when it was built,
    // it would run from 0 and show 1.5.
    EXPECT_FLOAT_EQ(x, 2.0f);
}

TEST_F(SequenceBehaviour, NestedDelaysAndLoopsArePartOfTheChildsLength) {
    float delayed = 0.0f, looped = 0.0f;
    auto sequence = Sequence::Create()
                        .Append(Linear(delayed, 1.0f, 1.0f).SetDelay(0.5f))
                        .Join(Linear(looped, 1.0f, 0.5f).SetLoops(2, LoopType::Yoyo));
    // The delayed child takes 0.5 + 1.0 = 1.5 s and the looped one 2 * 0.5 = 1.0 s; the longer of
    // the joined children sets the length.
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.5f);
    RunUntil(0.75f);
    // At 0.75 s the delayed child has moved for 0.25 s, and the looped one is 0.25 s into its way
    // back, at 1 - 0.5.
    EXPECT_FLOAT_EQ(delayed, 0.25f);
    EXPECT_FLOAT_EQ(looped, 0.5f);
}

// A callback at time 0 must wait for the first frame that really plays: neither building the
// sequence nor stepping it while paused may run it.
TEST_F(SequenceBehaviour, BuiltUpFrontAndPausedItDoesNotAdvanceUntilPlayed) {
    float x = 0.0f;
    auto sequence = Sequence::Create().AppendCallback(Record("callback")).Append(Linear(x, 1.0f, 1.0f));
    sequence.Pause();
    Step(0.5f, 4);
    EXPECT_EQ(x, 0.0f);
    EXPECT_TRUE(events.empty());
    sequence.Play();
    Step(0.5f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_EQ(events, std::vector<std::string>{"callback"});
    sequence.Pause();
    Step(0.5f);
    EXPECT_FLOAT_EQ(x, 0.5f);
}

TEST_F(SequenceBehaviour, CompleteRunsTheCallbacksOfNestedSequences) {
    float e = 0.0f, f = 0.0f;
    Sequence inner = Sequence::Create()
                         .Append(Linear(e, 1.0f, 1.0f).OnComplete(Record("inner tween end")))
                         .AppendCallback(Record("inner callback"))
                         .OnComplete(Record("inner end"));
    float delayed = 0.0f;
    Sequence outer = Sequence::Create()
                         .Append(inner)
                         .Append(Linear(f, 1.0f, 1.0f).OnComplete(Record("f end")))
                         .Join(Linear(delayed, 1.0f, 0.5f).SetDelay(2.0f).OnComplete(Record("delayed end")))
                         .OnComplete(Record("outer end"))
                         .OnKill(Record("outer killed"));
    // Leaves the inner tween partway, so that Complete has to finish a started child as well as
    // those not yet reached.
    Step(0.25f);
    outer.Complete();
    // The order follows end times on the outer timeline, not the order of adding alone: the inner
    // sequence ends at 1, f at 2, and the delayed child at 1 + 2 + 0.5 = 3.5. The kill callback
    // comes after completion.
    const std::vector<std::string> expected = {"inner tween end", "inner callback", "inner end",   "f end",
                                               "delayed end",     "outer end",      "outer killed"};
    EXPECT_EQ(events, expected);
    EXPECT_FLOAT_EQ(e, 1.0f);
    EXPECT_FLOAT_EQ(delayed, 1.0f);
    EXPECT_FLOAT_EQ(f, 1.0f);
    EXPECT_FALSE(outer.IsActive());
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceBehaviour, KillWithCompletionRunsEveryRemainingCallbackAtOnce) {
    float x = 0.0f;
    auto sequence = Sequence::Create()
                        .AppendInterval(1.0f)
                        .AppendCallback(Record("later callback"))
                        .Append(Linear(x, 1.0f, 1.0f).OnComplete(Record("child end")))
                        .OnComplete(Record("end"))
                        .OnKill(Record("killed"));
    // Paused before any frame has run, so completion has to work without the playhead ever having
    // moved.
    sequence.Pause();
    sequence.Kill(true);
    EXPECT_EQ(events, (std::vector<std::string>{"later callback", "child end", "end", "killed"}));
    EXPECT_FLOAT_EQ(x, 1.0f);
}

TEST_F(SequenceBehaviour, KillWithoutCompletionRunsNothingAndKillsTheChildren) {
    float x = 0.0f;
    auto child = Linear(x, 1.0f, 1.0f).OnComplete(Record("child end")).OnKill(Record("child killed"));
    auto sequence = Sequence::Create().Append(child).AppendCallback(Record("callback")).OnKill(Record("killed"));
    Step(0.5f);
    sequence.Kill();
    Step(1.0f);
    // The child is killed along with its sequence, but its own OnKill stays silent; only the
    // sequence reports the kill. The value stays where the last frame left it and is not rewound.
    EXPECT_EQ(events, std::vector<std::string>{"killed"});
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_FALSE(child.IsActive());
}

TEST_F(SequenceBehaviour, RestartLoopsRewindTheChildrenAndPassTheirCallbacksAgain) {
    float x = 0.0f;
    auto sequence = Sequence::Create().AppendCallback(At("loop")).Append(Linear(x, 1.0f, 1.0f)).SetLoops(2);
    // This frame ends exactly on the loop boundary. The playhead wraps to the start of the second
    // loop at once, which rewinds x and runs the callback at time 0 again within the same frame,
    // hence the stamp 1.000.
    RunUntil(1.0f);
    EXPECT_FLOAT_EQ(x, 0.0f);  // the second loop has just begun
    RunUntil(1.5f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"loop@0.125", "loop@1.000"}));
    // With loops included, 1.5 s of 2 s have passed; without them, 0.5 s of the current 1 s loop.
    EXPECT_FLOAT_EQ(sequence.ElapsedPercentage(true), 0.75f);
    EXPECT_FLOAT_EQ(sequence.ElapsedPercentage(false), 0.5f);
}

TEST_F(SequenceBehaviour, YoyoLoopsPlayTheChildrenBackwardsWithoutPassingCallbacks) {
    float x = 0.0f, y = 0.0f;
    Sequence::Create()
        .AppendCallback(Record("start"))
        .Append(Linear(x, 1.0f, 1.0f))
        .Append(Linear(y, 1.0f, 1.0f))
        .SetLoops(2, LoopType::Yoyo);
    // The forward pass takes 2 s, so 2.5 s is 0.5 s into the way back, at position 1.5: y is half
    // undone and x has not been touched yet. At 3.5 s the position is 0.5.
    RunUntil(2.5f);
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_FLOAT_EQ(y, 0.5f);
    RunUntil(3.5f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_FLOAT_EQ(y, 0.0f);
    RunUntil(4.0f);
    EXPECT_FLOAT_EQ(x, 0.0f);
    // The playhead is back at the moment of the callback, yet it ran only on the way forward.
    EXPECT_EQ(events, std::vector<std::string>{"start"});
}

// The ease bends the sequence's own time before the children see it: halfway gives 0.5 * 0.5 =
// 0.25, and the linear child shows that position.
TEST_F(SequenceBehaviour, ItsEaseShapesTheWholeTimeline) {
    float x = 0.0f;
    Sequence::Create().Append(Linear(x, 1.0f, 1.0f)).SetEase(Ease::InQuad);
    RunUntil(0.5f);
    EXPECT_FLOAT_EQ(x, 0.25f);
}

TEST_F(SequenceBehaviour, ANestedTweenIsDrivenOnlyByItsSequence) {
    float x = 0.0f;
    auto child = Linear(x, 1.0f, 1.0f);
    auto sequence = Sequence::Create().Append(child);
    // Has no effect on a nested tween: x still moves, and IsPlaying reports the state of the
    // sequence that drives it.
    child.Pause();
    Step(0.5f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_TRUE(child.IsActive());
    EXPECT_TRUE(child.IsPlaying());
    sequence.Pause();
    EXPECT_FALSE(child.IsPlaying());
}

TEST_F(SequenceBehaviour, CompletingANestedTweenFinishesItInsideItsSequence) {
    float x = 0.0f, y = 0.0f;
    auto child = Linear(x, 1.0f, 1.0f).OnComplete(Record("child end"));
    auto sequence = Sequence::Create().Append(child).Join(Linear(y, 1.0f, 1.0f)).OnComplete(Record("end"));
    Step(0.25f);
    // Ends the child early through its own handle. Its place in the timeline remains, so the
    // sequence still lasts 1 s and reaches its end with the last step below.
    child.Kill(true);
    EXPECT_EQ(events, std::vector<std::string>{"child end"});
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_FALSE(child.IsActive());
    Step(0.25f);
    EXPECT_FLOAT_EQ(x, 1.0f);  // the sequence leaves it alone
    EXPECT_FLOAT_EQ(y, 0.5f);
    Step(0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"child end", "end"}));
}

// Four adds are refused, each with one warning: a tween already running, a tween another sequence
// owns, a sequence added to itself, and a tween added to a sequence that has started. A refused
// add leaves the length unchanged.
TEST_F(SequenceBehaviour, ChildrenAddedTooLateOrTakenTwiceAreIgnoredWithAWarning) {
    LogCapture log;
    float x = 0.0f, y = 0.0f, z = 0.0f;
    auto running = Linear(x, 1.0f, 1.0f);
    Step(0.25f);
    auto sequence = Sequence::Create().Append(running);
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.0f);
    auto taken = Linear(y, 1.0f, 1.0f);
    auto owner = Sequence::Create().Append(taken);
    sequence.Append(taken).Append(sequence);
    Step(0.25f);
    owner.Append(Linear(z, 1.0f, 1.0f));  // owner has started
    EXPECT_FLOAT_EQ(owner.Duration(), 1.0f);
    EXPECT_EQ(log.Entries(LogType::Warning).size(), 4u);
    EXPECT_FLOAT_EQ(x, 0.5f);  // still running on its own
    EXPECT_FLOAT_EQ(y, 0.25f);
}

TEST_F(SequenceBehaviour, ACallbackMayKillItsSequenceMidway) {
    float x = 0.0f;
    // The handle is declared before the build so that the callback can capture it by reference; it
    // is assigned before the first step, when the callback runs.
    Sequence sequence;
    sequence = Sequence::Create()
                   .AppendCallback([&] { sequence.Kill(); })
                   .Append(Linear(x, 1.0f, 1.0f).OnStart(Record("not reached")));
    // This one frame would cross the callback and reach the tween behind it, so the kill has to
    // stop the rest of the frame too.
    Step(0.5f);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(x, 0.0f);
    EXPECT_TRUE(events.empty());
}

TEST_F(SequenceBehaviour, ACallbackMayCompleteItsOwnSequence) {
    float x = 0.0f;
    Sequence sequence;
    // Complete is called here from inside the sequence's own update. The remaining callbacks must
    // run once each, and the interrupted frame must not then pull x back to 0.5.
    sequence = Sequence::Create()
                   .InsertCallback(0.25f, [&] { sequence.Complete(); })
                   .Append(Linear(x, 1.0f, 1.0f).OnComplete(Record("child end")))
                   .OnComplete(Record("end"));
    Step(0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"child end", "end"}));
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceBehaviour, CompletedWithoutCallbacksItOnlyShowsTheEnd) {
    float x = 0.0f;
    auto sequence = Sequence::Create()
                        .AppendCallback(Record("callback"))
                        .Append(Linear(x, 1.0f, 1.0f).OnComplete(Record("child end")))
                        .OnComplete(Record("end"));
    // Values jump to the end and the sequence is still killed, but the callbacks of the steps, and
    // of the sequence itself, are skipped.
    sequence.Complete(false);
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceBehaviour, GotoShowsTheStepsThereWithoutCallbacksAndKeepsThePause) {
    float x = 0.0f, y = 0.0f;
    auto sequence = Sequence::Create()
                        .Append(Linear(x, 1.0f, 1.0f).OnComplete(Record("x end")))
                        .AppendCallback(Record("callback"))
                        .Append(Linear(y, 2.0f, 1.0f).OnStart(Record("y start")));
    sequence.Pause();
    // Lands halfway through the second tween, which has to start from the finished state of the
    // first step: x = 1 and y halfway from 0 to 2.
    sequence.Goto(1.5f);
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_FLOAT_EQ(y, 1.0f);
    EXPECT_FLOAT_EQ(sequence.Elapsed(), 1.5f);
    EXPECT_TRUE(events.empty());
    Step(0.25f);
    EXPECT_FLOAT_EQ(y, 1.0f);  // still paused
    sequence.Play();
    // The earlier Step did not move the clock, so this plays a full 0.5 s, from 1.5 to the end at
    // 2.0.
    RunUntil(0.5f);
    EXPECT_FLOAT_EQ(y, 2.0f);
    // The start of y was passed by Goto, so it is not reported later when play resumes.
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceBehaviour, AnEmptySequenceCompletesOnItsFirstUpdate) {
    auto sequence = Sequence::Create().OnComplete(Record("end"));
    // With a length of zero, even a frame of zero seconds finishes it; creating it does not.
    Step(0.0f);
    EXPECT_EQ(events, std::vector<std::string>{"end"});
    EXPECT_FALSE(sequence.IsActive());
}

}  // namespace
