// Interaction switches and the pointer states of a control.
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/events/EventSystem.h"

namespace Engine::UI {

using EventSystems::EventSystem;

void Selectable::SetInteractable(bool value) {
    if (canInteract == value) return;
    canInteract = value;
    if (value || !selected) return;
    // The selection is cleared only if it is still this object, so another control's selection is
    // left alone.
    if (auto system = EventSystem::current(); system && system->currentSelectedGameObject() == gameObject()) {
        system->SetSelectedGameObject({});
    }
}

// Both the control's own switch and the canvas group check for its object must allow use.
bool Selectable::IsInteractable() const { return canInteract && CanvasGroup::IsInteractable(gameObject()); }

bool Selectable::MayUse(const EventSystems::PointerEventData& eventData) const {
    return eventData.button == EventSystems::PointerEventData::InputButton::Left && IsActive() && IsInteractable();
}

Ref<Graphic> Selectable::targetGraphic() const { return target ? target : GetComponent<Graphic>(); }

Ref<Image> Selectable::image() const { return targetGraphic().As<Image>(); }

void Selectable::Select() {
    auto system = EventSystem::current();
    // Does nothing while a selection change is already under way, so one change does not start
    // another inside it.
    if (!system || system->alreadySelecting()) return;
    system->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(EventSystems::PointerEventData& eventData) {
    if (eventData.button != EventSystems::PointerEventData::InputButton::Left) return;
    if (IsInteractable()) Select();
    // The press is recorded even when the control cannot be used; only the selection depends on
    // IsInteractable.
    pointerDown = true;
}

void Selectable::OnPointerUp(EventSystems::PointerEventData& eventData) {
    if (eventData.button != EventSystems::PointerEventData::InputButton::Left) return;
    pointerDown = false;
}

void Selectable::OnPointerEnter(EventSystems::PointerEventData& eventData) {
    (void)eventData;
    pointerInside = true;
}

void Selectable::OnPointerExit(EventSystems::PointerEventData& eventData) {
    (void)eventData;
    pointerInside = false;
}

void Selectable::OnSelect(EventSystems::BaseEventData& eventData) {
    (void)eventData;
    selected = true;
}

void Selectable::OnDeselect(EventSystems::BaseEventData& eventData) {
    (void)eventData;
    selected = false;
}

// The pointer flags start clean because enter, exit or release events may have been missed while
// disabled. The subclass hook runs last and sees the reset state, as Scrollbar does when it places
// its handle.
void Selectable::OnEnable() {
    pointerInside = false;
    pointerDown = false;
    selected = false;
    OnControlEnable();
}

void Selectable::OnDisable() {
    pointerInside = false;
    pointerDown = false;
    // Only the flag is reset here; the event system's own selection is not touched, unlike in
    // SetInteractable.
    selected = false;
    OnControlDisable();
}

}  // namespace Engine::UI
