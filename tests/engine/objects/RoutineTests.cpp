// Frame-stepped routines: waits by scaled and real time, frames, conditions, end of frame; stopping rules.
#include <gtest/gtest.h>

#include "engine/loop/Debug.h"
#include "engine/loop/EngineHooks.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"
#include "engine/objects/Routine.h"
#include "engine/objects/SceneComponent.h"
#include "engine/objects/World.h"

using namespace Engine;

namespace {

// Hosts routines; the journal lines are the frame numbers at which each step ran.
struct Host : SceneComponent {
    std::vector<std::string> journal;
    // Frame 0 means before the first Step, so "begin@0" tells that the step ran inside
    // StartRoutine, and "end@4" that it ran during the fourth frame.
    void Note(const std::string& what) { journal.push_back(what + "@" + std::to_string(Time::frameCount())); }
};

// The coroutine keeps the Host reference and not a copy, so the host must live as long as the
// routine can still be resumed. The seconds are passed by value and stay with the coroutine.
Routine WaitSecondsThenNote(Host& host, float seconds) {
    host.Note("begin");
    co_yield WaitForSeconds(seconds);
    host.Note("end");
}

// Has no end of its own, so the counter shows whether something outside has stopped it: one step
// at the start and one more for each frame it is still running.
Routine Forever(int& steps) {
    for (;;) {
        ++steps;
        co_yield NextFrame();
    }
}

Routine Inner(Host& host) {
    host.Note("inner1");
    co_yield NextFrame();
    host.Note("inner2");
}

// Yielding another routine hands control to it, and the line after the co_yield runs only when
// Inner has finished.
Routine Outer(Host& host) {
    host.Note("outer1");
    co_yield Inner(host);
    host.Note("outer2");
}

// The first step succeeds and the throw comes after a yield, so the exception arises while the
// frame loop resumes the routine and not inside StartRoutine.
Routine Throws(Host& host) {
    host.Note("before");
    co_yield NextFrame();
    throw std::runtime_error("stream broke");
}

}  // namespace

TEST(Routine, FirstStepRunsAtOnceThenOncePerFrame) {
    TestWorld world;
    auto host = GameObject::Create("Host")->AddComponent<Host>();
    int steps = 0;
    host->StartRoutine(Forever(steps));
    // StartRoutine runs the body up to its first co_yield before it returns, hence 1 without a
    // frame. Three frames then bring it to 4.
    EXPECT_EQ(steps, 1);
    FrameLoop::StepFrames(3, 0.016f);
    EXPECT_EQ(steps, 4);
}

TEST(Routine, WaitForSecondsFollowsTheTimeScale) {
    struct Case {
        float timeScale;
        int framesUntilEnd;  // 0.25 s frames, a 1 s wait
    };
    // The wait uses up 0.25 s times the time scale per frame: 0.25 s at scale 1 gives 4 frames,
    // 0.125 s at 0.5 gives 8, and 0.5 s at 2 gives 2. Each case needs its own TestWorld, since the
    // expected frame numbers count from 0.
    for (Case c : {Case{1.0f, 4}, Case{0.5f, 8}, Case{2.0f, 2}}) {
        TestWorld world;
        auto host = GameObject::Create("Host")->AddComponent<Host>();
        Time::SetTimeScale(c.timeScale);
        host->StartRoutine(WaitSecondsThenNote(*host, 1.0f));
        // Stops one frame short to show that the wait doesn't end early; the single Step below
        // must then end it.
        FrameLoop::StepFrames(c.framesUntilEnd - 1, 0.25f);
        EXPECT_EQ(host->journal, (std::vector<std::string>{"begin@0"})) << "time scale " << c.timeScale;
        FrameLoop::Step(0.25f);
        EXPECT_EQ(host->journal.back(), "end@" + std::to_string(c.framesUntilEnd)) << "time scale " << c.timeScale;
    }
}

TEST(Routine, WaitForSecondsStandsStillAtTimeScaleZeroButRealtimeWaitsDoNot) {
    TestWorld world;
    auto host = GameObject::Create("Host")->AddComponent<Host>();
    Time::SetTimeScale(0.0f);
    auto scaled = host->StartRoutine(WaitSecondsThenNote(*host, 0.5f));
    bool realtimeDone = false;
    // The step function is called again at each resume, so its state has to live in the closure:
    // "waited" is an init-capture and the lambda is mutable. The first call asks for the wait, the
    // second records that it is over.
    host->StartRoutine(Routine::FromSteps([&, waited = false]() mutable {
        if (waited) {
            realtimeDone = true;
            return RoutineDone();
        }
        waited = true;
        return WaitForSecondsRealtime(0.5f);
    }));
    // Ten frames bring 2.5 s of real time, well past the 0.5 s wait, but no scaled time at all.
    FrameLoop::StepFrames(10, 0.25f);
    EXPECT_TRUE(scaled.IsRunning());
    EXPECT_TRUE(realtimeDone);
}

TEST(Routine, RoutineStopsWhenItsComponentIsDestroyed) {
    TestWorld world;
    auto object = GameObject::Create("Host");
    auto host = object->AddComponent<Host>();
    int steps = 0;
    auto handle = host->StartRoutine(Forever(steps));
    FrameLoop::Step(0.016f);
    Object::Destroy(object);
    FrameLoop::Step(0.016f);  // the destroy lands at this frame's end
    // Read only after the frame in which the destroy lands, because the routine may still take a
    // step earlier in that frame.
    int stepsAtDestroy = steps;
    FrameLoop::StepFrames(3, 0.016f);
    EXPECT_EQ(steps, stepsAtDestroy);
    EXPECT_FALSE(handle.IsRunning());
}

TEST(Routine, RoutineStopsWhenItsObjectIsDeactivatedButNotWhenDisabled) {
    TestWorld world;
    auto object = GameObject::Create("Host");
    auto host = object->AddComponent<Host>();
    int steps = 0;
    auto kept = host->StartRoutine(Forever(steps));
    host->SetEnabled(false);
    FrameLoop::Step(0.016f);
    // One step at the start and one in a frame with the component disabled: the enabled switch
    // doesn't hold routines back.
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(kept.IsRunning());
    object->SetActive(false);
    EXPECT_FALSE(kept.IsRunning());
    // Deactivation ended the routine for good. Activating the object again doesn't resume it, so
    // the count stays at 2 and the owner would have to start a new one.
    object->SetActive(true);
    FrameLoop::Step(0.016f);
    EXPECT_EQ(steps, 2);
}

TEST(Routine, StartOnAnInactiveObjectLogsAndGivesAnEmptyHandle) {
    TestWorld world;
    LogCapture log;
    auto object = GameObject::Create("Sleeper");
    auto host = object->AddComponent<Host>();
    object->SetActive(false);
    int steps = 0;
    auto handle = host->StartRoutine(Forever(steps));
    // The handle itself tests false, and the body hasn't run even its first step, so a caller can
    // tell a refused start from a routine that has already finished.
    EXPECT_FALSE(handle);
    EXPECT_EQ(steps, 0);
    EXPECT_TRUE(log.Has(LogType::Error, "Routine couldn't be started because the game object 'Sleeper' is inactive."));
}

TEST(Routine, StopRoutineAndStopAllRoutines) {
    TestWorld world;
    auto host = GameObject::Create("Host")->AddComponent<Host>();
    int a = 0, b = 0;
    auto first = host->StartRoutine(Forever(a));
    auto second = host->StartRoutine(Forever(b));
    EXPECT_FALSE(first == second);
    host->StopRoutine(first);
    FrameLoop::Step(0.016f);
    // The stopped routine keeps the one step it made inside StartRoutine, while its neighbour on
    // the same component goes on to 2.
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    host->StopAllRoutines();
    FrameLoop::Step(0.016f);
    EXPECT_EQ(b, 2);
    host->StopRoutine(RoutineHandle());  // empty: nothing happens
}

TEST(Routine, StopFromInsideItsOwnStepEndsIt) {
    TestWorld world;
    auto host = GameObject::Create("Host")->AddComponent<Host>();
    int steps = 0;
    // StartRoutine also takes a plain step function, called once per resume. The second call, in
    // the first frame, stops every routine of the host including itself, so the NextFrame it still
    // returns has no effect and the last three frames add nothing.
    host->StartRoutine([&]() -> RoutineStep {
        ++steps;
        if (steps == 2) host->StopAllRoutines();
        return NextFrame();
    });
    FrameLoop::StepFrames(4, 0.016f);
    EXPECT_EQ(steps, 2);
}

TEST(Routine, WaitFramesAndWaitUntil) {
    TestWorld world;
    auto host = GameObject::Create("Host")->AddComponent<Host>();
    bool open = false;
    host->StartRoutine([&, step = 0]() mutable -> RoutineStep {
        host->Note("step" + std::to_string(step));
        // The post-increment picks the case by the old value and leaves the next one for the
        // following resume.
        switch (step++) {
            case 0:
                return WaitFrames(3);
            case 1:
                return WaitUntil([&] { return open; });
            default:
                return RoutineDone();
        }
    });
    FrameLoop::StepFrames(5, 0.016f);
    open = true;
    FrameLoop::Step(0.016f);
    // The start is at frame 0, so WaitFrames(3) resumes at frame 3. The condition is still false
    // through frame 5; "open" is set between frames, and frame 6 is the first to see it.
    EXPECT_EQ(host->journal, (std::vector<std::string>{"step0@0", "step1@3", "step2@6"}));
}

TEST(Routine, WaitForEndOfFrameResumesAfterTheGuiPassOfTheSameFrame) {
    TestWorld world;
    auto host = GameObject::Create("Host")->AddComponent<Host>();
    std::vector<std::string> order;
    EngineHooks::AddGuiHook([&] { order.push_back("gui"); });
    EngineHooks::AddEndOfFrameHook([&] { order.push_back("end hook"); });
    // Starts the routine from an Update, so that its first step falls inside frame 1. Started
    // directly from the test it would run at frame 0, outside any frame.
    struct Starter : SceneComponent {
        std::function<void()> once;
        void Update() override {
            if (!once) return;
            // The function is moved out and the member cleared before the call, so later Updates
            // return early. The explicit nullptr is needed because a moved-from std::function
            // isn't guaranteed to be empty.
            auto run = std::move(once);
            once = nullptr;
            run();
        }
    };
    auto starter = host->gameObject()->AddComponent<Starter>();
    starter->once = [&] {
        host->StartRoutine([&, step = 0]() mutable -> RoutineStep {
            order.push_back("step" + std::to_string(step) + "@" + std::to_string(Time::frameCount()));
            return step++ == 0 ? WaitForEndOfFrame() : RoutineDone();
        });
    };
    FrameLoop::StepFrames(2, 0.016f);
    // In frame 1 the routine resumes after the gui hook and before the end-of-frame hook, still
    // with frame number 1. The second frame shows the hooks alone, since the routine has finished.
    EXPECT_EQ(order, (std::vector<std::string>{"step0@1", "gui", "step1@1", "end hook", "gui", "end hook"}));
}

TEST(Routine, YieldedRoutineRunsToItsEndInsideTheOuterOne) {
    TestWorld world;
    auto host = GameObject::Create("Host")->AddComponent<Host>();
    auto handle = host->StartRoutine(Outer(*host));
    FrameLoop::StepFrames(2, 0.016f);
    // Neither handover costs a frame: Inner begins inside the same StartRoutine call as Outer, and
    // Outer goes on in the very frame in which Inner ends.
    EXPECT_EQ(host->journal, (std::vector<std::string>{"outer1@0", "inner1@0", "inner2@1", "outer2@1"}));
    EXPECT_FALSE(handle.IsRunning());
}

TEST(Routine, ExceptionInABodyIsLoggedAndEndsOnlyThatRoutine) {
    TestWorld world;
    LogCapture log;
    auto host = GameObject::Create("Host")->AddComponent<Host>();
    auto failing = host->StartRoutine(Throws(*host));
    int steps = 0;
    host->StartRoutine(Forever(steps));
    FrameLoop::StepFrames(2, 0.016f);
    EXPECT_FALSE(failing.IsRunning());
    // The counter's routine is untouched by the failure beside it: one step at the start and one
    // in each of the two frames.
    EXPECT_EQ(steps, 3);
    auto errors = log.Entries(LogType::Exception);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].message, "stream broke");
    EXPECT_EQ(errors[0].contextName, "Host");
}

TEST(Routine, WaitForRoutineWaitsForAnotherStart) {
    TestWorld world;
    auto host = GameObject::Create("Host")->AddComponent<Host>();
    auto slow = host->StartRoutine(WaitSecondsThenNote(*host, 0.5f));
    // The wait of 0.5 s ends in the second frame of 0.25 s. The first call of this step function
    // hands over the handle to wait for, and the second runs once that routine is over.
    host->StartRoutine([&, waited = false]() mutable -> RoutineStep {
        if (waited) {
            host->Note("after");
            return RoutineDone();
        }
        waited = true;
        return WaitForRoutine(slow);
    });
    FrameLoop::StepFrames(4, 0.25f);
    // The waiter was started after the routine it waits for, so it sees the end in the same routine pass.
    EXPECT_EQ(host->journal, (std::vector<std::string>{"begin@0", "end@2", "after@2"}));
}

// Drives a routine by hand, with no world, host or frame. MoveNext runs one step and doesn't
// enforce the wait it yields; that wait is only reported through Current for the caller to act on.
TEST(Routine, ManualAdvanceReportsEachYield) {
    int steps = 0;
    Routine routine =
        Routine::FromSteps([&]() -> RoutineStep { return ++steps < 3 ? WaitForSeconds(1.0f) : RoutineDone(); });
    EXPECT_TRUE(routine.MoveNext());
    EXPECT_EQ(routine.Current().kind, RoutineStep::Kind::WaitSeconds);
    EXPECT_TRUE(routine.MoveNext());
    EXPECT_FALSE(routine.MoveNext());
    EXPECT_TRUE(routine.IsFinished());
    // Calling MoveNext on a finished routine is allowed and goes on returning false.
    EXPECT_FALSE(routine.MoveNext());
}
