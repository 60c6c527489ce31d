// Shared layout-group placement rules.
#include "engine/ui/LayoutGroup.h"

namespace Engine::UI {

// Keeps a group's total sizes per axis (0 is horizontal, 1 vertical) and turns its size, padding
// and alignment into child positions measured from the left or top edge.
void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    (axis == 0 ? totalMin.x : totalMin.y) = min;
    (axis == 0 ? totalPreferred.x : totalPreferred.y) = preferred;
    (axis == 0 ? totalFlexible.x : totalFlexible.y) = flexible;
}

float LayoutGroup::OwnSize(int axis) const {
    auto own = rectTransform();
    if (!own) return 0.0f;
    const Rect area = own->rect();
    return axis == 0 ? area.width : area.height;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int index = static_cast<int>(alignment);
    // The anchors count in rows of three: index 5 gives 1 across and 0.5 down.
    return axis == 0 ? static_cast<float>(index % 3) * 0.5f : static_cast<float>(index / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float padding = static_cast<float>(axis == 0 ? inset.horizontal() : inset.vertical());
    // For a width of 100, padding of 10 left and 20 right and content of 40, the surplus is 30, so
    // centred content starts at 25. Oversized content makes it negative.
    const float surplus = OwnSize(axis) - (requiredSpaceWithoutPadding + padding);
    return static_cast<float>(axis == 0 ? inset.left : inset.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
    const Vector2 size = child.sizeDelta();
    SetChildAlongAxis(child, axis, pos, axis == 0 ? size.x : size.y);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

}  // namespace Engine::UI
