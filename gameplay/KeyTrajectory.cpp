// Keeping a key path in the surface's plane.
#include "gameplay/KeyTrajectory.h"

// Finds the path component lazily and keeps it for the closed flag and the height update. A failed
// search is not remembered, so a component added later is still found.
Engine::Ref<Engine::TweenPathComponent> KeyTrajectory::TweenPath() {
    if (!tweenPath) tweenPath = GetComponent<Engine::TweenPathComponent>();
    return tweenPath;
}

void KeyTrajectory::ClosePathChangeValue() {
    if (auto path = TweenPath()) path->isClosedPath = isClosePath;
}

void KeyTrajectory::Update() {
    auto path = TweenPath();
    if (!path || path->wps.empty()) return;
    // Only the height is overwritten; each waypoint keeps its x and z.
    const float height = transform()->position().y;
    for (Engine::Vector3& waypoint : path->wps) waypoint.y = height;
}
