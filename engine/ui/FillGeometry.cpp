// Sector cuts by two half-planes through the centre (Sutherland-Hodgman on a fixed-size polygon).
#include "engine/ui/FillGeometry.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine::UI::Detail {

namespace {

// Builds the meshes of partly filled rectangles: a sector around a centre, or a smaller rectangle
// inside the full one. A sector starts as the whole rectangle, is clipped once at its start ray
// and once at its end ray, and is then added as a triangle fan. Texture coordinates come from each
// point's place in the full rectangle, so the picture is cut off rather than squeezed.
struct Polygon {
    // A straight cut adds at most one corner to a convex polygon, so the rectangle's four become
    // six at most after both cuts.
    Vector2 points[12];
    int count = 0;
};

// Positive when b lies counter-clockwise from a, by less than half a turn.
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// Keeps the part where side(p) >= 0, side being linear along edges.
template <class Side>
Polygon Clip(const Polygon& input, Side&& side) {
    Polygon output;
    for (int i = 0; i < input.count; ++i) {
        const Vector2 a = input.points[i];
        const Vector2 b = input.points[(i + 1) % input.count];
        const float sa = side(a);
        const float sb = side(b);
        if (sa >= 0.0f) output.points[output.count++] = a;
        if ((sa >= 0.0f) != (sb >= 0.0f)) {
            // The two signs differ here, so the divisor is not zero. With sa = 3 and sb = -1, t is
            // 0.75, three quarters of the way to b.
            const float t = sa / (sa - sb);
            output.points[output.count++] = a + (b - a) * t;
        }
    }
    return output;
}

// x and y of uv belong to the rectangle's minimum corner, z and w to its maximum. A side of zero
// length takes the minimum coordinate instead of dividing by zero.
Vector2 UvAt(const Rect& rect, const Vector4& uv, Vector2 p) {
    const float tx = rect.width != 0.0f ? (p.x - rect.x) / rect.width : 0.0f;
    const float ty = rect.height != 0.0f ? (p.y - rect.y) / rect.height : 0.0f;
    return Vector2(uv.x + (uv.z - uv.x) * tx, uv.y + (uv.w - uv.y) * ty);
}

void AddConvexSector(VertexHelper& vh, const Rect& rect, const Vector4& uv, Color color, Vector2 centre,
                     float startRadians, float sweepRadians) {
    Polygon shape;
    shape.points[0] = Vector2(rect.xMin(), rect.yMin());
    shape.points[1] = Vector2(rect.xMax(), rect.yMin());
    shape.points[2] = Vector2(rect.xMax(), rect.yMax());
    shape.points[3] = Vector2(rect.xMin(), rect.yMax());
    shape.count = 4;
    const Vector2 start(std::cos(startRadians), std::sin(startRadians));
    const Vector2 end(std::cos(startRadians + sweepRadians), std::sin(startRadians + sweepRadians));
    // Keeps what lies counter-clockwise of the start ray; the next cut keeps what lies clockwise
    // of the end ray. At exactly half a turn both cuts describe the same half-plane.
    shape = Clip(shape, [&](Vector2 p) { return Cross(start, p - centre); });
    shape = Clip(shape, [&](Vector2 p) { return Cross(p - centre, end); });
    if (shape.count < 3) return;
    const int first = vh.currentVertCount();
    for (int i = 0; i < shape.count; ++i) {
        vh.AddVert(Vector3(shape.points[i].x, shape.points[i].y, 0.0f), color, UvAt(rect, uv, shape.points[i]));
    }
    // A fan from the first corner covers the shape because it is convex; five corners give three
    // triangles.
    for (int i = 1; i + 1 < shape.count; ++i) vh.AddTriangle(first, first + i, first + i + 1);
}

}  // namespace

void AddSector(VertexHelper& vh, const Rect& rect, const Vector4& uv, Color color, Vector2 centre, float startRadians,
               float sweepRadians) {
    // Half-planes describe a sector only up to half a turn, so larger ones are drawn as two.
    while (sweepRadians > Mathf::PI) {
        // A sweep of 1.5 pi is drawn as pi here, with the remaining 0.5 pi after the loop.
        AddConvexSector(vh, rect, uv, color, centre, startRadians, Mathf::PI);
        startRadians += Mathf::PI;
        sweepRadians -= Mathf::PI;
    }
    if (sweepRadians > 0.0f) AddConvexSector(vh, rect, uv, color, centre, startRadians, sweepRadians);
}

void AddSubRect(VertexHelper& vh, const Rect& rect, const Vector4& uv, Color color, const Rect& part) {
    // Written as negated comparisons so that NaN sizes are turned away along with zero and
    // negative ones.
    if (!(part.width > 0.0f) || !(part.height > 0.0f)) return;
    const Vector2 uvMin = UvAt(rect, uv, part.min());
    const Vector2 uvMax = UvAt(rect, uv, part.max());
    vh.AddRect(part.min(), part.max(), uvMin, uvMax, color);
}

}  // namespace Engine::UI::Detail
