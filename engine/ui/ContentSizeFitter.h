// Sizes its own rectangle to its content's minimum or preferred layout size (as its layout elements report it,
// for example a text or a layout group), along each axis it is asked to.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine::UI {

class ContentSizeFitter final : public UIBehaviour, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode horizontalFit() const noexcept { return fit[0]; }
    void SetHorizontalFit(FitMode value) noexcept { fit[0] = value; }
    FitMode verticalFit() const noexcept { return fit[1]; }
    void SetVerticalFit(FitMode value) noexcept { fit[1] = value; }

    void SetLayoutHorizontal() override { FitAlong(0); }
    void SetLayoutVertical() override { FitAlong(1); }

private:
    void FitAlong(int axis);
    FitMode fit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

// Keeps its rectangle at an aspect ratio (width / height): one side follows the other, or the rectangle fits
// inside or covers its parent's.
class AspectRatioFitter final : public UIBehaviour, public ILayoutSelfController {
public:
    enum class AspectMode {
        None = 0,
        WidthControlsHeight = 1,
        HeightControlsWidth = 2,
        FitInParent = 3,
        EnvelopeParent = 4
    };

    AspectMode aspectMode() const noexcept { return mode; }
    void SetAspectMode(AspectMode value) noexcept { mode = value; }
    // 1 by default; values of 0 or less count as 0.001.
    float aspectRatio() const noexcept { return ratio; }
    void SetAspectRatio(float value) noexcept { ratio = value > 0.001f ? value : 0.001f; }

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    Vector2 ParentSize() const;
    AspectMode mode = AspectMode::None;
    float ratio = 1.0f;
};

}  // namespace Engine::UI
