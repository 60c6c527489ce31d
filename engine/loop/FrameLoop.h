// The engine's only main loop. One frame: the frame-start hooks, pending Starts, fixed steps (each FixedUpdate followed
// by the physics contact step), Update, routines, the main-thread context's pump, LateUpdate, the GUI pass, the render
// hooks, end-of-frame routines and hooks, deferred destruction; then a quit requested by the game or by a quit signal
// is delivered.
#pragma once

#include <string_view>

namespace Engine {

enum class FramePhase {
    None,  // between frames
    Start,
    FixedUpdate,
    Update,
    Routines,
    MainContext,
    LateUpdate,
    Gui,
    Render,
    EndOfFrame,
    Destroy,
};

class FrameLoop {
public:
    // Installs the calling thread as the main thread, sends unhandled errors of posted work to the engine log,
    // runs the engine-start hooks in their order, marks the application playing and, when a name is given,
    // loads that scene.
    static void Start(std::string_view firstScene = {});

    // One frame lasting deltaSeconds of real time (tests and headless runs). Stepped frames also move
    // Core::TimerTime, so core timers and delays advance by the frames stepped, not by the wall clock. A frame
    // that ends with a quit request delivers the quit; after that, stepping does nothing. A negative or
    // non-finite delta throws ArgumentOutOfRangeException("deltaSeconds").
    static void Step(float deltaSeconds);
    // Steps up to count frames, stopping once quit has been delivered; returns the frames run.
    static int StepFrames(int count, float deltaSeconds);
    // Runs frames at the pace of vSyncCount (60 Hz / count) or targetFrameRate (30 when unset) until quit, or
    // for maxFrames frames when that is not negative. Frame times are measured on Core::Clock(), and the core
    // timers follow its steady time again.
    static void RunRealTime(int maxFrames = -1);

    // Delivered to the active scene components, then to the registered hooks.
    static void SendApplicationPause(bool paused);
    static void SendApplicationFocus(bool focused);

    static bool IsInFrame();
    static FramePhase CurrentPhase();

private:
    friend class World;
    static void RunFrame(float deltaSeconds, bool realTime);
    static void DeliverQuit();
    static void Reset();
};

}  // namespace Engine
