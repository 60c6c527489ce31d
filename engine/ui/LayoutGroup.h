// Base of the layout groups: padding, the children's alignment in the group, the group's own layout sizes
// computed from its children, and the placing of one child along one axis. The children are the active
// child elements not ignoring layout, in sibling order; the layout pass hands them over before each run.
#pragma once

#include <span>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine::UI {

namespace Detail {
class LayoutPass;
}

// Pixels of space inside the group's edges.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
public:
    RectOffset padding() const noexcept { return inset; }
    void SetPadding(RectOffset value) noexcept { inset = value; }
    // UpperLeft by default.
    TextAnchor childAlignment() const noexcept { return alignment; }
    void SetChildAlignment(TextAnchor value) noexcept { alignment = value; }

    float minWidth() const override { return totalMin.x; }
    float preferredWidth() const override { return totalPreferred.x; }
    float flexibleWidth() const override { return totalFlexible.x; }
    float minHeight() const override { return totalMin.y; }
    float preferredHeight() const override { return totalPreferred.y; }
    float flexibleHeight() const override { return totalFlexible.y; }
    int layoutPriority() const override { return 0; }

protected:
    struct LayoutChild {
        RectTransform* rect;
        std::span<ILayoutElement* const> elements;  // the child's enabled layout elements
    };
    const std::vector<LayoutChild>& rectChildren() const noexcept { return children; }

    float GetTotalMinSize(int axis) const { return axis == 0 ? totalMin.x : totalMin.y; }
    float GetTotalPreferredSize(int axis) const { return axis == 0 ? totalPreferred.x : totalPreferred.y; }
    float GetTotalFlexibleSize(int axis) const { return axis == 0 ? totalFlexible.x : totalFlexible.y; }
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    // The group's own rectangle size along the axis.
    float OwnSize(int axis) const;
    // Where content of that size (padding not included) starts along the axis, by the alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // 0, 0.5 or 1 along the axis (1 is right, or down for the vertical axis).
    float GetAlignmentOnAxis(int axis) const;
    // Anchors the child to the group's top-left and places it pos in from that edge, with its own size or size.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos);
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);

private:
    friend class Detail::LayoutPass;

    RectOffset inset;
    TextAnchor alignment = TextAnchor::UpperLeft;
    std::vector<LayoutChild> children;
    Vector2 totalMin;
    Vector2 totalPreferred;
    Vector2 totalFlexible;
};

}  // namespace Engine::UI
