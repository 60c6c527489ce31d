// Per-frame input: what the keys, mouse buttons and touches did, fixed for the frame when the frame first looks.
#pragma once

#include <string>
#include <string_view>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

// Events arrive through Inject* (the window, tests, scripted play; any thread) and wait in a queue. A frame's
// first query (or BeginFrame) folds the queue in, so every reader in a frame sees the same input; events injected
// after that wait for the next frame. A press is "down" in exactly the frame it takes effect, held until released,
// and "up" in the frame the release takes effect. Queries are main-thread only.
class Input {
public:
    Input() = delete;

    // Optional at the start of a frame: fixes the frame's input now rather than at its first query.
    static void BeginFrame();
    // The per-frame reset, run by the frame loop once at the end of every frame: this frame's down / up edges
    // end, lifted touches leave, the others turn Stationary. A frame that never queried input still takes (and
    // ends) the events queued for it.
    static void EndFrame();
    // Forgets every key, button, touch and queued event, and restores the switches' defaults (tests).
    static void Reset();
    // Nothing counts as pressed, held or touched for the rest of this frame; the next frame sees the held keys,
    // buttons and touches again (without new down edges).
    static void ResetInputAxes();

    // Touches (ordered by when they began). With multi-touch off only the first finger is tracked: a finger
    // that lands while another is down is ignored until it lifts.
    static int touchCount();
    static Touch GetTouch(int index);  // ArgumentOutOfRangeException("index") outside 0..touchCount()-1
    static bool multiTouchEnabled();   // true by default
    static void SetMultiTouchEnabled(bool enabled);
    // The first touch also acts as mouse button 0 and moves mousePosition, as on a phone (true by default).
    static bool simulateMouseWithTouches();
    static void SetSimulateMouseWithTouches(bool enabled);

    // Buttons 0 (primary), 1 (secondary), 2 (middle); another index throws ArgumentOutOfRangeException("button").
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();  // screen pixels from the bottom-left corner, z = 0
    // The wheel's movement this frame (y positive away from the user); zero in a frame without scrolling.
    static Vector2 mouseScrollDelta();
    // Whether a mouse has reported anything since the last Reset (touches playing the mouse do not count).
    static bool mousePresent();

    // The text typed this frame, UTF-8: "\b" for each backspace and "\n" for each return, in typing order; "" in
    // a frame without typing.
    static std::string inputString();

    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    // Queued; they take effect in the first frame that looks at input after them.
    static void InjectKey(KeyCode key, bool down);
    static void InjectMouseButton(int button, bool down);
    static void InjectMousePosition(Vector3 position);
    // Adds to the frame's mouseScrollDelta.
    static void InjectMouseScroll(Vector2 delta);
    // Typed text (the window's text input, or a test); appended to the frame's inputString as given.
    static void InjectText(std::string_view utf8);
    // Began starts a finger, Moved moves it, Stationary leaves it, Ended / Canceled lift it at `position`.
    // A finger shows one begin or end per frame: a tap begun and ended before one frame is Began in that frame
    // and Ended in the next. Events for a finger that is not down are ignored.
    static void InjectTouch(int fingerId, TouchPhase phase, Vector2 position);
};

}  // namespace Engine
