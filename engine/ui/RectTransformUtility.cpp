// Screen rays against a rectangle's plane.
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>

#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/objects/GameObject.h"

namespace Engine {

// Converts between screen pixels and points on a rectangle. The queries are stacked: the
// containment test asks for a local point, which asks for the world point where a ray meets the
// plane, and a failure there returns false all the way up. In the other direction GetScreenRect
// projects the world corners one by one through WorldToScreenPoint.
Vector2 RectTransformUtility::WorldToScreenPoint(const Ref<Camera>& camera, Vector3 worldPoint) {
    if (const Camera* eye = camera.Get()) {
        const Vector3 screen = eye->WorldToScreenPoint(worldPoint);
        return Vector2(screen.x, screen.y);
    }
    return Vector2(worldPoint.x, worldPoint.y);
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const Ref<RectTransform>& rect, Vector2 screenPoint,
                                                              const Ref<Camera>& camera, Vector3& worldPoint) {
    // Cleared before the checks, so a failed query leaves zero and not the caller's old value.
    worldPoint = Vector3::zero;
    const RectTransform* target = rect.Get();
    if (!target) return false;
    target->GetWorldCorners();  // brings the placement up to date
    auto placement = target->transform();
    // Without a camera the ray runs straight along z from -100: an unrotated rectangle at z = 0 is
    // met at distance 100, with the pixel's x and y unchanged.
    const Ray ray = camera ? camera->ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0.0f))
                           : Ray(Vector3(screenPoint.x, screenPoint.y, -100.0f), Vector3::forward);
    // The normal turns with the rectangle and the plane passes through its pivot, so a tilted
    // rectangle is met in its own plane.
    const Plane plane(placement->rotation() * Vector3::back, placement->position());
    float enter = 0.0f;
    if (!plane.Raycast(ray, enter)) return false;
    worldPoint = ray.origin + ray.direction * enter;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const Ref<RectTransform>& rect, Vector2 screenPoint,
                                                              const Ref<Camera>& camera, Vector2& localPoint) {
    localPoint = Vector2::zero;
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    // Success above means the rectangle exists, so it is used here without another check.
    const Vector3 local = rect->transform()->InverseTransformPoint(world);
    localPoint = Vector2(local.x, local.y);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const Ref<RectTransform>& rect, Vector2 screenPoint,
                                                        const Ref<Camera>& camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    return rect->rect().Contains(local);
}

Rect RectTransformUtility::GetScreenRect(const Ref<RectTransform>& rect, const Ref<Camera>& camera) {
    const RectTransform* target = rect.Get();
    if (!target) return Rect::zero;
    const auto corners = target->GetWorldCorners();
    Vector2 low = WorldToScreenPoint(camera, corners[0]);
    // Both bounds start from a real corner, since starting from zero would stretch the box to the
    // screen's origin. All the corners are then compared because rotation can make any of them the
    // lowest or highest.
    Vector2 high = low;
    for (const Vector3& corner : corners) {
        const Vector2 screen = WorldToScreenPoint(camera, corner);
        low = Vector2::Min(low, screen);
        high = Vector2::Max(high, screen);
    }
    return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

}  // namespace Engine
