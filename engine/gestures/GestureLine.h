// A drawing as the gesture recogniser sees it: lines of 2-D points, each open or closed, and the answer it gives.
#pragma once

#include <vector>

#include "engine/math/Vector2.h"

namespace Engine::Gestures {

struct GestureLine {
    std::vector<Vector2> points;
    bool closed = false;  // the line runs back from its last point to its first
};

// A pattern is its open lines of normalised points; the recogniser never needs more of it.
using PatternLines = std::vector<std::vector<Vector2>>;

struct RecognitionMatch {
    int patternIndex = -1;  // into the patterns handed over; -1 when none could be compared
    float score = 0.0f;     // 0 (nothing alike) .. 1 (the same shape)

    bool HasPattern() const { return patternIndex >= 0; }
};

}  // namespace Engine::Gestures
