// A triangle mesh as a collider. Rays test every triangle of the mesh as it is now (no baking, so edits show at
// once) and report the hit's texture coordinate; contacts use the mesh's local bounds as an oriented box.
#pragma once

#include <utility>

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

namespace Engine {

class MeshCollider final : public Collider {
public:
    // None by default (the collider then meets nothing).
    Ref<Mesh> sharedMesh() const { return mesh; }
    void SetSharedMesh(Ref<Mesh> value) { mesh = std::move(value); }

    Volume WorldVolume() const override;

protected:
    bool IntersectRay(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    Bounds WorldBounds() const override;

private:
    Ref<Mesh> mesh;
};

}  // namespace Engine
