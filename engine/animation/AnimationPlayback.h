// What both players share: where in a clip a playing state is, and which of its events a step has passed.
#pragma once

#include <functional>

#include "engine/animation/AnimationClip.h"

namespace Engine::Detail {

// Default becomes the clip's own mode; the clip's Default becomes Once.
WrapMode ResolveWrapMode(WrapMode requested, const AnimationClip& clip);

// The clip time that state time (seconds since the state began) shows: clamped to 0..length when playing
// once (Once, Clamp, ClampForever), repeated for Loop, back and forth for PingPong.
float ClipTime(float stateTime, float length, WrapMode resolvedMode);

// Calls fire for every event of the clip that a step from stateTime `from` to `to` passed, in playback order,
// stopping early once fire returns false. A step covers (from, to], and 0 itself when from is 0, so a state's
// first step fires events at time 0 and consecutive steps never fire one twice. Playing once, events after the
// clip's end never fire; Loop fires each cycle's events; PingPong fires them going out and coming back. A
// backward step (to < from) fires nothing.
void ForEachEventPassed(const AnimationClip& clip, float from, float to, WrapMode resolvedMode,
                        const std::function<bool(const AnimationEvent&)>& fire);

}  // namespace Engine::Detail
