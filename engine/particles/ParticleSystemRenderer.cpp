// Per camera: only a renderer the camera could draw builds its quads; every other one is left empty.
#include "engine/particles/ParticleSystemRenderer.h"

#include "engine/objects/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleUnlitKernel.h"
#include "engine/render/Camera.h"

namespace Engine {

// Rebuilds one quad mesh for each camera in turn: PrepareForCamera gathers the object, its
// particle system and the camera's transform, then fills the mesh or empties it. DrawnMesh hands
// out that same mesh, so PrepareForCamera must run for a camera before its draw.
ParticleSystemRenderer::ParticleSystemRenderer() { SetSharedMaterial(ParticleUnlitKernel::DefaultMaterial()); }

void ParticleSystemRenderer::PrepareForCamera(const Camera& camera) {
    auto object = Detail::IsAlive(*this) && enabled() ? gameObject() : Ref<GameObject>();
    auto system = object ? object->GetComponent<ParticleSystem>() : Ref<ParticleSystem>();
    auto eye = camera.transform();
    const bool seen = object && object->activeInHierarchy() &&
                      ((static_cast<unsigned>(camera.cullingMask()) >> object->layer()) & 1u);
    if (!seen || !system || !eye) {
        // The mesh outlives this call, so without clearing it the quads built for an earlier
        // camera would be drawn here.
        quads.Clear();
        return;
    }
    const bool world = system->main().simulationSpace == ParticleSystemSimulationSpace::World;
    const Matrix4x4 toWorld = world ? Matrix4x4::identity : system->transform()->localToWorldMatrix();
    const BillboardView view{eye->position(), eye->right(), eye->up(), eye->forward(), camera.orthographic()};
    quads.Build(*system, toWorld, view, order);
}

}  // namespace Engine
