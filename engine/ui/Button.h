// A control that raises onClick when a press begins and ends on it (no drag taking it over) while it is
// interactable and active.
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/events/ListenerEvent.h"

namespace Engine::UI {

class Button : public Selectable, public EventSystems::IPointerClickHandler {
public:
    using ButtonClickedEvent = Events::ListenerEvent<>;

    ButtonClickedEvent& onClick() noexcept { return clicked; }

    void OnPointerClick(EventSystems::PointerEventData& eventData) override;

private:
    ButtonClickedEvent clicked;
};

}  // namespace Engine::UI
