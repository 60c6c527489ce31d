// The geometry of a path tween: waypoints joined by straight segments or a Catmull-Rom curve, walked at an even
// speed. Also usable on its own to sample points along an authored path.
#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/tween/TweenTypes.h"

namespace Engine {

class TweenPath {
public:
    TweenPath() = default;
    // resolution: samples per curve segment used to measure its length (at least 1; straight segments need
    // none). A closed path has one more segment, from the last waypoint back to the first.
    explicit TweenPath(std::vector<Vector3> waypoints, PathType type = PathType::Linear, int resolution = 10,
                       bool closed = false);

    const std::vector<Vector3>& Waypoints() const noexcept { return points; }
    bool IsClosed() const noexcept { return closed; }
    float Length() const noexcept { return totalLength; }

    // The point at a share of the length; clamped to 0..1 on an open path, wrapped round on a closed one.
    Vector3 PointAt(float percentage) const;
    // The share of the length at which waypoint index lies; on a closed path index WaypointCount() is the
    // return to the first waypoint, at 1.
    float WaypointPercentage(int index) const;
    // The last waypoint reached at this share (waypoints that coincide are all reached together); on a closed
    // path 1 gives WaypointCount(), the return to the start.
    int WaypointIndexAt(float percentage) const;
    int WaypointCount() const noexcept { return static_cast<int>(points.size()); }

private:
    int SegmentCount() const;
    Vector3 Waypoint(int index) const;
    Vector3 SegmentPoint(int segment, float s) const;
    Vector3 PointAtDistance(float distance) const;

    std::vector<Vector3> points;
    PathType type = PathType::Linear;
    int resolution = 1;
    bool closed = false;
    float totalLength = 0.0f;
    std::vector<float> segmentStart;  // distance along the path where each segment begins; one extra at the end
    std::vector<float> sampleLength;  // per segment, resolution + 1 distances from the segment's start
};

}  // namespace Engine
