// Runs frames in the fixed pass order, stepped by tests or paced in real time.
#include "engine/loop/FrameLoop.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <exception>
#include <string>
#include <thread>

#include "core/errors/Exception.h"
#include "core/tasks/MainThreadContext.h"
#include "core/tasks/UnhandledException.h"
#include "core/time/Clock.h"
#include "engine/loop/Application.h"
#include "engine/loop/Debug.h"
#include "engine/loop/EngineHooks.h"
#include "engine/loop/QuitSignals.h"
#include "engine/loop/Time.h"
#include "engine/objects/World.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneManager.h"

namespace Engine {

namespace {

// Runs whole frames and holds the little state that lasts between them: the current phase, the
// fixed-step time not yet used up, and whether quit has been delivered. Stepped and real-time runs
// both go through RunFrame, which hands the frame's length to Time, then uses the scaled result to
// decide how many fixed steps to run. The phase doubles as a guard against stepping a frame from
// inside another. Once quit is delivered, no further frame runs until Reset.
struct LoopState {
    FramePhase phase = FramePhase::None;
    double fixedAccumulator = 0.0;
    bool quitDelivered = false;
};

LoopState& State() {
    static LoopState state;
    return state;
}

// Seconds between frames in real time: vertical sync wins over the target rate, as on the device.
double FrameInterval() {
    // One vertical sync per frame gives 1/60 s and two give 2/60 s. With none, a target of 50
    // gives 0.02 s, and zero or a negative target falls back to 30.
    int vSync = QualitySettings::vSyncCount();
    if (vSync > 0) return vSync / 60.0;
    int target = Application::targetFrameRate();
    return 1.0 / (target > 0 ? target : 30);
}

void PumpMainContext() {
    auto& context = Core::MainThreadContext::Instance();
    // The thread that runs frames is the main thread by definition.
    if (!Core::MainThreadContext::IsMainThread()) Core::MainThreadContext::Install();
    // An exception that escapes the pump is logged here, so the frame goes on to its later passes
    // and its phase still returns to None.
    try {
        context.Pump();
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
}

}  // namespace

void FrameLoop::Start(std::string_view firstScene) {
    Core::MainThreadContext::Install();
    // Set before the start hooks run, so errors from work they post already have a handler.
    Core::SetUnhandledExceptionHandler([](std::exception_ptr error) { Debug::LogException(error); });
    EngineHooks::RunStartHooks();
    Application::SetPlaying(true);
    if (!firstScene.empty()) SceneManager::LoadScene(firstScene);
}

void FrameLoop::Step(float deltaSeconds) {
    // Written as a negated comparison so that NaN, which fails every comparison, is rejected too.
    if (!(deltaSeconds >= 0.0f) || !std::isfinite(deltaSeconds)) {
        throw Core::ArgumentOutOfRangeException("deltaSeconds", "A frame cannot last a negative or endless time.");
    }
    RunFrame(deltaSeconds, false);
}

int FrameLoop::StepFrames(int count, float deltaSeconds) {
    int run = 0;
    // The frame that delivers quit is counted: if quit comes in the third of ten frames, the
    // result is 3. A count of zero or less runs nothing.
    while (run < count && !State().quitDelivered) {
        Step(deltaSeconds);
        ++run;
    }
    return run;
}

void FrameLoop::RunRealTime(int maxFrames) {
    const double interval = FrameInterval();
    int64_t previousStart = Core::Clock().SteadyMilliseconds();
    for (int frame = 0; (maxFrames < 0 || frame < maxFrames) && !State().quitDelivered; ++frame) {
        int64_t start = Core::Clock().SteadyMilliseconds();
        // The first frame has no predecessor to measure against; it is given one frame interval.
        double delta = frame == 0 ? interval : static_cast<double>(start - previousStart) / 1000.0;
        previousStart = start;
        RunFrame(static_cast<float>(delta), true);
        int64_t elapsed = Core::Clock().SteadyMilliseconds() - start;
        // Truncated to whole milliseconds, so 1/60 s becomes 16. At 30 frames per second a frame
        // that took 10 ms sleeps for 23; one that overran does not sleep, and the next delta
        // carries the extra time.
        int64_t remaining = static_cast<int64_t>(interval * 1000.0) - elapsed;
        if (remaining > 0 && !State().quitDelivered) std::this_thread::sleep_for(std::chrono::milliseconds(remaining));
    }
}

void FrameLoop::RunFrame(float deltaSeconds, bool realTime) {
    auto& s = State();
    if (s.quitDelivered) return;
    if (s.phase != FramePhase::None) {
        throw Core::InvalidOperationException("A frame cannot be stepped from inside a frame.");
    }
    // Repeated every frame, so frames stepped without Start also count as playing.
    Application::SetPlaying(true);

    s.phase = FramePhase::Start;
    EngineHooks::RunFrameStartHooks();
    // Comes after the frame-start hooks, which therefore still read the previous frame's times and
    // frame count.
    float scaledDelta = Time::BeginFrame(deltaSeconds, realTime);

    World::RunPendingStarts();

    s.phase = FramePhase::FixedUpdate;
    // What is left over carries into the next frame. With a 0.02 s step and frames of 1/60 s, the
    // first frame runs no step, and the second reaches about 0.0333, runs one and keeps about
    // 0.0133.
    s.fixedAccumulator += scaledDelta;
    const double fixedStep = Time::fixedDeltaTime();
    while (s.fixedAccumulator >= fixedStep) {
        s.fixedAccumulator -= fixedStep;
        Time::BeginFixedStep();
        World::RunFixedUpdate();
        if (Physics::autoSimulation()) Physics::Simulate(static_cast<float>(fixedStep));
        Time::EndFixedStep();
    }

    s.phase = FramePhase::Update;
    World::RunUpdate();

    s.phase = FramePhase::Routines;
    World::RunRoutines();

    s.phase = FramePhase::MainContext;
    PumpMainContext();

    s.phase = FramePhase::LateUpdate;
    World::RunLateUpdate();

    s.phase = FramePhase::Gui;
    World::RunGui();
    EngineHooks::RunGuiHooks();

    s.phase = FramePhase::Render;
    EngineHooks::RunRenderHooks();

    s.phase = FramePhase::EndOfFrame;
    World::RunEndOfFrameRoutines();
    EngineHooks::RunEndOfFrameHooks();

    s.phase = FramePhase::Destroy;
    // Kept after every other pass, so objects waiting for deferred destruction last until the
    // frame's callbacks are done.
    World::RunDeferredDestroys();

    s.phase = FramePhase::None;
    // A quit the game has already requested keeps its own exit code. Otherwise SIGTERM, 15 on
    // Linux, gives 143.
    if (int signal = QuitSignals::Received(); signal != 0 && !Application::quitRequested()) {
        Application::Quit(128 + signal);
    }
    if (Application::quitRequested()) DeliverQuit();
}

void FrameLoop::SendApplicationPause(bool paused) {
    World::DeliverApplicationPause(paused);
    EngineHooks::RunPauseHooks(paused);
}

void FrameLoop::SendApplicationFocus(bool focused) {
    // Updated first, so components and hooks that ask the application about focus see the new
    // value.
    Application::SetFocused(focused);
    World::DeliverApplicationFocus(focused);
    EngineHooks::RunFocusHooks(focused);
}

bool FrameLoop::IsInFrame() { return State().phase != FramePhase::None; }
FramePhase FrameLoop::CurrentPhase() { return State().phase; }

void FrameLoop::DeliverQuit() {
    auto& s = State();
    if (s.quitDelivered) return;
    // Set before anything is notified, so a quit handler that steps a frame finds nothing to run
    // and quit cannot be delivered twice.
    s.quitDelivered = true;
    World::DeliverApplicationQuit();
    EngineHooks::RunQuitHooks();
    Application::SetPlaying(false);
}

void FrameLoop::Reset() { State() = LoopState{}; }

}  // namespace Engine
