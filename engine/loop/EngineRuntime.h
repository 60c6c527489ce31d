// The engine's side of start-up and of a headless run, in the order the game executable performs them; one
// function per step so tests can run each.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "engine/loop/LaunchOptions.h"

namespace Engine {

class EngineRuntime {
public:
    EngineRuntime() = delete;

    // Frame length of a headless run: a steady 60 frames per second of game time.
    static constexpr float kHeadlessFrameSeconds = 1.0f / 60.0f;

    // Before FrameLoop::Start: creates the data and cache directories and sets the application's paths
    // (persistent data, temporary cache, streaming assets under BREWDOCK_ASSETS_DIR "/StreamingAssets", data
    // path BREWDOCK_ASSETS_DIR), seeds Engine::Random and Core::Random when a seed is given, opens the key-value
    // store in the persistent data path, puts the options' prefs into it (unsaved) and registers the engine's
    // own hooks. False, with the reason in error, when a directory cannot be chosen or created.
    static bool Boot(const LaunchOptions& options, const LaunchEnvironment& environment, std::string& error);

    // The engine modules' hooks, in their order: the resources' end-of-frame pass, the input's end-of-frame reset,
    // the key-value store's Save when the application pauses and when it quits. Registering again replaces them.
    static void RegisterEngineHooks();

    // Steps up to frames frames of kHeadlessFrameSeconds, requesting quit before the last so the quit (and the
    // store's save) is delivered at its end; stops early when the game quits. Returns the frames run.
    static int RunHeadless(int frames);
    // Runs frames in real time until the game or a quit signal quits; returns the frames run.
    static int RunUntilQuit();

    // Saves and closes the key-value store.
    static void Shutdown();

    // "brewdock: ran 600 frames headless (10.0 s game time)"; "in the window" in place of "headless" for a run
    // in the window.
    static std::string Summary(int frames, float gameSeconds, bool inWindow = false);

    // Without --headless: opens the window and the sound, each failure one line on err ("brewdock: cannot open
    // the window (<reason>); running headless", "brewdock: cannot open the audio device (<reason>); running
    // silent"); then, in every run, hooks the frame's picture and the screenshots (FramePresenter).
    static void OpenPlayer(const LaunchOptions& options, std::ostream& err);
    // Saves the last screenshot (a failure is one line on err), then closes the sound and the window.
    static void ClosePlayer(std::ostream& err);

    // The whole executable: parse, check the screenshot folder, boot, OpenPlayer, registerGame (scenes and start
    // hooks), FrameLoop::Start(firstScene), the run (stepped with --frames, in the window too when it is open;
    // else "brewdock: running until quit" on out, then real time until quit), ClosePlayer, shutdown, summary on
    // out. Returns the exit code: 2 with the reason and the usage on err for bad options, 2 with the reason for an
    // unusable screenshot folder, 1 when boot fails, else the application's exit code. The executable installs
    // QuitSignals before calling it.
    static int Main(const std::vector<std::string>& args, const LaunchEnvironment& environment,
                    const std::function<void()>& registerGame, std::string_view firstScene, std::ostream& out,
                    std::ostream& err);
};

}  // namespace Engine
