// The strip is rebuilt for each camera that renders, from the points as they are then.
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"

namespace Engine {

// Point edits only change the stored list. PrepareForCamera turns that list into world points and
// has the ribbon build its mesh from them, with this object as the style. An edit therefore shows
// from the next PrepareForCamera on.
LineRenderer::LineRenderer() { SetSharedMaterial(FlatColorMaterial()); }

void LineRenderer::SetPositionCount(int value) { points.resize(static_cast<size_t>(std::max(0, value))); }

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index >= 0 && index < positionCount()) points[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? points[static_cast<size_t>(index)] : Vector3::zero;
}

void LineRenderer::SetPositions(std::span<const Vector3> positions) {
    points.assign(positions.begin(), positions.end());
}

void LineRenderer::PrepareForCamera(const Camera& camera) {
    // Tests for a live component first, so enabled() and gameObject() are not reached on a
    // destroyed one.
    auto object = Detail::IsAlive(*this) && enabled() ? gameObject() : Ref<GameObject>();
    if (!object || !object->activeInHierarchy() || points.size() < 2) {
        // DrawnMesh hands out the ribbon's mesh in every case, so an earlier strip must be cleared
        // here or it would stay visible.
        ribbon.Clear();
        return;
    }
    // DrawnLocalToWorld is identity, so local points have to be brought into world space here.
    const Matrix4x4 toWorld = useWorldSpace ? Matrix4x4::identity : transform()->localToWorldMatrix();
    const size_t count = points.size();
    worldPoints.resize(count);
    for (size_t i = 0; i < count; ++i) worldPoints[i] = toWorld.MultiplyPoint3x4(points[i]);
    ribbon.Build(worldPoints, *this, camera);
}

}  // namespace Engine
