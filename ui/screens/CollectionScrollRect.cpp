// Pinning and snapping the shop's content.
#include "ui/screens/CollectionScrollRect.h"

#include <cmath>

#include "engine/loop/Application.h"

namespace {

// Filters scroll requests before the base ScrollRect sees them. While the content fits, positions
// become zero and normalized positions are dropped; otherwise small moves near the start are
// rounded to it.
bool Near(Engine::Vector2 a, Engine::Vector2 b, float distance) {
    return std::abs(a.x - b.x) <= distance && std::abs(a.y - b.y) <= distance;
}

}  // namespace

bool CollectionScrollRect::ContentFits() const {
    auto bar = verticalScrollbar();
    return Engine::Application::isPlaying() && bar && !bar->gameObject()->activeSelf();
}

void CollectionScrollRect::SetContentAnchoredPosition(Engine::Vector2 position) {
    auto rect = content();
    if (!rect) return;
    if (ContentFits()) {
        if (Near(rect->anchoredPosition(), Engine::Vector2::zero, 0.00001f)) return;
        position = Engine::Vector2::zero;
    } else if (position != Engine::Vector2::zero && Near(position, rect->anchoredPosition(), SnapDistance) &&
               Near(position, Engine::Vector2::zero, SnapDistance)) {
        // Needs both distances small: from (0, 0.2) a request for (0, 0.4) snaps to zero, but from
        // (0, 3) it passes, as the step of 2.6 exceeds 0.5.
        position = Engine::Vector2::zero;
    }
    ScrollRect::SetContentAnchoredPosition(position);
}

void CollectionScrollRect::SetNormalizedPosition(float value, int axis) {
    if (ContentFits()) return;
    ScrollRect::SetNormalizedPosition(value, axis);
}
