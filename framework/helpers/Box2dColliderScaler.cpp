// Fitting the collider to the rectangle.
#include "framework/helpers/Box2dColliderScaler.h"

#include "engine/objects/GameObject.h"

namespace Modules::General::Utilities {

// Both the reset and the dimension callback end in FitCollider, which reads the layout rectangle
// afresh and overwrites the collider's size and offset.
void Box2dColliderScaler::Reset() {
    if (!rootTransform) rootTransform = GetComponent<Engine::RectTransform>();
    if (!rootCollider) rootCollider = GetComponent<Engine::BoxCollider2D>();
    FitCollider();
}

void Box2dColliderScaler::OnRectTransformDimensionsChange() { FitCollider(); }

void Box2dColliderScaler::FitCollider() {
    auto* rect = rootTransform.Get();
    auto* collider = rootCollider.Get();
    if (!rect || !collider) return;
    const Engine::Rect area = rect->rect();
    collider->SetSize(area.size());
    // A rectangle from (0, 0) to (100, 40) gives size (100, 40) and offset (50, 20).
    collider->SetOffset(area.center());
}

}  // namespace Modules::General::Utilities
