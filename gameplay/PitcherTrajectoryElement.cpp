// Keeping a pitcher path in the surface's plane, and asking for its mask.
#include "gameplay/PitcherTrajectoryElement.h"

#include "gameplay/PitcherTrajectory.h"

// Ties a path's waypoints to the scene objects on every update and passes its liquid to the
// trajectory above it for the mask preview.
Engine::Ref<Engine::TweenPathComponent> PitcherTrajectoryElement::TweenPath() {
    if (!tweenPath) tweenPath = GetComponent<Engine::TweenPathComponent>();
    return tweenPath;
}

void PitcherTrajectoryElement::SetMask() {
    if (auto trajectory = GetComponentInParent<PitcherTrajectory>()) trajectory->ShowActualMask(liquidType);
}

void PitcherTrajectoryElement::Update() {
    auto path = TweenPath();
    if (!path || path->wps.empty()) return;
    const auto parent = transform()->parent();
    // Without a parent the object's own height is used.
    const float height = (parent ? parent : transform())->position().y;
    for (Engine::Vector3& waypoint : path->wps) waypoint.y = height;
    const Engine::Vector3 start = transform()->position();
    // Only x and z are copied, so the first waypoint keeps the plane height set above.
    path->wps.front().x = start.x;
    path->wps.front().z = start.z;
}
