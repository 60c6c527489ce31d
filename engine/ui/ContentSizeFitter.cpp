// The two self-sizing controllers.
#include "engine/ui/ContentSizeFitter.h"

#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

// Sizes a rectangle from its own content or from an aspect ratio, in separate horizontal and
// vertical steps. WidthControlsHeight reads the width in the vertical step, so the horizontal step
// has to be finished first. The two parent-based modes set both sides in the vertical step and do
// nothing in the horizontal one.
void ContentSizeFitter::FitAlong(int axis) {
    if (fit[axis] == FitMode::Unconstrained) return;
    auto own = rectTransform();
    if (!own) return;
    const float size = fit[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(own, axis)
                                                     : LayoutUtility::GetPreferredSize(own, axis);
    own->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

// Gives zero when there is no parent or the parent has no RectTransform; the parent-based modes
// then shrink the rectangle to nothing.
Vector2 AspectRatioFitter::ParentSize() const {
    auto own = transform();
    Transform* parent = own ? own->parent().Get() : nullptr;
    auto parentRect = parent ? parent->GetComponent<RectTransform>() : Ref<RectTransform>();
    return parentRect ? parentRect->rect().size() : Vector2::zero;
}

void AspectRatioFitter::SetLayoutHorizontal() {
    auto own = rectTransform();
    if (!own || mode != AspectMode::HeightControlsWidth) return;
    own->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, own->rect().height * ratio);
}

void AspectRatioFitter::SetLayoutVertical() {
    auto own = rectTransform();
    if (!own) return;
    switch (mode) {
        case AspectMode::None:
        case AspectMode::HeightControlsWidth:
            return;
        case AspectMode::WidthControlsHeight:
            // SetAspectRatio keeps the ratio at 0.001 or more, so this never divides by zero.
            own->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, own->rect().width / ratio);
            return;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            // Stretched over the parent, then one side pulled in (fit) or pushed out (envelope) to the ratio.
            const Vector2 parent = ParentSize();
            own->SetAnchorMin(Vector2::zero);
            own->SetAnchorMax(Vector2::one);
            own->SetAnchoredPosition(Vector2::zero);
            Vector2 delta = Vector2::zero;
            const bool widerThanRatio = parent.y * ratio < parent.x;
            // For a 200 x 100 parent and a ratio of 1, fitting takes this branch and gives delta.x
            // = -100, a 100 x 100 rectangle. Enveloping takes the other and gives delta.y = 100, a
            // 200 x 200 rectangle.
            if (widerThanRatio == (mode == AspectMode::FitInParent)) {
                delta.x = parent.y * ratio - parent.x;
            } else {
                delta.y = parent.x / ratio - parent.y;
            }
            own->SetSizeDelta(delta);
            return;
        }
    }
}

}  // namespace Engine::UI
