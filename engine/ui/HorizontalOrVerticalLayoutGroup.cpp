// Row and column layout: the sizes reported to the parent, and the children's placement.
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/LayoutUtility.h"

namespace Engine::UI {

// Lays children out in a row or a column, with each axis handled on its own. CalcAlongAxis adds up
// or takes the maximum of the children's sizes and reports the totals; SetChildrenAlongAxis later
// compares those totals with the actual size to share out the room. The totals for an axis must
// therefore be current before its children are placed. Both methods get a child's sizes from
// GetChildSizes and its factor from ScaleOf, which is 1 unless scaling is used on that axis.
float HorizontalOrVerticalLayoutGroup::ScaleOf(const LayoutChild& child, int axis) const {
    if (!useScale[axis]) return 1.0f;
    const Vector3 scale = child.rect->transform()->localScale();
    return axis == 0 ? scale.x : scale.y;
}

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(const LayoutChild& child,
                                                                                           int axis) const {
    ChildSizes sizes{};
    // A child whose size is not controlled offers its present size as both minimum and preferred,
    // so it cannot be shrunk or grown toward a preference.
    if (!control[axis]) {
        const Vector2 size = child.rect->sizeDelta();
        sizes.min = axis == 0 ? size.x : size.y;
        sizes.preferred = sizes.min;
        sizes.flexible = 0.0f;
    } else {
        sizes.min = LayoutUtility::MinSize(child.elements, axis);
        sizes.preferred = LayoutUtility::PreferredSize(child.elements, axis);
        sizes.flexible = LayoutUtility::FlexibleSize(child.elements, axis);
    }
    // Expansion gives every child at least one flexible share; a larger share of its own is kept.
    if (expand[axis]) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float pad = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    float totalMin = pad;
    float totalPreferred = pad;
    float totalFlexible = 0.0f;
    // True when the axis runs across the layout: for a column (isVertical) on axis 0, and for a
    // row on axis 1.
    const bool alongOtherAxis = isVertical != (axis == 1);
    const auto& children = rectChildren();
    for (const LayoutChild& child : children) {
        const ChildSizes sizes = GetChildSizes(child, axis);
        const float scale = ScaleOf(child, axis);
        const float min = sizes.min * scale;
        const float preferred = sizes.preferred * scale;
        const float flexible = sizes.flexible * scale;
        if (alongOtherAxis) {
            // Across the layout children lie side by side in the same span, so the largest one
            // plus padding decides instead of the sum.
            totalMin = std::max(min + pad, totalMin);
            totalPreferred = std::max(preferred + pad, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + gap;
            totalPreferred += preferred + gap;
            totalFlexible += flexible;
        }
    }
    // The loop added a gap after every child, one too many. Three children of 50 with gap 10 and
    // padding 20 give 200 - 10 = 190. Without children no gap was added and the padding alone
    // remains.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= gap;
        totalPreferred -= gap;
    }
    // Keeps preferred from falling below minimum, so the difference used as a divisor in
    // SetChildrenAlongAxis is never negative.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = OwnSize(axis);
    const float pad = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    const float alignmentOnAxis = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical != (axis == 1);
    const auto& children = rectChildren();
    const int count = static_cast<int>(children.size());

    if (alongOtherAxis) {
        const float innerSize = size - pad;
        for (const LayoutChild& child : children) {
            const ChildSizes sizes = GetChildSizes(child, axis);
            const float scale = ScaleOf(child, axis);
            // A child fills the inner size if it has flexible share, otherwise it stops at its
            // preferred size, and it never goes below its minimum. With size 200, padding 20,
            // minimum 50 and preferred 100, it gets 100, or 180 when flexible. The inner max keeps
            // the upper bound from dropping under the lower one, which std::clamp requires.
            const float required =
                std::clamp(innerSize, sizes.min, std::max(sizes.min, sizes.flexible > 0.0f ? size : sizes.preferred));
            const float start = GetStartOffset(axis, required * scale);
            if (control[axis]) {
                SetChildAlongAxis(*child.rect, axis, start, required);
            } else {
                const Vector2 own = child.rect->sizeDelta();
                // The child keeps its own size and is shifted inside its slot: a slot of 180, a
                // child of 100 and alignment 0.5 give an offset of 40.
                const float offsetInCell = (required - (axis == 0 ? own.x : own.y)) * alignmentOnAxis;
                SetChildAlongAxis(*child.rect, axis, start + offsetInCell * scale);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? padding().left : padding().top);
    float flexibleMultiplier = 0.0f;
    const float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0.0f) {
        if (GetTotalFlexibleSize(axis) == 0.0f) {
            // Nobody takes the surplus, so the children are aligned as one block. The preferred
            // total includes padding, which is removed to leave the content size.
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - pad);
        } else if (GetTotalFlexibleSize(axis) > 0.0f) {
            // Pixels per flexible unit: a surplus of 60 over a total of 3 gives 20, so a child
            // with 2 units grows by 40.
            flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
        }
    }
    float minToPreferred = 0.0f;
    // The test avoids dividing by zero when both totals are equal. Otherwise the factor places all
    // children equally far between minimum and preferred: size 150 between 100 and 200 gives 0.5.
    // Below the minimum total it stays 0, and the children overflow at their minimum sizes.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis)) {
        minToPreferred =
            Mathf::Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    }
    for (int n = 0; n < count; ++n) {
        // Reversing changes which child takes the next position; the sizes do not depend on it.
        const LayoutChild& child = children[static_cast<size_t>(reverse ? count - 1 - n : n)];
        const ChildSizes sizes = GetChildSizes(child, axis);
        const float scale = ScaleOf(child, axis);
        // With minimum 40, preferred 80 and factor 0.5 this is 60. Flexible growth comes on top,
        // and its multiplier is above 0 only when the preferred sizes already fit.
        float childSize = sizes.min + (sizes.preferred - sizes.min) * minToPreferred;
        childSize += sizes.flexible * flexibleMultiplier;
        if (control[axis]) {
            SetChildAlongAxis(*child.rect, axis, pos, childSize);
        } else {
            const Vector2 own = child.rect->sizeDelta();
            const float offsetInCell = (childSize - (axis == 0 ? own.x : own.y)) * alignmentOnAxis;
            SetChildAlongAxis(*child.rect, axis, pos + offsetInCell * scale);
        }
        // Advances by the scaled size and a gap, the same measure CalcAlongAxis summed, so the
        // children fill the room that the totals promised.
        pos += childSize * scale + gap;
    }
}

}  // namespace Engine::UI
