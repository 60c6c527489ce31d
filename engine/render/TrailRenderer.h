// Draws the path its object moved along over the last `time` seconds as a strip facing the camera, in flat
// colour: the style at t 0 at the object and 1 at the oldest point.
// The path is sampled whenever a camera renders, a new point once the object is minVertexDistance from the last.
#pragma once

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/RibbonMesh.h"

namespace Engine {

class TrailRenderer final : public Renderer, public StripStyle {
public:
    // Starts with the flat-colour material.
    TrailRenderer();

    // Seconds a point lives; 5 by default.
    float time = 5.0f;
    // World units; 0.1 by default.
    float minVertexDistance = 0.1f;
    // While false no new point is added (the old ones still age out).
    bool emitting = true;

    int positionCount() const noexcept { return static_cast<int>(points.size()); }
    // Oldest first; zero outside the points.
    Vector3 GetPosition(int index) const;
    // A point at the current time, whatever its distance from the last.
    void AddPosition(Vector3 position);
    void Clear();

    const Mesh* DrawnMesh() const override { return &ribbon.mesh(); }
    Matrix4x4 DrawnLocalToWorld() const override { return Matrix4x4::identity; }
    void PrepareForCamera(const Camera& camera) override;

private:
    struct Point {
        Vector3 position;
        float born;
    };
    void Sample();

    std::vector<Point> points;
    std::vector<Vector3> drawn;
    RibbonMesh ribbon;
};

}  // namespace Engine
