// Path tweens: position from the path's even-speed walk, optional look-ahead turn, waypoint arrivals.
#include "engine/tween/PathCore.h"

#include <exception>

#include "engine/loop/Debug.h"

namespace Engine::Detail {

// Moves a position along a path that is only built when the tween starts, because the position
// read then becomes waypoint 0. Each render turns eased progress into a point, puts locked axes
// back to their start values, writes the position, then optionally the rotation, and last reports
// the waypoints reached since the previous render. Setters and waypoint callbacks run in between,
// so the generation noted at entry is checked before going on.
PathCore::PathCore(std::function<Vector3()> getter, std::function<void(Vector3)> setter, std::vector<Vector3> waypoints,
                   float seconds, PathType type, PathMode mode, int resolution)
    : getter(std::move(getter)),
      setter(std::move(setter)),
      waypoints(std::move(waypoints)),
      type(type),
      mode(mode),
      resolution(resolution) {
    duration = seconds > 0.0f ? seconds : 0.0f;
}

void PathCore::SetLookAhead(float value, std::function<void(Quaternion)> setRotation, Vector3 upwards) {
    // With no distance ahead both sampled points would coincide and give no direction to face, so
    // zero or less becomes a tiny positive share.
    lookAhead = value > 0.0f ? value : 0.0001f;
    orient = setRotation ? std::move(setRotation) : defaultOrient;
    up = upwards;
}

void PathCore::CaptureStart() {
    startPosition = Vector3::zero;
    if (getter && OwnersAlive()) {
        try {
            startPosition = getter();
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
    }
    std::vector<Vector3> all;
    all.reserve(waypoints.size() + 1);
    all.push_back(startPosition);
    all.insert(all.end(), waypoints.begin(), waypoints.end());
    path = TweenPath(std::move(all), type, resolution, closed);
}

void PathCore::Render(float, float fraction, bool callbacks) {
    if (!OwnersAlive()) return;
    unsigned seen = generation;
    float progress = EaseProgress(fraction);
    Vector3 position = path.PointAt(progress);
    if (HasAxis(lockPosition, AxisConstraint::X)) position.x = startPosition.x;
    if (HasAxis(lockPosition, AxisConstraint::Y)) position.y = startPosition.y;
    if (HasAxis(lockPosition, AxisConstraint::Z)) position.z = startPosition.z;
    try {
        if (setter) setter(position);
        if (orient && mode == PathMode::Full3D) {
            // Near the end of an open path the point ahead runs out, so look along the last stretch instead.
            Vector3 from = position;
            Vector3 ahead;
            if (path.IsClosed() || progress + lookAhead <= 1.0f) {
                ahead = path.PointAt(progress + lookAhead);
            } else {
                // With lookAhead 0.1 and progress 0.95, this looks from the point at 0.9 to the
                // one at 1.
                from = path.PointAt(1.0f - lookAhead);
                ahead = path.PointAt(1.0f);
            }
            Vector3 direction = ahead - from;
            if (HasAxis(lockPosition, AxisConstraint::X)) direction.x = 0.0f;
            if (HasAxis(lockPosition, AxisConstraint::Y)) direction.y = 0.0f;
            if (HasAxis(lockPosition, AxisConstraint::Z)) direction.z = 0.0f;
            // Coinciding points, or locks on every axis that differs, leave no direction; the
            // rotation then stays as it was.
            if (direction.sqrMagnitude() > 1e-12f) orient(Quaternion::LookRotation(direction, up));
        }
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
    if (Interrupted(seen)) return;
    int reached = path.WaypointIndexAt(progress);
    if (reached < lastWaypoint) {
        lastWaypoint = reached;  // moving back along the path: arrivals count again once it goes forward
        return;
    }
    while (lastWaypoint < reached) {
        // Advancing before the callback keeps a nested render from reporting the same waypoint
        // again. From -1 to 2 this fires 0, 1 and 2; with callbacks off the index still advances,
        // so those arrivals are not reported later.
        ++lastWaypoint;
        if (callbacks) FireWaypoint(lastWaypoint);
        if (Interrupted(seen)) return;
    }
}

}  // namespace Engine::Detail
