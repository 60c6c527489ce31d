// A line graphic: a list of points drawn as one connected line (round joints where it turns) or, as a line
// list, as separate segments from pairs of points, in its colour and thickness. Points are in local units from
// the rectangle's bottom-left corner, or, with relative size, fractions of the rectangle (0..1 on each axis).
#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

class UILineRenderer final : public Graphic {
public:
    const std::vector<Vector2>& points() const noexcept { return line; }
    void SetPoints(std::vector<Vector2> value);
    // False by default.
    bool relativeSize() const noexcept { return relative; }
    void SetRelativeSize(bool value);
    // False by default: the points make one connected line.
    bool lineList() const noexcept { return pairs; }
    void SetLineList(bool value);
    // Local units; 2 by default.
    float lineThickness() const noexcept { return thickness; }
    void SetLineThickness(float value);

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    Vector2 Place(Vector2 point) const;
    void AddSegment(VertexHelper& vh, Vector2 from, Vector2 to) const;
    void AddJoint(VertexHelper& vh, Vector2 at) const;

    std::vector<Vector2> line;
    bool relative = false;
    bool pairs = false;
    float thickness = 2.0f;
};

}  // namespace Engine::UI
