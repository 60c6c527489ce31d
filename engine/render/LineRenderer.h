// Draws a line through its points as a strip facing the camera, in flat colour: the style at t = i / (count - 1)
// at point i.
#pragma once

#include <span>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/RibbonMesh.h"

namespace Engine {

class LineRenderer final : public Renderer, public StripStyle {
public:
    // Starts with the flat-colour material.
    LineRenderer();

    int positionCount() const noexcept { return static_cast<int>(points.size()); }
    // Growing adds points at the origin; shrinking drops the last ones.
    void SetPositionCount(int value);
    // An index outside the points is ignored (set) or reads zero (get).
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::span<const Vector3> positions);
    const std::vector<Vector3>& positions() const noexcept { return points; }
    // World points unless false, when they are in this object's space.
    bool useWorldSpace = true;

    const Mesh* DrawnMesh() const override { return &ribbon.mesh(); }
    Matrix4x4 DrawnLocalToWorld() const override { return Matrix4x4::identity; }
    void PrepareForCamera(const Camera& camera) override;

private:
    std::vector<Vector3> points;
    std::vector<Vector3> worldPoints;
    RibbonMesh ribbon;
};

}  // namespace Engine
