// Blend shapes are applied on the CPU when the renderer is drawn, into a buffer reused from draw to draw.
#include "engine/render/SkinnedMeshRenderer.h"

#include "core/errors/Exception.h"

namespace Engine {

// Stores blend-shape weights by index and turns them into moved vertices when the mesh is drawn.
// The weight list grows as indices are set, without looking at the mesh, and DrawnVertices uses
// only the part that both have.
float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    if (index < 0) throw Core::ArgumentOutOfRangeException("index", "A blend shape index cannot be negative.");
    return static_cast<size_t>(index) < weights.size() ? weights[static_cast<size_t>(index)] : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float value) {
    if (index < 0) throw Core::ArgumentOutOfRangeException("index", "A blend shape index cannot be negative.");
    // Setting index 3 on an empty list makes four weights, the first three 0.
    if (static_cast<size_t>(index) >= weights.size()) weights.resize(static_cast<size_t>(index) + 1, 0.0f);
    weights[static_cast<size_t>(index)] = value;
}

std::span<const Vector3> SkinnedMeshRenderer::DrawnVertices() const {
    const Mesh* source = mesh.Get();
    if (!source) return {};
    const int shapes = std::min(source->blendShapeCount(), static_cast<int>(weights.size()));
    bool moved = false;
    for (int shape = 0; shape < shapes; ++shape) {
        const float weight = weights[static_cast<size_t>(shape)];
        if (weight == 0.0f) continue;
        // The mesh's vertices are copied once, at the first non-zero weight, so later shapes add
        // to the same result.
        if (!moved) {
            deformed.assign(source->vertices().begin(), source->vertices().end());
            moved = true;
        }
        // Weight 50 with frame weight 100 gives 0.5, so a delta of 2 moves the vertex by 1.
        const float factor = weight / source->GetBlendShapeFrameWeight(shape);
        const auto deltas = source->GetBlendShapeDeltaVertices(shape);
        for (size_t i = 0; i < deformed.size(); ++i) deformed[i] += deltas[i] * factor;
    }
    if (!moved) return {};
    return deformed;
}

}  // namespace Engine
