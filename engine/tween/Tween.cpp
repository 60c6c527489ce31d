// Factories of the handles that are not templates: delayed calls, paths and authored-curve eases.
#include "engine/tween/Tween.h"

#include "engine/math/AnimationCurve.h"

namespace Engine {

namespace Detail {

std::shared_ptr<const std::function<float(float)>> CurveEase(const AnimationCurve& curve) {
    // A copy, so the tween keeps its shape whatever happens to the authored asset.
    return std::make_shared<const std::function<float(float)>>(
        [copy = curve](float progress) { return copy.Evaluate(progress); });
}

}  // namespace Detail

Tween Tween::DelayedCall(float delay, std::function<void()> action, bool ignoreTimeScale) {
    auto created = std::make_shared<Detail::CallbackCore>(std::move(action));
    created->SetDelay(delay);
    created->ignoreTimeScale = ignoreTimeScale;
    Detail::RegisterTween(created);
    return Tween(std::move(created));
}

PathTween Tween::Path(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                      std::vector<Vector3> waypoints, float duration, PathType type, PathMode mode, int resolution) {
    auto created = std::make_shared<Detail::PathCore>(std::move(getter), std::move(setter), std::move(waypoints),
                                                      duration, type, mode, resolution);
    Detail::RegisterTween(created);
    return PathTween(std::move(created));
}

}  // namespace Engine
