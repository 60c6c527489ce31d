// Fitting a rectangle to the safe area in normalised anchors of the full screen.
#include "ui/screens/SafeArea.h"

#include "engine/loop/Screen.h"
#include "game/flow/GameRoots.h"

void SafeArea::OnEnable() {
    safeAreaRect = gameObject()->GetComponent<Engine::RectTransform>();
    Refresh();
}

void SafeArea::Refresh() { ApplySafeArea(GameRoots::SafeArea()); }

void SafeArea::ApplySafeArea(Engine::Rect rect) {
    if (!safeAreaRect) safeAreaRect = gameObject()->GetComponent<Engine::RectTransform>();
    const float width = static_cast<float>(Engine::Screen::width());
    const float height = static_cast<float>(Engine::Screen::height());
    // A rectangle-less object or a zero-sized screen has nothing to fit.
    if (!safeAreaRect || width <= 0.0f || height <= 0.0f) return;
    safeAreaRect->SetAnchorMin(Engine::Vector2(rect.x / width, rect.y / height));
    safeAreaRect->SetAnchorMax(Engine::Vector2((rect.x + rect.width) / width, (rect.y + rect.height) / height));
}
