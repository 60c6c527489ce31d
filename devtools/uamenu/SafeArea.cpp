// Anchoring the panel to the safe area, as fractions of the screen.
#include "devtools/uamenu/SafeArea.h"

#include "engine/loop/Screen.h"

namespace UaMenu::V2::Helpers {

// Turns the safe area's pixel rectangle into anchor fractions of the screen, at start and again on
// each change.
void SafeArea::Awake() {
    Panel = GetComponent<Engine::RectTransform>();
    Refresh();
}

void SafeArea::Refresh() {
    const Engine::Rect area = Engine::Screen::safeArea();
    // Update calls this constantly, so an unchanged area leaves the layout untouched.
    if (area == LastSafeArea || !Panel) return;
    LastSafeArea = area;
    const float width = static_cast<float>(Engine::Screen::width());
    const float height = static_cast<float>(Engine::Screen::height());
    if (width <= 0.0f || height <= 0.0f) return;
    // On a 1000 by 2000 screen, y 100 and height 1800 give 0.05 and 0.95.
    Panel->SetAnchorMin(Engine::Vector2(area.x / width, area.y / height));
    Panel->SetAnchorMax(Engine::Vector2((area.x + area.width) / width, (area.y + area.height) / height));
}

}  // namespace UaMenu::V2::Helpers
