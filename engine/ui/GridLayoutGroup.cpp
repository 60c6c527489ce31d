// Grid sizes and cell placement.
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Engine::UI {

namespace {

// Works out how many columns and rows a grid needs, reports the resulting size, and places equal
// cells. The two Calculate methods turn the child count and the constraint into sizes;
// SetCellsAlongAxis does the placing. The flexible row count depends on the group's actual width,
// so the width must be settled before the vertical input is calculated. The horizontal placing
// pass sets anchors and sizes, and the vertical one sets both coordinates.
int CeilToInt(float value) { return static_cast<int>(std::ceil(value)); }
int FloorToInt(float value) { return static_cast<int>(std::floor(value)); }

// Cells of size along an axis that fit in the available length with spacing between them (at least 1).
int CellsThatFit(float available, float cell, float spacing) {
    // Cells that take no room would fit without end, and the division below would be by zero or
    // less. Callers divide by this count or clamp it.
    if (cell + spacing <= 0.0f) return INT_MAX;
    // n cells need n * cell + (n - 1) * spacing, hence the one extra spacing in the numerator. For
    // 320 available, cell 100 and spacing 10: 330 / 110 gives 3. The 0.001 keeps an exact fit from
    // being rounded down to one cell fewer.
    return std::max(1, FloorToInt((available + spacing + 0.001f) / (cell + spacing)));
}

}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    const int children = static_cast<int>(rectChildren().size());
    int minColumns = 1;
    int preferredColumns = 1;
    if (limit == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = count;
    } else if (limit == Constraint::FixedRowCount) {
        // The small subtraction keeps float error from adding a column to an exact division: 6
        // children in 2 rows give 3, while 7 give 3.5 and so 4.
        minColumns = preferredColumns = CeilToInt(static_cast<float>(children) / static_cast<float>(count) - 0.001f);
    } else {
        // Prefers a roughly square grid, 10 children giving 4 columns, while the minimum stays at
        // one column.
        preferredColumns = CeilToInt(std::sqrt(static_cast<float>(children)));
    }
    const float pad = static_cast<float>(padding().horizontal());
    // Each column counts with a gap and the last gap is taken off: 4 columns of 100 with gap 10
    // need 440 - 10 = 430 plus padding.
    SetLayoutInputForAxis(pad + (cell.x + gap.x) * static_cast<float>(minColumns) - gap.x,
                          pad + (cell.x + gap.x) * static_cast<float>(preferredColumns) - gap.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int children = static_cast<int>(rectChildren().size());
    int minRows = 0;
    if (limit == Constraint::FixedColumnCount) {
        minRows = CeilToInt(static_cast<float>(children) / static_cast<float>(count) - 0.001f);
    } else if (limit == Constraint::FixedRowCount) {
        minRows = count;
    } else {
        // Uses the width the group has now, not the preferred column count, so a narrower group
        // reports more rows.
        const int columns = CellsThatFit(OwnSize(0) - static_cast<float>(padding().horizontal()), cell.x, gap.x);
        minRows = CeilToInt(static_cast<float>(children) / static_cast<float>(columns));
    }
    const float space =
        static_cast<float>(padding().vertical()) + (cell.y + gap.y) * static_cast<float>(minRows) - gap.y;
    SetLayoutInputForAxis(space, space, -1.0f, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int along) {
    const auto& children = rectChildren();
    const int total = static_cast<int>(children.size());
    // The horizontal pass only sizes the cells; positions need both axes and come with the vertical pass.
    if (along == 0) {
        for (const LayoutChild& child : children) {
            child.rect->SetAnchorMin(Vector2(0.0f, 1.0f));
            child.rect->SetAnchorMax(Vector2(0.0f, 1.0f));
            child.rect->SetSizeDelta(cell);
        }
        return;
    }
    // Past this point total is at least 1, which keeps the upper bounds of the clamps below from
    // falling under 1.
    if (total == 0) return;
    const float width = OwnSize(0);
    const float height = OwnSize(1);
    int cellsX = 1;
    int cellsY = 1;
    if (limit == Constraint::FixedColumnCount) {
        cellsX = count;
        // Integer division rounded up: 7 children in 3 columns give 2 + 1 = 3 rows.
        if (total > cellsX) cellsY = total / cellsX + (total % cellsX > 0 ? 1 : 0);
    } else if (limit == Constraint::FixedRowCount) {
        cellsY = count;
        if (total > cellsY) cellsX = total / cellsY + (total % cellsY > 0 ? 1 : 0);
    } else {
        cellsX = CellsThatFit(width - static_cast<float>(padding().horizontal()), cell.x, gap.x);
        cellsY = CellsThatFit(height - static_cast<float>(padding().vertical()), cell.y, gap.y);
    }
    // The corner's value holds two bits, 1 for right and 2 for lower: UpperRight (1) gives X 1, Y
    // 0, and LowerLeft (2) gives X 0, Y 1.
    const int cornerX = static_cast<int>(corner) % 2;
    const int cornerY = static_cast<int>(corner) / 2;
    int perMainAxis = 0;
    int shownX = 0;
    int shownY = 0;
    if (axis == Axis::Horizontal) {
        perMainAxis = cellsX;
        // The shown counts limit the grid to cells the children can occupy, so alignment and
        // mirroring ignore empty columns. With room for 5 columns and 3 children, shownX is 3 and
        // shownY is 1. perMainAxis stays unclamped, as it decides where lines wrap.
        shownX = std::clamp(cellsX, 1, total);
        shownY = std::clamp(cellsY, 1, CeilToInt(static_cast<float>(total) / static_cast<float>(perMainAxis)));
    } else {
        perMainAxis = cellsY;
        shownY = std::clamp(cellsY, 1, total);
        shownX = std::clamp(cellsX, 1, CeilToInt(static_cast<float>(total) / static_cast<float>(perMainAxis)));
    }
    const Vector2 required(static_cast<float>(shownX) * cell.x + static_cast<float>(shownX - 1) * gap.x,
                           static_cast<float>(shownY) * cell.y + static_cast<float>(shownY - 1) * gap.y);
    const Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (int i = 0; i < total; ++i) {
        int x = axis == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int y = axis == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
        // Mirrors within the shown columns: with 3 shown, column 0 becomes 2 and column 1 stays.
        if (cornerX == 1) x = shownX - 1 - x;
        if (cornerY == 1) y = shownY - 1 - y;
        RectTransform& rect = *children[static_cast<size_t>(i)].rect;
        SetChildAlongAxis(rect, 0, start.x + (cell.x + gap.x) * static_cast<float>(x), cell.x);
        SetChildAlongAxis(rect, 1, start.y + (cell.y + gap.y) * static_cast<float>(y), cell.y);
    }
}

}  // namespace Engine::UI
