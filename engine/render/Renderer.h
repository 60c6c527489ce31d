// Base of what a camera draws: the materials (shared, or this renderer's own copies), the enabled switch, the
// sorting layer and order, and the world bounds. The object's layer decides which cameras see it.
#pragma once

#include <span>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Engine {

class Camera;

class Renderer : public Behaviour {
public:
    ~Renderer() override;

    // The first shared material; none without materials. Setting it replaces the first slot (making one).
    Ref<Material> sharedMaterial() const;
    void SetSharedMaterial(Ref<Material> value);
    const std::vector<Ref<Material>>& sharedMaterials() const noexcept { return shared; }
    void SetSharedMaterials(std::vector<Ref<Material>> values);

    // This renderer's own copy of the first material: the first call copies the shared one (named
    // "<name> (Instance)") and puts the copy in the slot; later calls return it. None when the slot is empty.
    Ref<Material> material();
    // Puts value in the first slot as this renderer's own (material() then returns it without copying).
    void SetMaterial(Ref<Material> value);
    // Every slot as this renderer's own copy (see material()).
    std::vector<Ref<Material>> materials();

    // Sorting for drawing order: a larger layer id draws later, then a larger order within the layer.
    int sortingLayerID() const noexcept { return sortingLayer; }
    void SetSortingLayerID(int value) noexcept { sortingLayer = value; }
    int sortingOrder() const noexcept { return order; }
    void SetSortingOrder(int value) noexcept { order = value; }

    // The world axis-aligned box around the drawn mesh; zero (centre and size) without a mesh.
    Bounds bounds() const;
    // Alive, enabled, on an active object, with a mesh to draw.
    bool isVisibleCandidate() const;

    // The mesh drawn and, when deformed, the positions drawn instead of its vertices (empty span: the mesh's
    // own). The span stays valid until the next call on this renderer.
    virtual const Mesh* DrawnMesh() const = 0;
    virtual std::span<const Vector3> DrawnVertices() const { return {}; }
    // What takes the drawn positions to the world: the transform's local-to-world matrix, unless the renderer
    // builds its mesh in world space.
    virtual Matrix4x4 DrawnLocalToWorld() const;
    // Each Camera::Render calls this on every renderer before it chooses what to draw, so a renderer whose mesh
    // depends on the viewer (camera-facing particles) can build it for that camera.
    virtual void PrepareForCamera(const Camera& camera) { (void)camera; }

protected:
    Renderer();
    // The copy draws the original's current materials as shared ones: its material() makes its own copy rather
    // than handing out the original's. It joins the renderers cameras draw.
    Renderer(const Renderer& original);

private:
    Ref<Material> OwnCopy(size_t slot);

    std::vector<Ref<Material>> shared;
    std::vector<Ref<Material>> owned;  // per slot: the copy handed out, while it is still in that slot
    int sortingLayer = 0;
    int order = 0;
};

namespace Detail {
// Every renderer alive or awaiting its free, in creation order.
const std::vector<Renderer*>& AllRenderers();
}  // namespace Detail

}  // namespace Engine
