// While a drag is on, the press routing is off: the engine's click after a drag would otherwise open the menu.
#include "devtools/devmenu/DraggableButton.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/events/PointerEventData.h"

// Passes the engine button's clicks on to OnClick through one listener, whose token marks whether
// presses count. Awake finds the button and adds the listener, the start of a drag removes it, the
// end of the drag puts it back, and destruction removes it for good.
Engine::Ref<Engine::UI::Image> DraggableButton::image() {
    if (!cachedImage) cachedImage = GetComponent<Engine::UI::Image>();
    return cachedImage;
}

void DraggableButton::Awake() {
    if (auto picture = image()) startColor = picture->color();
    button = GetComponent<Engine::UI::Button>();
    RoutePress(true);
}

void DraggableButton::OnDestroy() { RoutePress(false); }

// Removes the old listener before adding one, so repeated calls never leave two.
void DraggableButton::RoutePress(bool routed) {
    if (!button) return;
    if (pressToken) button->onClick().RemoveListener(pressToken);
    pressToken = {};
    if (routed) pressToken = button->onClick().AddListener([this] { Click(); });
}

void DraggableButton::OnBeginDrag(Engine::EventSystems::PointerEventData& eventData) {
    RoutePress(false);
    OnDrag(eventData);
}

void DraggableButton::OnDrag(Engine::EventSystems::PointerEventData& eventData) {
    // Only x and y follow the pointer; the button keeps its depth.
    transform()->SetPosition(Engine::Vector3(eventData.position.x, eventData.position.y, transform()->position().z));
}

void DraggableButton::OnEndDrag(Engine::EventSystems::PointerEventData& /*eventData*/) { RoutePress(true); }
