// The one event system of the game: once per frame (its Update) it turns the primary pointer of Engine::Input into
// the interface's events, and it keeps the selected object. The primary pointer is the first touch while a finger
// is down, else the mouse once one has reported anything. A second event system disables itself with a warning;
// the first one stays current until it is disabled or destroyed.
#pragma once

#include <memory>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/events/RaycastResult.h"

namespace Engine::EventSystems {

namespace Detail {
class PointerInput;
}

class EventSystem final : public UI::UIBehaviour {
public:
    EventSystem();
    ~EventSystem() override;
    // A copy is a second event system: it starts with no pointer and no selection.
    EventSystem(const EventSystem& original);

    // The enabled event system; none when there is none.
    static Ref<EventSystem> current();

    // Pixels a pressed pointer must travel before a drag begins; 10 by default (negative counts as 0).
    int pixelDragThreshold() const noexcept { return dragThreshold; }
    void SetPixelDragThreshold(int value) noexcept { dragThreshold = value < 0 ? 0 : value; }

    Ref<GameObject> currentSelectedGameObject() const { return selected; }
    // Deselects the old object (its IDeselectHandler), then selects the new one (ISelectHandler). Selecting the
    // selected object, or selecting from inside a selection change, does nothing.
    void SetSelectedGameObject(const Ref<GameObject>& object);
    void SetSelectedGameObject(const Ref<GameObject>& object, BaseEventData& eventData);
    bool alreadySelecting() const noexcept { return selecting; }

    // Whether the primary pointer is over an interface element this frame: a raycast-target graphic lies under
    // it. Independent of the order in which components update: the first question of a frame casts the ray.
    bool IsPointerOverGameObject() const;
    // The same for one pointer: a finger's id, or -1 for the mouse; false for a pointer that is not the primary
    // one now.
    bool IsPointerOverGameObject(int pointerId) const;

    // Every interface element under the screen point, topmost first, after bringing the canvases up to date.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;

    // The primary pointer's event data as the last processing left it; none between presses of a finger.
    const PointerEventData* primaryPointer() const;

protected:
    void Awake() override;
    void OnDisable() override;
    void Update() override;

private:
    std::unique_ptr<Detail::PointerInput> input;
    Ref<GameObject> selected;
    int dragThreshold = 10;
    bool selecting = false;
    bool duplicate = false;  // disabled at birth because another event system was there first
};

}  // namespace Engine::EventSystems
