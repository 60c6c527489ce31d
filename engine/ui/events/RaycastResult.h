// What a pointer ray hit: the element, the camera that shows its canvas, and where it sits in the drawing order.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"

namespace Engine::EventSystems {

struct RaycastResult {
    Ref<GameObject> gameObject;  // none when nothing was hit
    Ref<Camera> eventCamera;     // none for overlay canvases
    float distance = 0.0f;       // from the camera (or the screen) to the hit point, in world units
    int index = 0;               // place in the event system's sorted hits, 0 topmost
    int depth = 0;               // the graphic's place in its canvas's drawing order
    int sortingLayer = 0;
    int sortingOrder = 0;
    Vector3 worldPosition;
    Vector2 screenPosition;

    bool isValid() const { return static_cast<bool>(gameObject); }
    void Clear() { *this = RaycastResult(); }
};

}  // namespace Engine::EventSystems
