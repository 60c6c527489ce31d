// Base of the controls the pointer works: the interactable switch (anded with the canvas groups above), the
// pointer's presence and press over it, and selection through the event system (a press selects it). It draws no
// transition of its own: a control's looks are its screen's.
#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/events/EventInterfaces.h"

namespace Engine::UI {

class Image;

class Selectable : public UIBehaviour,
                   public EventSystems::IPointerDownHandler,
                   public EventSystems::IPointerUpHandler,
                   public EventSystems::IPointerEnterHandler,
                   public EventSystems::IPointerExitHandler,
                   public EventSystems::ISelectHandler,
                   public EventSystems::IDeselectHandler {
public:
    // True by default. Switching it off drops the selection when this control holds it.
    bool interactable() const noexcept { return canInteract; }
    void SetInteractable(bool value);
    // Its own switch and every canvas group above it allow interaction.
    bool IsInteractable() const;

    // The graphic that shows the control; the first graphic on its object unless set.
    Ref<Graphic> targetGraphic() const;
    void SetTargetGraphic(Ref<Graphic> value) { target = std::move(value); }
    // The target graphic as an image; none when it is another graphic.
    Ref<Image> image() const;

    // Makes it the event system's selection (nothing without an event system).
    virtual void Select();

    // What the pointer does to it now: over it, pressing it (a press that began on it), and whether it is
    // the selection.
    bool isPointerInside() const noexcept { return pointerInside; }
    bool isPointerDown() const noexcept { return pointerDown; }
    bool hasSelection() const noexcept { return selected; }

    void OnPointerDown(EventSystems::PointerEventData& eventData) override;
    void OnPointerUp(EventSystems::PointerEventData& eventData) override;
    void OnPointerEnter(EventSystems::PointerEventData& eventData) override;
    void OnPointerExit(EventSystems::PointerEventData& eventData) override;
    void OnSelect(EventSystems::BaseEventData& eventData) override;
    void OnDeselect(EventSystems::BaseEventData& eventData) override;

protected:
    // The pointer and selection states start over each time the control is enabled; the controls' own work
    // goes in OnControlEnable / OnControlDisable, which follow.
    void OnEnable() final;
    void OnDisable() final;
    virtual void OnControlEnable() {}
    virtual void OnControlDisable() {}

    // Enabled on an active object.
    bool IsActive() const { return isActiveAndEnabled(); }
    // The primary button, on an active and interactable control: what the controls act on.
    bool MayUse(const EventSystems::PointerEventData& eventData) const;

private:
    bool canInteract = true;
    Ref<Graphic> target;
    bool pointerInside = false;
    bool pointerDown = false;
    bool selected = false;
};

}  // namespace Engine::UI
