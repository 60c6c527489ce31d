// Drives the primary pointer at screen pixels for tests and scripted play: a finger (id 0) that presses, moves
// and lifts through Engine::Input, so the event system sees what a player's touch gives it. Press, MoveTo and
// Release only queue the event for the next frame that reads input; Tap, Drag and TapPath also step the frames
// (FrameLoop::Step of frameSeconds each), so the event system handles each part in its own frame.
#pragma once

#include <string_view>

#include "engine/math/Vector2.h"

namespace Engine::UI {

class UIPointer {
public:
    UIPointer() = delete;

    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    static void Press(Vector2 pixels);
    static void MoveTo(Vector2 pixels);
    static void Release(Vector2 pixels);

    // Press, a frame, release, a frame.
    static void Tap(Vector2 pixels, float frameSeconds = kFrameSeconds);
    // Press at from, a frame; steps moves of equal length to to, a frame each; release, a frame.
    static void Drag(Vector2 from, Vector2 to, int steps = 4, float frameSeconds = kFrameSeconds);
    // A tap at the centre of the element at the path (UIQuery::ScreenRectOf; an unknown path is its error).
    static void TapPath(std::string_view path, float frameSeconds = kFrameSeconds);
    // The centre of the element's rectangle on screen, in pixels.
    static Vector2 CenterOf(std::string_view path);
};

}  // namespace Engine::UI
