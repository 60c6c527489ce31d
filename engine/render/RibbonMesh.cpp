// Each segment gets its own four corners, so a sharp bend never folds a shared edge inside out.
#include "engine/render/RibbonMesh.h"

#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshUnlitKernel.h"

namespace Engine {

namespace {

// Turns a row of points into quads that face the camera, gathered in reused vectors and handed to
// one mesh by Emit. The style overload of Build first works out a colour and width per point, then
// calls the main one. BuildQuad and Clear fill the same vectors and end in Emit too. Each quad is
// indexed twice with opposite winding, so back-face culling never hides it.
void AddDoubleSidedQuad(std::vector<int>& indices, int base) {
    indices.insert(indices.end(), {base, base + 2, base + 1, base + 2, base + 3, base + 1});
    indices.insert(indices.end(), {base, base + 1, base + 2, base + 2, base + 1, base + 3});
}

}  // namespace

void RibbonMesh::Clear() {
    vertices.clear();
    vertexColors.clear();
    indices.clear();
    Emit();
}

void RibbonMesh::Emit() {
    // The old triangles go first, so none of them can point past the end of a shorter vertex list;
    // the new ones follow once their vertices are in place.
    strip.SetTriangles(std::span<const int>());
    strip.SetVertices(vertices);
    strip.SetColors(vertexColors);
    strip.SetTriangles(indices);
}

void RibbonMesh::Build(std::span<const Vector3> points, std::span<const Color> colors, std::span<const float> widths,
                       const Camera& camera) {
    vertices.clear();
    vertexColors.clear();
    indices.clear();
    auto eye = camera.transform();
    const Vector3 eyePosition = eye ? eye->position() : Vector3::zero;
    const Vector3 eyeForward = eye ? eye->forward() : Vector3(0, 0, 1);
    // Written as i + 1 < size because size() - 1 would wrap around for an empty row.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vector3 a = points[i];
        const Vector3 b = points[i + 1];
        const Vector3 along = b - a;
        // Two equal points give no direction to build a width across.
        if (along.sqrMagnitude() == 0.0f) continue;
        // Orthographic viewing rays are parallel, so one direction serves all segments; in
        // perspective it runs from the segment's midpoint to the eye.
        const Vector3 towardEye = camera.orthographic() ? eyeForward * -1.0f : eyePosition - (a + b) * 0.5f;
        Vector3 side = Vector3::Cross(along, towardEye).normalized();
        // A segment pointing straight at the eye makes the first cross product zero, so the world
        // z axis stands in for the view direction.
        if (side.sqrMagnitude() == 0.0f) side = Vector3::Cross(along, Vector3(0, 0, 1)).normalized();
        // Half the width goes to each side: a width of 0.4 moves the corners 0.2 from the line.
        // Points beyond the end of widths use 0.1, and those beyond colors use white.
        const float wa = (i < widths.size() ? widths[i] : 0.1f) * 0.5f;
        const float wb = (i + 1 < widths.size() ? widths[i + 1] : 0.1f) * 0.5f;
        const Color ca = i < colors.size() ? colors[i] : Color::white;
        const Color cb = i + 1 < colors.size() ? colors[i + 1] : Color::white;
        // Taken before the insert, so it is the index of this quad's first corner.
        const int base = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), {a - side * wa, b - side * wb, a + side * wa, b + side * wb});
        vertexColors.insert(vertexColors.end(), {ca, cb, ca, cb});
        AddDoubleSidedQuad(indices, base);
    }
    Emit();
}

void RibbonMesh::Build(std::span<const Vector3> points, const StripStyle& style, const Camera& camera) {
    const size_t count = points.size();
    pointColors.resize(count);
    pointWidths.resize(count);
    for (size_t i = 0; i < count; ++i) {
        // Point 1 of 5 gets t = 0.25; a single point gets 0 instead of dividing by zero.
        const float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f;
        pointColors[i] = style.ColorAt(t);
        pointWidths[i] = style.WidthAt(t);
    }
    Build(points, pointColors, pointWidths, camera);
}

void RibbonMesh::BuildQuad(const Vector3 (&corners)[4], Color color) {
    vertices.assign(std::begin(corners), std::end(corners));
    vertexColors.assign(4, color);
    indices.clear();
    AddDoubleSidedQuad(indices, 0);
    Emit();
}

Ref<Material> FlatColorMaterial() {
    static Ref<Material> material;
    // The material can outlive its shader, so both are checked before reuse.
    if (!material || !material->shader()) {
        material = Object::Create<Material>(MeshUnlitKernel::SharedShader());
        material->SetName("Default-Line");
    }
    return material;
}

}  // namespace Engine
