// A click reaches the listeners only through a usable button.
#include "engine/ui/Button.h"

namespace Engine::UI {

void Button::OnPointerClick(EventSystems::PointerEventData& eventData) {
    if (MayUse(eventData)) clicked.Invoke();
}

}  // namespace Engine::UI
