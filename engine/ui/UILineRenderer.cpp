// Segments as quads across their direction, joints as small fans.
#include "engine/ui/UILineRenderer.h"

#include <cmath>
#include <utility>

#include "engine/math/Mathf.h"

namespace Engine::UI {

namespace {

// Builds the line's mesh from the stored points whenever OnPopulateMesh is called; the setters
// only store a value and mark the vertices dirty. Each point goes through Place before geometry is
// made from it. A segment becomes a quad as wide as the thickness, and in a connected line each
// inner point also gets a fan that fills the gap between quads meeting at an angle.
constexpr int kJointSides = 12;

}  // namespace

void UILineRenderer::SetPoints(std::vector<Vector2> value) {
    line = std::move(value);
    SetVerticesDirty();
}

void UILineRenderer::SetRelativeSize(bool value) {
    relative = value;
    SetVerticesDirty();
}

void UILineRenderer::SetLineList(bool value) {
    pairs = value;
    SetVerticesDirty();
}

void UILineRenderer::SetLineThickness(float value) {
    thickness = value;
    SetVerticesDirty();
}

Vector2 UILineRenderer::Place(Vector2 point) const {
    const Rect& area = meshRect();
    // With an area starting at x = -50 and 200 wide, a relative x of 0.25 lands at -50 + 0.25 *
    // 200 = 0.
    if (relative) return Vector2(area.x + point.x * area.width, area.y + point.y * area.height);
    return Vector2(area.x + point.x, area.y + point.y);
}

void UILineRenderer::AddSegment(VertexHelper& vh, Vector2 from, Vector2 to) const {
    const Vector2 along = (to - from).normalized();
    // Without a direction there is no side to widen towards, so such a segment adds nothing.
    if (along == Vector2::zero) return;
    // Half the thickness goes to each side: a level segment at y = 0 with thickness 2 covers y
    // from -1 to 1.
    const Vector2 side = Vector2::Perpendicular(along) * (thickness * 0.5f);
    const Color tint = color();
    const UIVertex corners[4] = {{Vector3(from - side), tint, Vector2(0, 0)},
                                 {Vector3(from + side), tint, Vector2(0, 1)},
                                 {Vector3(to + side), tint, Vector2(1, 1)},
                                 {Vector3(to - side), tint, Vector2(1, 0)}};
    vh.AddUIVertexQuad(corners);
}

void UILineRenderer::AddJoint(VertexHelper& vh, Vector2 at) const {
    const Color tint = color();
    const float radius = thickness * 0.5f;
    // Taken before the centre is added, since indices count from the start of the whole mesh.
    const int centre = vh.currentVertCount();
    vh.AddVert(Vector3(at), tint, Vector2(0.5f, 0.5f));
    for (int i = 0; i < kJointSides; ++i) {
        const float angle = 2.0f * Mathf::PI * static_cast<float>(i) / kJointSides;
        vh.AddVert(Vector3(at.x + radius * std::cos(angle), at.y + radius * std::sin(angle), 0.0f), tint,
                   Vector2(0.5f, 0.5f));
    }
    // The modulo closes the fan: at i = 11 the triangle joins rim vertex centre + 12 back to
    // centre + 1.
    for (int i = 0; i < kJointSides; ++i) vh.AddTriangle(centre, centre + 1 + i, centre + 1 + (i + 1) % kJointSides);
}

void UILineRenderer::OnPopulateMesh(VertexHelper& vh) {
    // Written as a negation so that a NaN thickness is rejected too.
    if (!(thickness > 0.0f) || line.size() < 2) return;
    if (pairs) {
        // An odd last point has no partner and is left out: five points give two segments.
        for (size_t i = 0; i + 1 < line.size(); i += 2) AddSegment(vh, Place(line[i]), Place(line[i + 1]));
        return;
    }
    for (size_t i = 0; i + 1 < line.size(); ++i) AddSegment(vh, Place(line[i]), Place(line[i + 1]));
    // The two end points get no fan, so the line's ends stay square.
    for (size_t i = 1; i + 1 < line.size(); ++i) AddJoint(vh, Place(line[i]));
}

}  // namespace Engine::UI
