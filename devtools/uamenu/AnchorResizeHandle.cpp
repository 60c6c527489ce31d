// Resizing the panel from its bottom edge.
#include "devtools/uamenu/AnchorResizeHandle.h"

#include "engine/loop/Screen.h"

// Divides the pointer's height by the screen's: y 300 on a 1200 pixel screen puts the bottom
// anchor at 0.25, leaving x as it was.
void AnchorResizeHandle::OnDrag(Engine::EventSystems::PointerEventData& eventData) {
    const float height = static_cast<float>(Engine::Screen::height());
    if (!resizedRect || height <= 0.0f) return;
    resizedRect->SetAnchorMin(Engine::Vector2(resizedRect->anchorMin().x, eventData.position.y / height));
}
