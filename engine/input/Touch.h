// One finger on the screen as a frame sees it.
#pragma once

#include "engine/math/Vector2.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// Positions are screen pixels from the bottom-left corner.
struct Touch {
    int fingerId = 0;  // stays the same for the whole life of the touch
    Vector2 position;
    Vector2 deltaPosition;  // movement since the previous frame; zero in the frame it began
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace Engine
