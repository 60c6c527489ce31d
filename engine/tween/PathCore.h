// A tween that moves a position along a path through waypoints, reporting each waypoint it arrives at.
// Internal to the tweening library; callers hold a PathTween handle.
#pragma once

#include <functional>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenPath.h"

namespace Engine::Detail {

class PathCore final : public TweenCore {
public:
    PathCore(std::function<Vector3()> getter, std::function<void(Vector3)> setter, std::vector<Vector3> waypoints,
             float seconds, PathType type, PathMode mode, int resolution);

    void SetClosed(bool value) {
        if (CanChangeTiming()) closed = value;
    }
    void SetLockPosition(AxisConstraint axes) {
        if (CanChangeTiming()) lockPosition = axes;
    }
    // Turns the object to face the point lookAhead further along the path (a share of its length) through
    // setRotation; upwards keeps the object's up side.
    void SetLookAhead(float lookAhead, std::function<void(Quaternion)> setRotation, Vector3 upwards);
    // The rotation writer a shortcut offers for SetLookAhead without one of its own.
    void SetDefaultOrientation(std::function<void(Quaternion)> setRotation) { defaultOrient = std::move(setRotation); }
    bool HasDefaultOrientation() const { return static_cast<bool>(defaultOrient); }

    // The path being walked, with the start position as waypoint 0; empty until the tween starts.
    const TweenPath& Path() const { return path; }

protected:
    void CaptureStart() override;
    void Render(float t, float fraction, bool callbacks) override;
    void RewindContent() override { lastWaypoint = -1; }
    Ease DefaultEase() const override { return Easing::Default; }

private:
    std::function<Vector3()> getter;
    std::function<void(Vector3)> setter;
    std::function<void(Quaternion)> orient;
    std::function<void(Quaternion)> defaultOrient;
    std::vector<Vector3> waypoints;
    PathType type;
    PathMode mode;
    int resolution;
    bool closed = false;
    AxisConstraint lockPosition = AxisConstraint::None;
    float lookAhead = 0.0f;
    Vector3 up = Vector3::up;
    Vector3 startPosition;
    TweenPath path;
    int lastWaypoint = -1;
};

}  // namespace Engine::Detail
