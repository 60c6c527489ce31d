// A renderer with its own mesh reference and blend-shape weights: the mesh is drawn deformed by its blend
// shapes at the weights set here (no bones).
#pragma once

#include <utility>
#include <vector>

#include "engine/render/Renderer.h"

namespace Engine {

class SkinnedMeshRenderer final : public Renderer {
public:
    Ref<Mesh> sharedMesh() const { return mesh; }
    void SetSharedMesh(Ref<Mesh> value) { mesh = std::move(value); }

    // Weights by blend-shape index, usually 0..100; kept for any index >= 0 (a shape the mesh lacks simply
    // moves nothing), 0 for one never set. A negative index is ArgumentOutOfRangeException("index").
    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float value);

    const Mesh* DrawnMesh() const override { return mesh.Get(); }
    // The mesh's vertices moved by delta x weight / frameWeight for each shape with a non-zero weight; empty
    // (the mesh's own vertices) when no weight moves anything.
    std::span<const Vector3> DrawnVertices() const override;

private:
    Ref<Mesh> mesh;
    std::vector<float> weights;
    mutable std::vector<Vector3> deformed;
};

}  // namespace Engine
