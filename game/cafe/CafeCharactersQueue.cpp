// Sampling the customers' queue path.
#include "game/cafe/CafeCharactersQueue.h"

#include <algorithm>

// Caches the drawn path's geometry, coordinate flag and length once, then turns fractions of the
// path into world points on request. Sampling goes through GetPointPathByPercent, so clamping and
// conversion to world space live in that one place. Without a drawn path the cached members keep
// their defaults.
void CafeCharactersQueue::Initialize() {
    if (!queuePath) return;
    path = queuePath->Path();
    isLocal = queuePath->isLocal;
    pathLength = path.Length();
}

Engine::Ref<Engine::Transform> CafeCharactersQueue::CharacterAppearRoot() const {
    return queuePath ? queuePath->transform() : Engine::Ref<Engine::Transform>();
}

Engine::Vector3 CafeCharactersQueue::GetPointPathByPercent(float percent) const {
    if (path.WaypointCount() == 0)
        return CharacterAppearRoot() ? CharacterAppearRoot()->position() : Engine::Vector3::zero;
    const auto point = path.PointAt(std::clamp(percent, 0.0f, 1.0f));
    // Local geometry is converted at call time, so the points follow the path's object when it
    // moves. GetWayPoints returns the waypoints unconverted.
    return isLocal && queuePath ? queuePath->transform()->TransformPoint(point) : point;
}

std::vector<Engine::Vector3> CafeCharactersQueue::GetWayPoints() const { return path.Waypoints(); }

const std::array<Engine::Vector3, CafeCharactersQueue::IntermediatePointsCount>&
CafeCharactersQueue::GetIntermediatePath(float start, float end) {
    // From 0 to 1 the step is 0.02 and the last sample falls at 0.98. An end below the start gives
    // a negative step and walks backwards.
    const float step = (end - start) / static_cast<float>(IntermediatePointsCount);
    float fraction = start;
    for (auto& point : intermediatePoints) {
        point = GetPointPathByPercent(fraction);
        fraction += step;
    }
    return intermediatePoints;
}
