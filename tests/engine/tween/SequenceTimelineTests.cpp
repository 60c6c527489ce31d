// Sequences run on their timeline: steps added out of order, long frames, completion and kills from inside.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/tween/Sequence.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace {

using namespace Engine;
using TweenTest::TweenFixture;

// The builders in the tables reach the fixture through a SequenceTimeline reference. A test body,
// being a derived class, may not use protected members through a base reference, so whatever the
// builders need is public here.
class SequenceTimeline : public TweenFixture {
public:
    // What the tables' builders use.
    using TweenFixture::Linear;
    using TweenFixture::Record;
    // A relative step ends at its start value plus the amount, so its result reveals when the
    // start was read.
    Tweener<float> By(float& value, float amount, float duration) {
        return Linear(value, amount, duration).SetRelative();
    }
    float x = 0.0f;
    float y = 0.0f;

protected:
    // The fixture is built once per test, not once per table row, so rows must drop the tweens,
    // values and events of the row before them.
    void Clear() {
        TweenManager::Reset();
        x = y = 0.0f;
        events.clear();
    }
    // Small frames until the sequence is gone (bounded, so a sequence that never ends fails instead of hanging).
    static void PlayThrough(const Sequence& sequence, float frame) {
        for (int i = 0; i < 10000 && sequence.IsActive(); ++i) Step(frame);
    }
};

// One timeline with the value and events it must end with, whichever way it is ended. The build
// leaves out the end and kill callbacks; the test attaches them itself.
struct EndingCase {
    const char* name;
    std::function<Sequence(SequenceTimeline&)> build;
    float endX;
    std::vector<std::string> events;
};

// One way of bringing a built sequence to its end, by frames, by completion or by a kill.
struct Ending {
    const char* name;
    std::function<void(const Sequence&)> run;
};

// Each timeline is run with each ending. Steps are mostly added out of time order, so running them
// in the order of adding would give a different value or event list.
TEST_F(SequenceTimeline, EveryWayOfEndingReachesTheStateOfAPlayThroughInTimelineOrder) {
    const std::vector<EndingCase> cases = {
        {"a later step added first, on the same value",
         [](SequenceTimeline& f) {
             // By time, x goes to 5 and then from 5 to 10. In the order of adding, the step to 5
             // would come last and win.
             return Sequence::Create().Insert(1.0f, f.Linear(f.x, 10.0f, 1.0f)).Insert(0.0f, f.Linear(f.x, 5.0f, 1.0f));
         },
         10.0f,
         {"end", "killed"}},
        {"callbacks added out of order",
         [](SequenceTimeline& f) {
             return Sequence::Create()
                 .InsertCallback(0.6f, f.Record("0.6"))
                 .InsertCallback(0.2f, f.Record("0.2"))
                 .InsertCallback(0.4f, f.Record("0.4"));
         },
         0.0f,
         {"0.2", "0.4", "0.6", "end", "killed"}},
        {"steps and callbacks interleaved, then an append at the end of the timeline",
         [](SequenceTimeline& f) {
             // The inserted move runs from 0.5 to 1.0 and takes x to 4; the append goes after it,
             // at 1.0, and adds 2, giving 6. The callbacks inside that span do not move the append
             // position.
             return Sequence::Create()
                 .Insert(0.5f,
                         f.Linear(f.x, 4.0f, 0.5f).OnStart(f.Record("move start")).OnComplete(f.Record("move end")))
                 .InsertCallback(0.75f, f.Record("0.75"))
                 .InsertCallback(0.25f, f.Record("0.25"))
                 .Append(f.By(f.x, 2.0f, 0.5f).OnStart(f.Record("appended start")));
         },
         6.0f,
         {"0.25", "move start", "0.75", "move end", "appended start", "end", "killed"}},
        {"a step starting midway through another reads the value there",
         [](SequenceTimeline& f) {
             // At 0.5 s the longer step has x at 2, so the relative one runs from 2 to 3. While
             // both are active, the one that started later decides the value.
             return Sequence::Create().Insert(0.5f, f.By(f.x, 1.0f, 1.0f)).Insert(0.0f, f.Linear(f.x, 4.0f, 1.0f));
         },
         3.0f,
         {"end", "killed"}},
        {"a delayed step reads its start when its delay is over",
         [](SequenceTimeline& f) {
             // The start is read at 0.5 s, when x is 2, giving 3. Read at the step's placement
             // time of 0, it would give 1.
             return Sequence::Create()
                 .Insert(0.0f, f.Linear(f.x, 4.0f, 1.0f))
                 .Insert(0.0f, f.By(f.x, 1.0f, 1.0f).SetDelay(0.5f));
         },
         3.0f,
         {"end", "killed"}},
        {"a nested sequence's steps and callbacks fall between the outer ones",
         [](SequenceTimeline& f) {
             // The inner callbacks at 0.1 and 0.3 must fall on either side of the outer one at
             // 0.2, so the nested sequence cannot be run as one block.
             Sequence inner = Sequence::Create()
                                  .InsertCallback(0.3f, f.Record("inner 0.3"))
                                  .Insert(0.5f, f.By(f.x, 1.0f, 0.5f))
                                  .InsertCallback(0.1f, f.Record("inner 0.1"));
             return Sequence::Create()
                 .Insert(0.0f, f.Linear(f.x, 4.0f, 1.0f))
                 .Insert(0.0f, inner)
                 .InsertCallback(0.2f, f.Record("outer 0.2"));
         },
         3.0f,
         {"inner 0.1", "outer 0.2", "inner 0.3", "end", "killed"}},
        {"a looping nested sequence",
         [](SequenceTimeline& f) {
             // The callback at 0.25 extends the timeline, and the interval goes after it, so a
             // loop lasts 0.5 s. The inner callback therefore runs at 0.25 and 0.75, with both
             // outer ones between.
             Sequence inner =
                 Sequence::Create().InsertCallback(0.25f, f.Record("inner")).AppendInterval(0.25f).SetLoops(2);
             return Sequence::Create()
                 .InsertCallback(0.6f, f.Record("outer 0.6"))
                 .InsertCallback(0.5f, f.Record("outer 0.5"))
                 .Insert(0.0f, inner);
         },
         0.0f,
         {"inner", "outer 0.5", "outer 0.6", "inner", "end", "killed"}},
        {"zero-length steps",
         [](SequenceTimeline& f) {
             // Jumps take effect at their own moment: x becomes 1 at 0.25 and 7 at 0.5. The
             // callback and the relative jump are also at 0.5 and follow in the order of adding,
             // ending at 7 + 2 = 9.
             return Sequence::Create()
                 .Insert(0.5f, f.Linear(f.x, 7.0f, 0.0f).OnComplete(f.Record("to 7")))
                 .Insert(0.25f, f.Linear(f.x, 1.0f, 0.0f).OnComplete(f.Record("to 1")))
                 .AppendCallback(f.Record("appended"))
                 .Append(f.By(f.x, 2.0f, 0.0f));
         },
         9.0f,
         {"to 1", "to 7", "appended", "end", "killed"}},
    };
    // Frames of 0.1 s fall beside most step times and 1/8 s frames land on some of them, while the
    // 100 s frame crosses the whole timeline at once. All must agree with the direct endings.
    const std::vector<Ending> endings = {
        {"frames of 1/64 s", [](const Sequence& s) { PlayThrough(s, 1.0f / 64.0f); }},
        {"frames of 1/8 s, landing on the callbacks", [](const Sequence& s) { PlayThrough(s, 0.125f); }},
        {"frames of 0.1 s", [](const Sequence& s) { PlayThrough(s, 0.1f); }},
        {"one long frame", [](const Sequence&) { Step(100.0f); }},
        {"Complete at once", [](const Sequence& s) { s.Complete(); }},
        {"Kill with completion while paused",
         [](const Sequence& s) {
             s.Pause();
             s.Kill(true);
         }},
        {"Complete after 0.3 s",
         [](const Sequence& s) {
             // Stops partway, so callbacks already passed, such as the one at 0.2, must not run
             // again on completion.
             Step(0.1f, 3);
             s.Complete();
         }},
    };
    for (const EndingCase& c : cases) {
        for (const Ending& ending : endings) {
            SCOPED_TRACE(std::string(c.name) + ", " + ending.name);
            Clear();
            Sequence sequence = c.build(*this).OnComplete(Record("end")).OnKill(Record("killed"));
            ending.run(sequence);
            EXPECT_FALSE(sequence.IsActive());
            EXPECT_NEAR(x, c.endX, 1e-4f);
            EXPECT_EQ(events, c.events);
        }
    }
}

TEST_F(SequenceTimeline, CallbacksCrossedInOneFrameRunInTimeOrderWithTheValuesOfTheirMoment) {
    std::vector<float> seen;
    auto note = [&] { seen.push_back(x); };
    Sequence::Create()
        .InsertCallback(0.75f, note)
        .InsertCallback(0.25f, note)
        .Insert(0.0f, Linear(x, 1.0f, 1.0f))
        .InsertCallback(0.5f, note);
    // A single frame crosses all three callbacks. Each must see x moved to its own moment, not to
    // the frame's end at 0.9; quarters are exact in binary, so the values can be compared exactly.
    Step(0.9f);
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.5f, 0.75f}));
    EXPECT_FLOAT_EQ(x, 0.9f);
}

// The interrupt runs inside a callback, while the sequence is being updated.
struct InterruptCase {
    const char* name;
    std::function<void(Sequence&)> interrupt;
    float endX;
    std::vector<std::string> events;
};

// At 0.25 s a callback ends the sequence; a step starting at that moment, added after the callback, reads its
// start value there either way.
TEST_F(SequenceTimeline, ACallbackThatEndsItsSequenceLeavesTheRestAsAPlayThroughWould) {
    // The callback at 0.5 falls between the start of the relative step at 0.25 and its end at
    // 0.75.
    const std::vector<std::string> completed = {"step start", "0.5", "step end", "end", "killed"};
    // At 0.25 s the first step has x at 1, which is what a kill leaves. Completion runs the
    // relative step from there, 1 + 1 = 2.
    const std::vector<InterruptCase> cases = {
        {"kills it", [](Sequence& s) { s.Kill(); }, 1.0f, {"killed"}},
        {"kills it with completion", [](Sequence& s) { s.Kill(true); }, 2.0f, completed},
        {"completes it", [](Sequence& s) { s.Complete(); }, 2.0f, completed},
    };
    for (const InterruptCase& c : cases) {
        // The small frame lands exactly on the callback after 16 steps; the large one has the
        // whole timeline still ahead of it when the callback interrupts.
        for (float frame : {1.0f / 64.0f, 2.0f}) {
            SCOPED_TRACE(std::string(c.name) + ", frame " + std::to_string(frame));
            Clear();
            Sequence sequence;
            sequence =
                Sequence::Create()
                    .Insert(0.0f, Linear(x, 2.0f, 0.5f))
                    .InsertCallback(0.5f, Record("0.5"))
                    .InsertCallback(0.25f, [&] { c.interrupt(sequence); })
                    .Insert(0.25f, By(x, 1.0f, 0.5f).OnStart(Record("step start")).OnComplete(Record("step end")))
                    .OnComplete(Record("end"))
                    .OnKill(Record("killed"));
            PlayThrough(sequence, frame);
            // One more frame after the end shows that no step is still writing to x.
            Step(1.0f);
            EXPECT_FLOAT_EQ(x, c.endX);
            EXPECT_EQ(events, c.events);
        }
    }
}

// The callback completes the outer sequence while the outer one is in the middle of updating the
// inner one, so both levels have to abandon the frame they were in.
TEST_F(SequenceTimeline, ANestedCallbackCompletingTheOuterSequenceLeavesNothingHalfWay) {
    Sequence outer;
    float z = 0.0f;
    Sequence inner = Sequence::Create()
                         .InsertCallback(0.25f, [&] { outer.Complete(); })
                         .Insert(0.25f, Linear(z, 1.0f, 0.5f))  // same moment, after the callback
                         .Insert(0.0f, Linear(x, 1.0f, 1.0f))
                         .InsertCallback(0.5f, Record("inner 0.5"));
    outer = Sequence::Create()
                .Append(inner)
                .Insert(0.0f, Linear(y, 2.0f, 2.0f))
                .InsertCallback(0.75f, Record("outer 0.75"))
                .SetAutoKill(false)
                .OnComplete(Record("end"));
    // The frame ends at 0.5, where x would be 0.5; the values below show that completion at 0.25
    // wins over the rest of this frame.
    Step(0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"inner 0.5", "outer 0.75", "end"}));
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_FLOAT_EQ(y, 2.0f);
    EXPECT_FLOAT_EQ(z, 1.0f);
    EXPECT_TRUE(outer.IsComplete());
    // Without auto-kill the outer sequence still exists, so a further frame checks that it neither
    // moves the values back nor repeats a callback.
    Step(0.5f);
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_FLOAT_EQ(z, 1.0f);
    EXPECT_EQ(events.size(), 3u);
}

struct BoundaryCase {
    float callbackAt;
    float frame;
    int loops;
    int expectedCalls;
};

TEST_F(SequenceTimeline, ACallbackOnAFrameBoundaryRunsOncePerLoop) {
    // A boundary belongs to the end of one frame and the start of the next, and must count once.
    // The looped rows add the seam: a callback at 1.0 runs at the end of each of three loops, and
    // one at 0.0 gets no fourth run when the last loop ends.
    const std::vector<BoundaryCase> cases = {
        {0.25f, 0.125f, 1, 1}, {0.0f, 0.125f, 1, 1}, {1.0f, 0.125f, 1, 1},
        {0.0f, 0.25f, 3, 3},   {1.0f, 0.25f, 3, 3},  {0.5f, 0.5f, 2, 2},
    };
    for (const BoundaryCase& c : cases) {
        SCOPED_TRACE("callback at " + std::to_string(c.callbackAt) + ", frame " + std::to_string(c.frame) + ", loops " +
                     std::to_string(c.loops));
        Clear();
        int calls = 0;
        auto sequence =
            Sequence::Create().AppendInterval(1.0f).InsertCallback(c.callbackAt, [&] { ++calls; }).SetLoops(c.loops);
        PlayThrough(sequence, c.frame);
        EXPECT_EQ(calls, c.expectedCalls);
    }
}

TEST_F(SequenceTimeline, GoingBackThroughAYoyoLoopMirrorsTheWayForward) {
    // From 0 to 1 only the long step moves x, bringing it to 2; from 1 to 2 the later step takes
    // it from 2 to 10 and hides the long one.
    Sequence::Create()
        .Insert(1.0f, Linear(x, 10.0f, 1.0f))
        .Insert(0.0f, Linear(x, 4.0f, 2.0f))
        .SetLoops(2, LoopType::Yoyo);
    std::vector<float> forward, backward;
    for (int frame = 0; frame < 16; ++frame) {
        Step(0.125f);
        forward.push_back(x);
    }
    // Fifteen frames lead back from 1.875 to 0.125, the earliest position the forward half
    // recorded. Inserting at the front puts them in rising order so the two lists line up.
    for (int frame = 0; frame < 15; ++frame) {
        Step(0.125f);
        backward.insert(backward.begin(), x);
    }
    forward.pop_back();  // the turning point itself is only in the forward half
    EXPECT_EQ(forward, backward);
    // Index 11 is the twelfth frame, 12 * 0.125 = 1.5 s.
    EXPECT_FLOAT_EQ(forward[11], 6.0f);  // at 1.5 s the later step wins: 2 + (10 - 2) / 2
}

}  // namespace
