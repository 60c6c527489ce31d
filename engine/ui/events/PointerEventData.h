// What an event carries to its handlers: the base (any event, with the selection it concerns) and the pointer's
// (where it is and was pressed, what it entered, pressed and drags). The event system keeps one PointerEventData
// for the primary pointer across frames; handlers read it during the call and may mark it used.
#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/events/RaycastResult.h"

namespace Engine::EventSystems {

class EventSystem;

class BaseEventData {
public:
    explicit BaseEventData(Ref<EventSystem> eventSystem = {}) : system(std::move(eventSystem)) {}
    virtual ~BaseEventData() = default;

    // A handler that consumed the event says so; the event system clears it before each delivery.
    bool used() const noexcept { return consumed; }
    void Use() noexcept { consumed = true; }
    void Reset() noexcept { consumed = false; }

    Ref<EventSystem> eventSystem() const { return system; }
    // The event system's selected object.
    Ref<GameObject> selectedObject() const;

private:
    Ref<EventSystem> system;
    bool consumed = false;
};

class PointerEventData : public BaseEventData {
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    using BaseEventData::BaseEventData;

    int pointerId = 0;      // the finger's id, or -1 for the mouse
    Vector2 position;       // screen pixels from the bottom-left corner
    Vector2 delta;          // movement since the previous frame
    Vector2 pressPosition;  // where the current press began
    Vector2 scrollDelta;    // the wheel this frame
    InputButton button = InputButton::Left;
    int clickCount = 0;             // presses in quick succession on the same element (1 for a single one)
    float clickTime = 0.0f;         // unscaled time of the last press
    bool eligibleForClick = false;  // a press that may still end in a click
    bool useDragThreshold = true;   // a drag starts only after pixelDragThreshold; a handler may waive it
    bool dragging = false;

    Ref<GameObject> pointerEnter;     // the element the pointer is over (the raycast's hit)
    Ref<GameObject> pointerPress;     // the element that took the press (its down or click handler)
    Ref<GameObject> lastPress;        // the previous pointerPress, for counting clicks
    Ref<GameObject> rawPointerPress;  // the element hit by the press, handler or not
    Ref<GameObject> pointerDrag;      // the element the press may drag
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<Ref<GameObject>> hovered;  // every element the pointer has entered, innermost first

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
    bool IsScrolling() const { return scrollDelta.sqrMagnitude() > 0.0f; }
    // The cameras of the canvases under the pointer now and at the press (none for overlays).
    Ref<Camera> enterEventCamera() const { return pointerCurrentRaycast.eventCamera; }
    Ref<Camera> pressEventCamera() const { return pointerPressRaycast.eventCamera; }
};

}  // namespace Engine::EventSystems
