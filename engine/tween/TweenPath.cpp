// Path geometry: length tables per segment, so a point moves at the same speed along curves and lines.
#include "engine/tween/TweenPath.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Measures a path once, at construction, and answers later queries from the stored lengths.
// PointAt turns a share into a distance, PointAtDistance finds the segment and the sample interval
// holding it, and SegmentPoint evaluates the position there. The waypoint queries divide the same
// segment starts by the same total, so they agree with PointAt.
constexpr float kWaypointTolerance = 1e-6f;

}  // namespace

// The closed flag reads the member points, which must therefore stay declared before it.
TweenPath::TweenPath(std::vector<Vector3> waypoints, PathType type, int resolution, bool closed)
    : points(std::move(waypoints)), type(type), closed(closed && points.size() >= 2) {
    this->resolution = type == PathType::Linear ? 1 : std::max(1, resolution);
    int segments = SegmentCount();
    segmentStart.assign(static_cast<size_t>(segments) + 1, 0.0f);
    // Three segments at resolution 10 take 33 entries, and segment 2 begins at entry 22.
    sampleLength.assign(static_cast<size_t>(segments) * (this->resolution + 1), 0.0f);
    float distance = 0.0f;
    for (int segment = 0; segment < segments; ++segment) {
        segmentStart[segment] = distance;
        float* table = &sampleLength[static_cast<size_t>(segment) * (this->resolution + 1)];
        Vector3 previous = SegmentPoint(segment, 0.0f);
        float within = 0.0f;
        table[0] = 0.0f;
        for (int k = 1; k <= this->resolution; ++k) {
            Vector3 next = SegmentPoint(segment, static_cast<float>(k) / static_cast<float>(this->resolution));
            // Adds straight chords, so a curve's length is an approximation that improves with
            // resolution.
            within += Vector3::Distance(previous, next);
            table[k] = within;
            previous = next;
        }
        distance += within;
    }
    segmentStart[segments] = distance;
    totalLength = distance;
}

int TweenPath::SegmentCount() const {
    int count = static_cast<int>(points.size());
    if (count < 2) return 0;
    return closed ? count : count - 1;
}

Vector3 TweenPath::Waypoint(int index) const {
    int count = static_cast<int>(points.size());
    // The remainder of a negative number is negative in C++, hence the second step: with 4
    // waypoints, -1 becomes 3.
    if (closed) return points[static_cast<size_t>(((index % count) + count) % count)];
    // Beyond the ends an open path continues in the direction of its end segment.
    if (index < 0) return points[0] * 2.0f - points[1];
    if (index >= count) return points[count - 1] * 2.0f - points[count - 2];
    return points[static_cast<size_t>(index)];
}

Vector3 TweenPath::SegmentPoint(int segment, float s) const {
    Vector3 p1 = Waypoint(segment);
    Vector3 p2 = Waypoint(segment + 1);
    if (type == PathType::Linear) return Vector3::LerpUnclamped(p1, p2, s);
    Vector3 p0 = Waypoint(segment - 1);
    Vector3 p3 = Waypoint(segment + 2);
    float s2 = s * s;
    float s3 = s2 * s;
    // At s = 0 this reduces to p1 and at s = 1 to p2, so neighbouring segments meet at their
    // waypoint.
    return (p1 * 2.0f + (p2 - p0) * s + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * s2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * s3) *
           0.5f;
}

Vector3 TweenPath::PointAtDistance(float distance) const {
    int segments = SegmentCount();
    if (segments == 0) return points.empty() ? Vector3::zero : points[0];
    // The search leaves out the extra end entry, so the full length stays in the last segment.
    // With starts 0, 2, 5 and total 9, distance 9 gives segment 2.
    auto found = std::upper_bound(segmentStart.begin(), segmentStart.begin() + segments, distance);
    int segment = std::max(0, static_cast<int>(found - segmentStart.begin()) - 1);
    float within = distance - segmentStart[segment];
    const float* table = &sampleLength[static_cast<size_t>(segment) * (resolution + 1)];
    if (table[resolution] <= 0.0f) return SegmentPoint(segment, 0.0f);
    int k = 0;
    while (k < resolution - 1 && table[k + 1] < within) ++k;
    // With resolution 2 and table 0, 1, 4, a distance of 2.5 gives k = 1, part 0.5 and s = 0.75.
    // Samples that coincide have no span and would divide by zero.
    float span = table[k + 1] - table[k];
    float part = span > 0.0f ? std::clamp((within - table[k]) / span, 0.0f, 1.0f) : 0.0f;
    return SegmentPoint(segment, (static_cast<float>(k) + part) / static_cast<float>(resolution));
}

Vector3 TweenPath::PointAt(float percentage) const {
    if (closed) {
        // 1.25 becomes 0.25, -0.25 becomes 0.75, and 1 becomes 0, the first waypoint.
        percentage -= std::floor(percentage);
    } else {
        percentage = std::clamp(percentage, 0.0f, 1.0f);
    }
    if (!closed && percentage >= 1.0f && !points.empty()) return points.back();
    return PointAtDistance(percentage * totalLength);
}

float TweenPath::WaypointPercentage(int index) const {
    int count = static_cast<int>(points.size());
    if (index <= 0 || count == 0) return 0.0f;
    if (index >= SegmentCount()) return totalLength > 0.0f || closed ? 1.0f : 0.0f;
    return totalLength > 0.0f ? segmentStart[index] / totalLength : 0.0f;
}

int TweenPath::WaypointIndexAt(float percentage) const {
    int last = closed ? static_cast<int>(points.size()) : static_cast<int>(points.size()) - 1;
    if (last < 0) return -1;
    int reached = 0;
    for (int index = 1; index <= last; ++index) {
        // The tolerance absorbs rounding in the share. The scan does not stop early, so the last
        // of several coinciding waypoints wins.
        if (WaypointPercentage(index) <= percentage + kWaypointTolerance) reached = index;
    }
    return reached;
}

}  // namespace Engine
