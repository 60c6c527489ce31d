// Callbacks other engine modules register explicitly at start-up: engine start, frame start, GUI pass, render,
// end of frame, pause, focus and quit. Each runs in registration order; an exception is logged and the next hook still
// runs.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Engine {

using HookId = uint64_t;  // 0 names nothing

class EngineHooks {
public:
    // Run once by FrameLoop::Start, before the first scene is loaded.
    static HookId AddStartHook(std::string name, std::function<void()> hook);
    // First thing in every frame, before its input is fixed (for example the window's events).
    static HookId AddFrameStartHook(std::function<void()> hook);
    // After the GUI pass, before the end-of-frame routines: where the frame's picture is drawn and presented.
    static HookId AddRenderHook(std::function<void()> hook);
    // After the GUI pass and the end-of-frame routines, before deferred destruction (for example the input's
    // per-frame reset).
    static HookId AddEndOfFrameHook(std::function<void()> hook);
    // In the GUI pass, after the components' OnGUI.
    static HookId AddGuiHook(std::function<void()> hook);
    // After the components have had OnApplicationPause / OnApplicationFocus / OnApplicationQuit (for example
    // the key-value store's save).
    static HookId AddPauseHook(std::function<void(bool paused)> hook);
    static HookId AddFocusHook(std::function<void(bool focused)> hook);
    static HookId AddQuitHook(std::function<void()> hook);
    // Removing during a run takes effect at once: a removed hook that has not run yet is skipped.
    static bool Remove(HookId id);
    // The start hooks' names in their order.
    static std::vector<std::string> StartHookNames();

private:
    friend class FrameLoop;
    friend class World;
    static void RunStartHooks();
    static void RunFrameStartHooks();
    static void RunRenderHooks();
    static void RunEndOfFrameHooks();
    static void RunGuiHooks();
    static void RunPauseHooks(bool paused);
    static void RunFocusHooks(bool focused);
    static void RunQuitHooks();
    static void Reset();
};

}  // namespace Engine
