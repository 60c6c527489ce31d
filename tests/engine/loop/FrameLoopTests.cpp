// The frame: pass order, fixed steps and time scale, hooks, start-up, quit, pause and focus delivery, and the core
// timers on stepped frames.
#include <gtest/gtest.h>

#include <string>

#include "core/tasks/CancellationToken.h"
#include "core/tasks/Delay.h"
#include "core/tasks/MainThreadContext.h"
#include "core/time/Clock.h"
#include "engine/loop/Application.h"
#include "engine/loop/Debug.h"
#include "engine/loop/EngineHooks.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"
#include "engine/objects/World.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/objects/LifecycleProbe.h"

using namespace Engine;
using EngineTests::Journal;
using EngineTests::Only;
using EngineTests::Probe;

namespace {

// Records every pass of a frame, with the phase the loop reports.
struct PassRecorder : SceneComponent {
    // Only a reference is kept, so entries from the component and from the hooks land in one list
    // and their order can be compared.
    Journal& journal;
    explicit PassRecorder(Journal& journal) : journal(journal) {}
    void Start() override { journal.push_back("Start"); }
    void FixedUpdate() override { journal.push_back("FixedUpdate"); }
    void Update() override {
        journal.push_back("Update");
        // The work is posted during Update and not run on the spot. Its place in the journal shows
        // when the loop empties the main thread's queue: after Update and before LateUpdate of the
        // same frame.
        Core::MainThreadContext::Instance().Post([this] { journal.push_back("MainContext"); });
    }
    void LateUpdate() override { journal.push_back("LateUpdate"); }
    void OnGUI() override { journal.push_back("OnGUI"); }
    void OnDestroy() override { journal.push_back("OnDestroy"); }
};

struct TimeReader : SceneComponent {
    std::vector<float> deltas, times, fixedDeltas;
    void Update() override {
        deltas.push_back(Time::deltaTime());
        times.push_back(Time::time());
    }
    // The same deltaTime is read as in Update, but during a fixed step it has to give the length
    // of that step and not that of the frame.
    void FixedUpdate() override { fixedDeltas.push_back(Time::deltaTime()); }
};

}  // namespace

TEST(FrameLoop, PassesRunInTheirFixedOrder) {
    TestWorld world;
    Journal journal;
    auto object = GameObject::Create("Recorder");
    object->AddComponent<PassRecorder>(journal);
    EngineHooks::AddGuiHook([&] { journal.push_back("GuiHook"); });
    EngineHooks::AddEndOfFrameHook([&] {
        journal.push_back("EndOfFrameHook");
        // Destroy is deferred even when called this late. The object still goes within the same
        // frame, which is why OnDestroy is the last entry of a single Step.
        Object::Destroy(object);
    });
    // The frame is as long as one fixed step, 0.02 s, so FixedUpdate appears exactly once.
    FrameLoop::Step(0.02f);
    EXPECT_EQ(journal, (Journal{"Start", "FixedUpdate", "Update", "MainContext", "LateUpdate", "OnGUI", "GuiHook",
                                "EndOfFrameHook", "OnDestroy"}));
}

// Scaled time is saved up and spent in steps of 0.02 s, with the rest carried over. Two frames of
// 0.05 give 0.10 and so 5 steps: 2 in the first frame, and 3 in the second with the 0.01 left
// over. At half scale four frames of 0.02 give 0.04, so 2 steps. Three frames of 0.01 give 1 step
// and leave 0.01.
TEST(FrameLoop, FixedStepsAccumulateScaledTime) {
    struct Case {
        float timeScale;
        float frame;
        int frames;
        int fixedSteps;
    };
    for (Case c : {Case{1.0f, 0.02f, 3, 3}, Case{1.0f, 0.05f, 2, 5}, Case{0.5f, 0.02f, 4, 2}, Case{0.0f, 0.1f, 5, 0},
                   Case{1.0f, 0.01f, 3, 1}}) {
        // A new world for each case keeps the time scale and any leftover time of the previous
        // case out of the count.
        TestWorld world;
        Time::SetTimeScale(c.timeScale);
        auto reader = GameObject::Create("Reader")->AddComponent<TimeReader>();
        FrameLoop::StepFrames(c.frames, c.frame);
        EXPECT_EQ(static_cast<int>(reader->fixedDeltas.size()), c.fixedSteps)
            << "scale " << c.timeScale << ", frame " << c.frame;
        for (float delta : reader->fixedDeltas) EXPECT_FLOAT_EQ(delta, 0.02f);
    }
}

// With a scale of 0 the frames still run and are counted. Scaled time stands still, while unscaled
// and real time move on by 3 times 0.25, which is 0.75.
TEST(FrameLoop, TimeScaleZeroStopsScaledTimeOnly) {
    TestWorld world;
    Time::SetTimeScale(0.0f);
    auto reader = GameObject::Create("Reader")->AddComponent<TimeReader>();
    FrameLoop::StepFrames(3, 0.25f);
    EXPECT_EQ(reader->deltas, (std::vector<float>{0, 0, 0}));
    EXPECT_EQ(Time::time(), 0.0f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.75f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 0.75f);
    EXPECT_EQ(Time::frameCount(), 3);
}

TEST(FrameLoop, TimeScaleHalfHalvesDeltaAndTime) {
    TestWorld world;
    Time::SetTimeScale(0.5f);
    auto reader = GameObject::Create("Reader")->AddComponent<TimeReader>();
    FrameLoop::StepFrames(4, 0.25f);
    // The values 0.125 to 0.5 are exact in binary floating point, so whole vectors can be compared
    // without a tolerance.
    EXPECT_EQ(reader->deltas, (std::vector<float>{0.125f, 0.125f, 0.125f, 0.125f}));
    EXPECT_EQ(reader->times, (std::vector<float>{0.125f, 0.25f, 0.375f, 0.5f}));
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 1.0f);
}

// The cap of 0.1 applies to the scaled delta only. The unscaled delta keeps the full 2 seconds.
TEST(FrameLoop, LongFramesAreCappedByTheMaximumDelta) {
    TestWorld world;
    Time::SetMaximumDeltaTime(0.1f);
    FrameLoop::Step(2.0f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 2.0f);
}

TEST(FrameLoop, TimeSettersRejectImpossibleValues) {
    TestWorld world;
    EXPECT_THROW(Time::SetTimeScale(-1.0f), Core::ArgumentOutOfRangeException);
    EXPECT_THROW(Time::SetFixedDeltaTime(0.0f), Core::ArgumentOutOfRangeException);
    EXPECT_THROW(Time::SetMaximumDeltaTime(-0.1f), Core::ArgumentOutOfRangeException);
    EXPECT_THROW(FrameLoop::Step(-0.01f), Core::ArgumentOutOfRangeException);
    // A refused value must change nothing, so the fixed step and the scale still have their
    // defaults after the throws.
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

// An exception ends only the piece of work that threw it. Across the two frames the hook throws
// twice and the posted work once, which makes the 3 entries. The failing hook stays registered,
// and the one behind it still runs in both frames.
TEST(FrameLoop, ExceptionInHooksAndPostedWorkIsLoggedAndTheLoopGoesOn) {
    TestWorld world;
    LogCapture log;
    FrameLoop::Start();
    int laterHookRuns = 0;
    EngineHooks::AddEndOfFrameHook([] { throw std::runtime_error("hook failed"); });
    EngineHooks::AddEndOfFrameHook([&] { ++laterHookRuns; });
    Core::MainThreadContext::Instance().Post([] { throw Core::FormatException("bad order"); });
    FrameLoop::StepFrames(2, 0.016f);
    EXPECT_EQ(laterHookRuns, 2);
    EXPECT_EQ(log.Entries(LogType::Exception).size(), 3u);
    EXPECT_TRUE(log.Has(LogType::Exception, "System.FormatException: bad order"));
    EXPECT_TRUE(log.Has(LogType::Exception, "hook failed"));
}

TEST(FrameLoop, StartRunsTheStartHooksInOrderBeforeTheFirstScene) {
    TestWorld world;
    Journal journal;
    EngineHooks::AddStartHook("ThreadDispatcher", [&] { journal.push_back("dispatcher"); });
    EngineHooks::AddStartHook("GuidMap", [&] { journal.push_back("guids"); });
    EngineHooks::AddStartHook("Privacy", [&] { journal.push_back("privacy"); });
    SceneManager::RegisterScene("Main", [&] { journal.push_back("scene"); });
    EXPECT_EQ(EngineHooks::StartHookNames(), (std::vector<std::string>{"ThreadDispatcher", "GuidMap", "Privacy"}));
    // Adding hooks and scenes does not start the game; it counts as playing only after Start.
    EXPECT_FALSE(Application::isPlaying());
    FrameLoop::Start("Main");
    // Hooks run in the order they were added, and the scene is built after all of them, so scene
    // code can rely on what the hooks set up.
    EXPECT_EQ(journal, (Journal{"dispatcher", "guids", "privacy", "scene"}));
    EXPECT_TRUE(Application::isPlaying());
    // The thread that called Start now counts as the main thread.
    EXPECT_TRUE(Core::MainThreadContext::IsMainThread());
}

TEST(FrameLoop, QuitStopsTheRunnerAfterTheFrameAndDeliversQuitOnce) {
    TestWorld world;
    Journal journal;
    auto probe = GameObject::Create("Game")->AddComponent<Probe>("A", journal);
    // The per-frame entries are switched off so that the journal stays short and its last entry is
    // the interesting one.
    probe->journalUpdates = false;
    int frames = 0;
    probe->onUpdate = [&] {
        if (++frames == 2) Application::Quit();
    };
    EngineHooks::AddQuitHook([&] { journal.push_back("store.Save"); });
    int run = FrameLoop::StepFrames(10, 0.016f);
    // The quit is asked for in frame 2 of 10. That frame is finished, and then the runner stops
    // and returns 2.
    EXPECT_EQ(run, 2);
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_FALSE(Application::isPlaying());
    EXPECT_EQ(Only(journal, "Quit"), Journal{"A.Quit"});
    // Components hear of the quit before the hooks do, so a store saved in a hook includes what
    // they wrote in their last moments.
    EXPECT_EQ(journal.back(), "store.Save");
    // A step after the quit reaches no Update, so the count stays at 2.
    FrameLoop::Step(0.016f);
    EXPECT_EQ(frames, 2);
}

// Of the three components only A is both enabled and on an active object. B is disabled and the
// object of C is inactive, so neither may appear in the journal.
TEST(FrameLoop, PauseAndFocusReachEnabledComponentsThenHooks) {
    TestWorld world;
    Journal journal;
    GameObject::Create("A")->AddComponent<Probe>("A", journal);
    GameObject::Create("B")->AddComponent<Probe>("B", journal)->SetEnabled(false);
    auto hidden = GameObject::Create("C");
    hidden->AddComponent<Probe>("C", journal);
    hidden->SetActive(false);
    EngineHooks::AddPauseHook(
        [&](bool paused) { journal.push_back(paused ? "hook.Pause(true)" : "hook.Pause(false)"); });
    EngineHooks::AddFocusHook(
        [&](bool focused) { journal.push_back(focused ? "hook.Focus(true)" : "hook.Focus(false)"); });
    // Creating, disabling and hiding the objects may already have left entries, and these must not
    // mix with the messages checked below.
    journal.clear();
    FrameLoop::SendApplicationFocus(false);
    FrameLoop::SendApplicationPause(true);
    EXPECT_FALSE(Application::isFocused());
    FrameLoop::SendApplicationPause(false);
    FrameLoop::SendApplicationFocus(true);
    EXPECT_EQ(journal, (Journal{"A.Focus(false)", "hook.Focus(false)", "A.Pause(true)", "hook.Pause(true)",
                                "A.Pause(false)", "hook.Pause(false)", "A.Focus(true)", "hook.Focus(true)"}));
}

TEST(FrameLoop, HookRemovedDuringARunIsSkippedAndAddedOneWaits) {
    TestWorld world;
    Journal journal;
    // The id starts at 0 because the first hook needs to name the second one, which can only be
    // added after it. The capture by reference lets it see the real id when it runs.
    HookId second = 0;
    EngineHooks::AddEndOfFrameHook([&] {
        journal.push_back("first");
        EngineHooks::Remove(second);
        EngineHooks::AddEndOfFrameHook([&] { journal.push_back("added"); });
    });
    second = EngineHooks::AddEndOfFrameHook([&] { journal.push_back("second"); });
    FrameLoop::Step(0.016f);
    // The hook list may change while it is being run. The second hook is removed before its turn
    // and skipped, and the one added meanwhile does not run in this frame.
    EXPECT_EQ(journal, (Journal{"first"}));
    // Removing the same id again reports false, since it is already gone.
    EXPECT_FALSE(EngineHooks::Remove(second));
}

TEST(FrameLoop, PhaseIsReportedDuringTheFrame) {
    TestWorld world;
    FramePhase seen = FramePhase::None;
    EngineHooks::AddEndOfFrameHook([&] { seen = FrameLoop::CurrentPhase(); });
    FrameLoop::Step(0.016f);
    // The phase has to be copied inside the hook, because it can only be seen while the frame
    // runs. After Step returns, the loop is no longer in a frame.
    EXPECT_EQ(seen, FramePhase::EndOfFrame);
    EXPECT_FALSE(FrameLoop::IsInFrame());
}

// The inner Step throws inside the hook, and the loop logs that like any other failing hook. The
// frame count of 1 shows that the refused step was not counted while the outer frame was
// completed.
TEST(FrameLoop, SteppingFromInsideAFrameIsRefused) {
    TestWorld world;
    LogCapture log;
    EngineHooks::AddEndOfFrameHook([] { FrameLoop::Step(0.016f); });
    FrameLoop::Step(0.016f);
    EXPECT_TRUE(log.Has(LogType::Exception,
                        "System.InvalidOperationException: A frame cannot be stepped from inside a frame."));
    EXPECT_EQ(Time::frameCount(), 1);
}

TEST(FrameLoop, RealTimeRunnerRunsTheAskedFrames) {
    TestWorld world;
    QualitySettings::SetVSyncCount(0);
    // A target of 1000 allows about 1 ms per frame, so the test waits very little.
    Application::SetTargetFrameRate(1000);
    FrameLoop::RunRealTime(3);
    EXPECT_EQ(Time::frameCount(), 3);
    // Real frames have no exact length, so only some progress can be asked for.
    EXPECT_GT(Time::unscaledTime(), 0.0f);
}

// Three kinds of timer have to fire in the same frame, the first one whose unscaled time reaches
// the delay. At 1/60 s a delay of 100 ms needs 6 frames. At 0.02 s a delay of 50 ms needs 3, as
// two frames make only 40 ms. A delay of 0 fires in the next frame, and a time scale of 0 changes
// nothing.
TEST(FrameLoop, SteppedFramesCarryEveryCoreTimerAtUnscaledGameTime) {
    struct Case {
        int delayMs;
        float frame;
        float timeScale;
        int firesInFrame;
    };
    for (Case c : {Case{100, 1.0f / 60.0f, 1.0f, 6}, Case{0, 1.0f / 60.0f, 1.0f, 1}, Case{50, 0.02f, 1.0f, 3},
                   Case{10'000, 1.0f / 60.0f, 1.0f, 600}, Case{100, 1.0f / 60.0f, 0.0f, 6}}) {
        SCOPED_TRACE("delay " + std::to_string(c.delayMs) + " ms, frame " + std::to_string(c.frame) + " s, scale " +
                     std::to_string(c.timeScale));
        TestWorld world;
        FrameLoop::Start();
        Time::SetTimeScale(c.timeScale);
        FrameLoop::Step(c.frame);  // the run is stepped from here on; its frames count from 0
        int timerFrame = 0;
        // The callback notes the frame count while it runs. One is subtracted later for the frame
        // stepped before the timers were set.
        Core::MainThreadContext::Instance().ScheduleTimer(c.delayMs, [&] { timerFrame = Time::frameCount(); });
        Core::Task<void> delay = Core::Delay(c.delayMs);
        Core::CancellationTokenSource timeout;
        timeout.CancelAfter(c.delayMs);
        int delayFrame = 0;
        int timeoutFrame = 0;
        // The limit leaves a few frames beyond the expected one. A late timer is then reported
        // with its wrong frame, and one that never fires leaves a 0 instead of looping forever.
        while (Time::frameCount() < c.firesInFrame + 5) {
            FrameLoop::Step(c.frame);
            // A 0 means not seen yet, so only the first frame in which the state has changed is
            // kept. These two are polled after the step, while the timer above reports itself from
            // inside it.
            if (!delayFrame && delay.IsCompleted()) delayFrame = Time::frameCount() - 1;
            if (!timeoutFrame && timeout.IsCancellationRequested()) timeoutFrame = Time::frameCount() - 1;
        }
        EXPECT_EQ(timerFrame - 1, c.firesInFrame);
        EXPECT_EQ(delayFrame, c.firesInFrame);
        EXPECT_EQ(timeoutFrame, c.firesInFrame);
    }
}

// Stepping frames puts the core timers on game time, and that stays so after the steps are done.
// The real-time run has to switch them back, or later delays would wait for steps that nobody
// makes.
TEST(FrameLoop, ARealTimeRunHandsTheCoreTimersBackToTheClock) {
    TestWorld world;
    QualitySettings::SetVSyncCount(0);
    Application::SetTargetFrameRate(1000);
    FrameLoop::StepFrames(2, 0.5f);
    EXPECT_TRUE(Core::TimerTime::IsStepped());
    FrameLoop::RunRealTime(1);
    EXPECT_FALSE(Core::TimerTime::IsStepped());
}
