// Camera-facing strips through a row of world points, and the flat-colour material the line, trail and sprite
// renderers draw with; the mesh's storage is reused from build to build.
#pragma once

#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/particles/Gradient.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Engine {

class Camera;

// The colours and widths of a strip along t from 0 to 1: Lerp(startColor, endColor, t) times colorGradient at t,
// and a width from startWidth to endWidth (world units).
struct StripStyle {
    Color startColor = Color::white;
    Color endColor = Color::white;
    // Opaque white by default, so only the two colours show.
    Gradient colorGradient;
    float startWidth = 0.1f;
    float endWidth = 0.1f;

    Color ColorAt(float t) const { return Color::Lerp(startColor, endColor, t) * colorGradient.Evaluate(t); }
    float WidthAt(float t) const { return startWidth + (endWidth - startWidth) * t; }
};

class RibbonMesh {
public:
    RibbonMesh() = default;
    // A copy starts empty: the strip is rebuilt for every camera anyway.
    RibbonMesh(const RibbonMesh&) {}
    RibbonMesh& operator=(const RibbonMesh&) = delete;

    // One segment between each pair of neighbouring points, as wide as the widths at its ends, across the
    // direction towards the camera, in the colours of its ends. Drawn from both sides. Fewer than two points
    // (or a zero-length row) give no triangles.
    void Build(std::span<const Vector3> points, std::span<const Color> colors, std::span<const float> widths,
               const Camera& camera);
    // The same with point i of n coloured and sized by style at t = i / (n - 1).
    void Build(std::span<const Vector3> points, const StripStyle& style, const Camera& camera);
    // A flat rectangle of the given world corners (bottom-left, bottom-right, top-left, top-right), both sides.
    void BuildQuad(const Vector3 (&corners)[4], Color color);
    void Clear();

    // World-space positions.
    const Mesh& mesh() const noexcept { return strip; }

private:
    void Emit();
    std::vector<Vector3> vertices;
    std::vector<Color> vertexColors;
    std::vector<int> indices;
    std::vector<Color> pointColors;
    std::vector<float> pointWidths;
    Mesh strip;
};

// The engine's plain mesh shader with white "_Color", so the vertex colours show as they are; made on first use
// and again after the world reset destroyed it.
Ref<Material> FlatColorMaterial();

}  // namespace Engine
