// Conversions between screen pixels, world points and a rectangle's local points. The camera is the one that
// shows the canvas; none means an overlay canvas, whose world units are screen pixels.
#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class RectTransformUtility {
public:
    RectTransformUtility() = delete;

    // Pixels, (0, 0) at the bottom-left.
    static Vector2 WorldToScreenPoint(const Ref<Camera>& camera, Vector3 worldPoint);
    // Where the ray through the screen point meets the rectangle's plane; false when it runs parallel to it or
    // the rectangle is none.
    static bool ScreenPointToWorldPointInRectangle(const Ref<RectTransform>& rect, Vector2 screenPoint,
                                                   const Ref<Camera>& camera, Vector3& worldPoint);
    // The same point in the rectangle's local space (its pivot at (0, 0)).
    static bool ScreenPointToLocalPointInRectangle(const Ref<RectTransform>& rect, Vector2 screenPoint,
                                                   const Ref<Camera>& camera, Vector2& localPoint);
    // Inside the rectangle: left and bottom edges included, right and top excluded.
    static bool RectangleContainsScreenPoint(const Ref<RectTransform>& rect, Vector2 screenPoint,
                                             const Ref<Camera>& camera);
    // The smallest pixel rectangle holding the rectangle's four corners on screen.
    static Rect GetScreenRect(const Ref<RectTransform>& rect, const Ref<Camera>& camera);
};

}  // namespace Engine
