// The scripted finger: touch events queued in Engine::Input, frames stepped by the frame loop.
#include "engine/ui/UIPointer.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/loop/FrameLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIQuery.h"

namespace Engine::UI {

namespace {

// Feeds one finger's touches to the input and, for taps and drags, steps a frame after each event.
// The three queueing calls share this id, which makes them parts of one touch, so a press has to
// come before its moves and its release. Calls that take a path turn it into a pixel position
// first.
constexpr int kFinger = 0;

}  // namespace

void UIPointer::Press(Vector2 pixels) { Input::InjectTouch(kFinger, TouchPhase::Began, pixels); }
void UIPointer::MoveTo(Vector2 pixels) { Input::InjectTouch(kFinger, TouchPhase::Moved, pixels); }
void UIPointer::Release(Vector2 pixels) { Input::InjectTouch(kFinger, TouchPhase::Ended, pixels); }

void UIPointer::Tap(Vector2 pixels, float frameSeconds) {
    Press(pixels);
    FrameLoop::Step(frameSeconds);
    Release(pixels);
    FrameLoop::Step(frameSeconds);
}

void UIPointer::Drag(Vector2 from, Vector2 to, int steps, float frameSeconds) {
    // At least one move is made, which also keeps the division below from dividing by zero.
    steps = std::max(steps, 1);
    Press(from);
    FrameLoop::Step(frameSeconds);
    for (int i = 1; i <= steps; ++i) {
        // Counting from 1 skips the start, where the press already is: x from 0 to 100 in four
        // steps gives 25, 50, 75 and 100.
        MoveTo(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
        FrameLoop::Step(frameSeconds);
    }
    Release(to);
    FrameLoop::Step(frameSeconds);
}

Vector2 UIPointer::CenterOf(std::string_view path) {
    // Brings the canvases up to date before the rectangle is read.
    Canvas::ForceUpdateCanvases();
    return UIQuery::ScreenRectOf(path).center();
}

void UIPointer::TapPath(std::string_view path, float frameSeconds) { Tap(CenterOf(path), frameSeconds); }

}  // namespace Engine::UI
