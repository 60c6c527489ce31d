// Copying the patterns' lines for a worker and naming its match.
#include "ui/screens/GesturePatternRecognizer.h"

#include <utility>

// Turns the patterns into plain lines for the worker, and its numeric answer back into a pattern.
// The index is valid only for the list held since the start, not for the recogniser's current one.
GestureRecognitionResult PendingGestureRecognition::Result() const {
    const auto match = work.Result();
    if (!match || !match->HasPattern()) return {};
    return {patterns[static_cast<std::size_t>(match->patternIndex)], match->score};
}

PendingGestureRecognition GesturePatternRecognizer::Recognize(std::vector<Engine::Gestures::GestureLine> candidate,
                                                              bool normalizeScale) const {
    std::vector<Engine::Ref<GesturePattern>> held;
    std::vector<Engine::Gestures::PatternLines> lines;
    for (const auto& pattern : patterns) {
        // Skipped in both lists at once to keep their indices equal: with A, a destroyed one and
        // B, index 1 names B.
        if (!pattern) continue;
        held.push_back(pattern);
        lines.push_back(pattern->Lines());
    }
    auto work = Engine::Gestures::GestureRecognition::Start(std::move(candidate), std::move(lines), normalizeScale);
    return PendingGestureRecognition(std::move(work), std::move(held));
}
