// The object's current position is always the strip's first point, so the trail stays attached while it moves
// less than minVertexDistance.
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/loop/Time.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"

namespace Engine {

TrailRenderer::TrailRenderer() { SetSharedMaterial(FlatColorMaterial()); }

Vector3 TrailRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? points[static_cast<size_t>(index)].position : Vector3::zero;
}

void TrailRenderer::AddPosition(Vector3 position) { points.push_back({position, Time::time()}); }

void TrailRenderer::Clear() { points.clear(); }

void TrailRenderer::Sample() {
    const float now = Time::time();
    points.erase(std::remove_if(points.begin(), points.end(), [&](const Point& p) { return now - p.born > time; }),
                 points.end());
    const Vector3 here = transform()->position();
    if (emitting && (points.empty() || (here - points.back().position).magnitude() >= minVertexDistance)) {
        points.push_back({here, now});
    }
}

void TrailRenderer::PrepareForCamera(const Camera& camera) {
    auto object = Detail::IsAlive(*this) && enabled() ? gameObject() : Ref<GameObject>();
    if (!object || !object->activeInHierarchy()) {
        ribbon.Clear();
        return;
    }
    Sample();
    // Newest first, with the object's own position in front.
    drawn.clear();
    drawn.push_back(transform()->position());
    for (auto p = points.rbegin(); p != points.rend(); ++p) {
        if (p->position != drawn.back()) drawn.push_back(p->position);
    }
    ribbon.Build(drawn, *this, camera);
}

}  // namespace Engine
