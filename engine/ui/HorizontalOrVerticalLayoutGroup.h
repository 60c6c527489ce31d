// Children in a row or a column: along the main axis each gets its minimum, then its share towards its
// preferred size, then of the flexible space, separated by spacing; across it each fills the group or keeps its
// size, placed by the child alignment. Control flags choose whether the group sets the children's sizes.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine::UI {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    // Between neighbours along the main axis; 0 by default.
    float spacing() const noexcept { return gap; }
    void SetSpacing(float value) noexcept { gap = value; }
    // Children take at least flexible size 1 (share the spare space); true by default.
    bool childForceExpandWidth() const noexcept { return expand[0]; }
    void SetChildForceExpandWidth(bool value) noexcept { expand[0] = value; }
    bool childForceExpandHeight() const noexcept { return expand[1]; }
    void SetChildForceExpandHeight(bool value) noexcept { expand[1] = value; }
    // The group sets the children's sizes from their layout sizes; true by default (otherwise sizes are kept).
    bool childControlWidth() const noexcept { return control[0]; }
    void SetChildControlWidth(bool value) noexcept { control[0] = value; }
    bool childControlHeight() const noexcept { return control[1]; }
    void SetChildControlHeight(bool value) noexcept { control[1] = value; }
    // The children's local scale counts in their sizes; false by default.
    bool childScaleWidth() const noexcept { return useScale[0]; }
    void SetChildScaleWidth(bool value) noexcept { useScale[0] = value; }
    bool childScaleHeight() const noexcept { return useScale[1]; }
    void SetChildScaleHeight(bool value) noexcept { useScale[1] = value; }
    // Last child first; false by default.
    bool reverseArrangement() const noexcept { return reverse; }
    void SetReverseArrangement(bool value) noexcept { reverse = value; }

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    struct ChildSizes {
        float min;
        float preferred;
        float flexible;
    };
    // Along the axis, times the child's scale when that counts.
    ChildSizes GetChildSizes(const LayoutChild& child, int axis) const;
    float ScaleOf(const LayoutChild& child, int axis) const;

    float gap = 0.0f;
    bool expand[2] = {true, true};
    bool control[2] = {true, true};
    bool useScale[2] = {false, false};
    bool reverse = false;
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override { CalcAlongAxis(0, false); }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override { CalcAlongAxis(0, true); }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

}  // namespace Engine::UI
