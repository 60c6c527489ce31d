// The tweening library's hub: advances every running tween once per frame and reaches them by id or target.
// Main thread only.
#pragma once

#include <string_view>

#include "engine/tween/TweenTarget.h"

namespace Engine {

class TweenManager {
public:
    // One frame: each tween that runs on its own advances by scaledDelta, or by unscaledDelta when it ignores the
    // time scale, in creation order. Tweens created during the update wait for the next one; a tween whose target
    // or link was destroyed is dropped without running anything; calling Update from a callback does nothing.
    static void Update(float scaledDelta, float unscaledDelta);

    // By id or by target (a tween's target or link): only tweens that run on their own, never those inside a
    // sequence. Each returns how many tweens it reached.
    static int KillById(std::string_view id, bool complete = false);
    static int KillByTarget(const TweenTarget& target, bool complete = false);
    // Jumps to the end with every callback (then auto-kill applies).
    static int CompleteById(std::string_view id);
    static int CompleteByTarget(const TweenTarget& target);
    static int PauseById(std::string_view id);
    static int PauseByTarget(const TweenTarget& target);
    static int PlayById(std::string_view id);
    static int PlayByTarget(const TweenTarget& target);
    // True while a tween with it is active and playing.
    static bool IsTweeningById(std::string_view id);
    static bool IsTweeningByTarget(const TweenTarget& target);

    // Runs Update once per frame from the frame loop's end-of-frame hook (after LateUpdate and the GUI pass,
    // before destroyed objects are freed) with the frame's Time::deltaTime and Time::unscaledDeltaTime. Called
    // once at start-up; calling again replaces the earlier hook (so it survives a test's world reset). Detached,
    // the hook stays registered but does nothing.
    static void AttachToFrameLoop();
    static void DetachFromFrameLoop();

    // Active tweens that run on their own (paused ones included).
    static int ActiveCount();
    static void KillAll(bool complete = false);
    // Drops every tween without running any callback: for tests and for shutting the engine down.
    static void Reset();
};

}  // namespace Engine
