// The points an authored path is drawn through.
#include "engine/tween/TweenPathComponent.h"

#include <algorithm>

namespace Engine {

// Builds the outline to draw: a linear path copies its waypoints, while a curve is sampled at
// equal shares of its length, so inner waypoints may fall between drawn points.
std::vector<Vector3> TweenPathComponent::GetDrawPoints() const {
    std::vector<Vector3> points;
    if (wps.size() < 2) return points;
    if (pathType == PathType::Linear) {
        points = wps;
        if (isClosedPath) points.push_back(wps.front());
        return points;
    }
    const TweenPath path = Path();
    const int segments = static_cast<int>(wps.size()) - (isClosedPath ? 0 : 1);
    const int samples = segments * std::max(1, pathResolution);
    points.reserve(static_cast<size_t>(samples) + 1);
    for (int i = 0; i <= samples; ++i) {
        // On a closed curve the final share wraps to the first waypoint.
        points.push_back(path.PointAt(static_cast<float>(i) / static_cast<float>(samples)));
    }
    return points;
}

}  // namespace Engine
