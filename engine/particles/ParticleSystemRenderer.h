// Draws the particles of the ParticleSystem on its object: each camera that renders sees every live particle
// as a square facing it, of the particle's current size (world units, whatever the transforms' scale) and in
// its current colour, with this renderer's materials. It starts with the shared default particle material, so
// with its particle shader the quads blend over the scene after the opaque meshes, ordered with the other
// blended renderers by sorting layer, sorting order and distance, and among themselves by sortMode.
#pragma once

#include "engine/particles/ParticleQuads.h"
#include "engine/render/Renderer.h"

namespace Engine {

class ParticleSystemRenderer final : public Renderer {
public:
    ParticleSystemRenderer();

    // Distance (back to front) unless set.
    ParticleSystemSortMode sortMode() const noexcept { return order; }
    void SetSortMode(ParticleSystemSortMode value) noexcept { order = value; }

    // The quads built for the camera rendering now (or last); empty without a particle system or particles.
    const Mesh* DrawnMesh() const override { return &quads.mesh(); }
    // The quads are built in world space.
    Matrix4x4 DrawnLocalToWorld() const override { return Matrix4x4::identity; }
    void PrepareForCamera(const Camera& camera) override;

private:
    ParticleSystemSortMode order = ParticleSystemSortMode::Distance;
    ParticleQuads quads;
};

}  // namespace Engine
