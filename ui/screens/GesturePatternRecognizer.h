// The gestures screen's recogniser: the patterns a drawing may match, handed to the engine's recogniser as plain
// lines on a worker. One per screen, shared by the handler (which sets the patterns) and the drawing surface.
#pragma once

#include <optional>
#include <vector>

#include "engine/gestures/GestureLine.h"
#include "engine/gestures/GestureRecognition.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "ui/screens/GesturePattern.h"

// A recognition's answer: the pattern matched (none for the empty result) and its score, 0..1.
struct GestureRecognitionResult {
    Engine::Ref<GesturePattern> gesture;
    float score = 0.0f;

    bool IsEmpty() const { return !gesture; }
};

// One recognition under way: the patterns as they were when it started, to name the match once it is back.
class PendingGestureRecognition {
public:
    PendingGestureRecognition(Engine::Gestures::GestureRecognition work,
                              std::vector<Engine::Ref<GesturePattern>> patterns)
        : work(std::move(work)), patterns(std::move(patterns)) {}

    bool IsDone() const { return work.IsDone(); }
    // The empty result until done, and when nothing matched.
    GestureRecognitionResult Result() const;

private:
    Engine::Gestures::GestureRecognition work;
    std::vector<Engine::Ref<GesturePattern>> patterns;
};

class GesturePatternRecognizer : public Engine::SceneComponent {
public:
    // Changed on the main thread only; a recognition under way keeps its own copy.
    std::vector<Engine::Ref<GesturePattern>> patterns;

    // Starts matching the lines against the patterns now held (those already destroyed are left out).
    PendingGestureRecognition Recognize(std::vector<Engine::Gestures::GestureLine> candidate,
                                        bool normalizeScale) const;
};
