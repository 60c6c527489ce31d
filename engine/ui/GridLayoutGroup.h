// Children in a grid of equal cells: filled row by row (or column by column) from a start corner, as many per
// line as fit, or a fixed number of columns or rows.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine::UI {

class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Corner startCorner() const noexcept { return corner; }
    void SetStartCorner(Corner value) noexcept { corner = value; }
    // The axis cells are filled along first; Horizontal by default.
    Axis startAxis() const noexcept { return axis; }
    void SetStartAxis(Axis value) noexcept { axis = value; }
    // (100, 100) by default.
    Vector2 cellSize() const noexcept { return cell; }
    void SetCellSize(Vector2 value) noexcept { cell = value; }
    Vector2 spacing() const noexcept { return gap; }
    void SetSpacing(Vector2 value) noexcept { gap = value; }
    Constraint constraint() const noexcept { return limit; }
    void SetConstraint(Constraint value) noexcept { limit = value; }
    // Columns or rows for the fixed constraints, at least 1; 2 by default.
    int constraintCount() const noexcept { return count; }
    void SetConstraintCount(int value) noexcept { count = value < 1 ? 1 : value; }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

private:
    void SetCellsAlongAxis(int along);

    Corner corner = Corner::UpperLeft;
    Axis axis = Axis::Horizontal;
    Vector2 cell{100.0f, 100.0f};
    Vector2 gap;
    Constraint limit = Constraint::Flexible;
    int count = 2;
};

}  // namespace Engine::UI
