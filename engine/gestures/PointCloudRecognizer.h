// Matches a drawing against gesture patterns as clouds of points: the order and direction of the strokes do not
// count, only where the ink lies. Pure and thread-safe: it reads only what it is handed.
#pragma once

#include <vector>

#include "engine/gestures/GestureLine.h"

namespace Engine::Gestures {

class PointCloudRecognizer {
public:
    // Every drawing and pattern is resampled to this many points spread evenly along its lines.
    static constexpr int SampleCount = 32;
    // The mean matched distance, in units of the normalised drawing's larger side, that scores 0.
    static constexpr float ZeroScoreDistance = 0.25f;

    // The pattern closest to the candidate and its score. Both are moved so their centroids meet; with
    // normalizeScale each is also scaled so the larger side of its bounding box is 1 (otherwise both are taken
    // to be in the same units already). Patterns without points are passed over; a candidate without points,
    // or no comparable pattern, gives no pattern and score 0.
    static RecognitionMatch Recognize(const std::vector<GestureLine>& candidate,
                                      const std::vector<PatternLines>& patterns, bool normalizeScale);

    // The cloud a drawing becomes before comparison: SampleCount points, centred, scaled when asked. Empty for a
    // drawing without points; a drawing of one place gives SampleCount copies of it.
    static std::vector<Vector2> Normalize(const std::vector<GestureLine>& lines, bool normalizeScale);
    // The smaller of the two greedy matchings' weighted distances between two normalised clouds of SampleCount
    // points each.
    static float CloudDistance(const std::vector<Vector2>& a, const std::vector<Vector2>& b);
};

}  // namespace Engine::Gestures
