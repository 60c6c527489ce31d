// Resampling, centring, scaling and the greedy cloud matching of the gesture recogniser.
#include "engine/gestures/PointCloudRecognizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace Engine::Gestures {

namespace {

// Turns drawings into clouds of N points and scores how closely two clouds lie together. Recognize
// normalises the candidate once, then each pattern in turn, and keeps the pattern with the
// smallest cloud distance. Normalize resamples the lines by length before centring and scaling, so
// the clouds it hands to the greedy matching have equal size. No state outlives a call.
constexpr int N = PointCloudRecognizer::SampleCount;

// The points a line is walked through: a closed line comes back to its start.
template <class Visit>
void ForEachSegment(const GestureLine& line, Visit&& visit) {
    const auto& p = line.points;
    for (std::size_t i = 1; i < p.size(); ++i) visit(p[i - 1], p[i]);
    // With two points the closing segment would retrace the only one and double the line's length,
    // so it is left out.
    if (line.closed && p.size() > 2) visit(p.back(), p.front());
}

float Length(const GestureLine& line) {
    float length = 0.0f;
    ForEachSegment(line, [&](Vector2 a, Vector2 b) { length += Vector2::Distance(a, b); });
    return length;
}

// The point at distance along the line (clamped to its ends).
Vector2 PointAlong(const GestureLine& line, float distance) {
    // The line must have at least one point. A line without segments, such as a single point,
    // returns that point.
    Vector2 found = line.points.back();
    bool done = false;
    ForEachSegment(line, [&](Vector2 a, Vector2 b) {
        if (done) return;
        const float length = Vector2::Distance(a, b);
        // Segments of no length are passed over, which keeps the division below from being by
        // zero.
        if (distance <= length && length > 0.0f) {
            found = Vector2::Lerp(a, b, distance / length);
            done = true;
            return;
        }
        // From here distance is measured from the end of this segment: 7 along segments of 5 and 4
        // leaves 2, halfway along the second. If rounding leaves a little over after the last
        // segment, found stays at its end.
        distance -= length;
        found = b;
    });
    return found;
}

// Each line takes a share of the samples by its length (largest remainders first) and spreads them evenly from
// end to end, so neither the order of the lines nor their direction changes the cloud.
std::vector<Vector2> Resample(const std::vector<GestureLine>& lines) {
    std::vector<Vector2> result;
    std::vector<float> lengths;
    float total = 0.0f;
    const GestureLine* first = nullptr;
    for (const GestureLine& line : lines) {
        if (!line.points.empty() && !first) first = &line;
        lengths.push_back(line.points.empty() ? 0.0f : Length(line));
        total += lengths.back();
    }
    if (!first) return result;
    result.reserve(N);
    // Points that all share one place have no length to divide by, so the cloud is N copies of
    // that place.
    if (total <= std::numeric_limits<float>::min()) {
        result.assign(N, first->points.front());
        return result;
    }
    std::vector<int> counts(lines.size());
    std::vector<std::pair<float, std::size_t>> remainders;
    int given = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const float share = lengths[i] / total * static_cast<float>(N);
        // Rounding down may leave samples over. Lengths 2 and 1 have shares of 21.33 and 10.67,
        // which give 21 and 10 and leave one sample, and the larger remainder takes it: 21 and 11.
        counts[i] = static_cast<int>(std::floor(share));
        given += counts[i];
        if (lengths[i] > 0.0f) remainders.emplace_back(share - static_cast<float>(counts[i]), i);
    }
    // A stable sort lets lines with equal remainders keep their input order, so the result is
    // repeatable.
    std::stable_sort(remainders.begin(), remainders.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (std::size_t k = 0; given < N; k = (k + 1) % remainders.size(), ++given) ++counts[remainders[k].second];
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int count = counts[i];
        // A lone sample sits at the middle of its line, because the even spread below divides by
        // count - 1.
        if (count == 1) result.push_back(PointAlong(lines[i], lengths[i] / 2.0f));
        for (int j = 0; count > 1 && j < count; ++j) {
            result.push_back(PointAlong(lines[i], lengths[i] * static_cast<float>(j) / static_cast<float>(count - 1)));
        }
    }
    return result;
}

// Pairs each point of a, beginning at start and wrapping round, with the nearest point of b not
// yet taken. Both clouds must hold N points, so that one of b is still free in every round. The
// result depends on the start and on which cloud leads.
float GreedyDistance(const std::vector<Vector2>& a, const std::vector<Vector2>& b, int start) {
    std::array<bool, N> matched{};
    float sum = 0.0f;
    for (int k = 0; k < N; ++k) {
        const Vector2 point = a[static_cast<std::size_t>((start + k) % N)];
        int nearest = -1;
        float best = std::numeric_limits<float>::max();
        for (int j = 0; j < N; ++j) {
            if (matched[static_cast<std::size_t>(j)]) continue;
            const float d = (point - b[static_cast<std::size_t>(j)]).sqrMagnitude();
            if (d < best) {
                best = d;
                nearest = j;
            }
        }
        matched[static_cast<std::size_t>(nearest)] = true;
        // Early points weigh more, so a start that pairs badly at first cannot hide behind a good tail.
        const float weight = 1.0f - static_cast<float>(k) / static_cast<float>(N);
        sum += weight * std::sqrt(best);
    }
    return sum;
}

}  // namespace

std::vector<Vector2> PointCloudRecognizer::Normalize(const std::vector<GestureLine>& lines, bool normalizeScale) {
    std::vector<Vector2> points = Resample(lines);
    if (points.empty()) return points;
    Vector2 min = points.front(), max = points.front(), centroid = Vector2::zero;
    for (Vector2 p : points) {
        min = Vector2::Min(min, p);
        max = Vector2::Max(max, p);
        centroid += p;
    }
    centroid = centroid / static_cast<float>(points.size());
    const float side = std::max(max.x - min.x, max.y - min.y);
    // A cloud with almost no extent keeps its scale, since dividing by a tiny side would blow
    // rounding noise up to full size.
    const float scale = normalizeScale && side > 1e-6f ? 1.0f / side : 1.0f;
    for (Vector2& p : points) p = (p - centroid) * scale;
    return points;
}

float PointCloudRecognizer::CloudDistance(const std::vector<Vector2>& a, const std::vector<Vector2>& b) {
    // The root of 32 rounds down to 5, so the starts are 0, 5, 10 and so on up to 30: seven
    // starts, each tried in both directions.
    const int step = static_cast<int>(std::floor(std::sqrt(static_cast<float>(N))));
    float best = std::numeric_limits<float>::max();
    for (int start = 0; start < N; start += step) {
        best = std::min({best, GreedyDistance(a, b, start), GreedyDistance(b, a, start)});
    }
    return best;
}

RecognitionMatch PointCloudRecognizer::Recognize(const std::vector<GestureLine>& candidate,
                                                 const std::vector<PatternLines>& patterns, bool normalizeScale) {
    RecognitionMatch match;
    const std::vector<Vector2> drawn = Normalize(candidate, normalizeScale);
    if (drawn.empty()) return match;
    // The weights of one matching add up to this; dividing by it gives a mean distance per point.
    constexpr float weightSum = static_cast<float>(N + 1) / 2.0f;
    float bestDistance = std::numeric_limits<float>::max();
    std::vector<GestureLine> lines;
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        lines.clear();
        // Pattern lines are always taken as open, so a closed shape must repeat its first point at
        // the end.
        for (const auto& points : patterns[i]) lines.push_back({points, false});
        const std::vector<Vector2> pattern = Normalize(lines, normalizeScale);
        if (pattern.empty()) continue;
        const float distance = CloudDistance(drawn, pattern);
        // The strict comparison lets the earlier pattern win a tie.
        if (distance < bestDistance) {
            bestDistance = distance;
            match.patternIndex = static_cast<int>(i);
        }
    }
    if (match.HasPattern()) {
        // A summed distance of 2.0625 over a weight sum of 16.5 is a mean of 0.125, half of
        // ZeroScoreDistance, so the score is 0.5. Larger means than ZeroScoreDistance are held at
        // 0.
        match.score = std::max(0.0f, 1.0f - bestDistance / weightSum / ZeroScoreDistance);
    }
    return match;
}

}  // namespace Engine::Gestures
