// Material slots with copy-on-first-access, and the renderer registry cameras draw from.
#include "engine/render/Renderer.h"

#include <algorithm>
#include <utility>

#include "engine/objects/GameObject.h"

namespace Engine {

namespace {

// Never destroyed: renderers freed during process exit still unregister safely.
std::vector<Renderer*>& Registry() {
    static auto* renderers = new std::vector<Renderer*>();
    return *renderers;
}

}  // namespace

namespace Detail {
const std::vector<Renderer*>& AllRenderers() { return Registry(); }
}  // namespace Detail

// The registry holds raw pointers, so every constructor must add this and the destructor must
// remove it. AllRenderers exposes the same vector, so creating or destroying a renderer
// invalidates a loop running over it.
Renderer::Renderer() { Registry().push_back(this); }

Renderer::Renderer(const Renderer& original)
    : Behaviour(original), shared(original.shared), sortingLayer(original.sortingLayer), order(original.order) {
    // owned starts empty here, so OwnCopy finds no match and clones even a material that was the
    // original's own copy.
    Registry().push_back(this);
}

Renderer::~Renderer() {
    auto& list = Registry();
    // std::remove keeps the others in their relative order, so the list stays in creation order.
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

Ref<Material> Renderer::sharedMaterial() const { return shared.empty() ? Ref<Material>() : shared.front(); }

void Renderer::SetSharedMaterial(Ref<Material> value) {
    if (shared.empty()) {
        shared.push_back(std::move(value));
    } else {
        shared.front() = std::move(value);
    }
}

void Renderer::SetSharedMaterials(std::vector<Ref<Material>> values) { shared = std::move(values); }

Ref<Material> Renderer::OwnCopy(size_t slot) {
    if (owned.size() < shared.size()) owned.resize(shared.size());
    Ref<Material>& current = shared[slot];
    // A slot counts as owned only while both lists hold the same material. After SetSharedMaterial
    // puts in another one they differ, and the next access clones the newcomer.
    if (owned[slot] && owned[slot] == current) return current;
    Material* source = current.Get();
    if (!source) return {};
    owned[slot] = source->Clone();
    owned[slot]->SetName(source->name() + " (Instance)");
    // The clone also goes into shared, so sharedMaterial() returns it from now on.
    current = owned[slot];
    return current;
}

Ref<Material> Renderer::material() { return shared.empty() ? Ref<Material>() : OwnCopy(0); }

void Renderer::SetMaterial(Ref<Material> value) {
    SetSharedMaterial(value);
    // SetSharedMaterial has just ensured at least one slot, so after this resize owned.front()
    // exists.
    if (owned.size() < shared.size()) owned.resize(shared.size());
    owned.front() = std::move(value);
}

std::vector<Ref<Material>> Renderer::materials() {
    std::vector<Ref<Material>> copies;
    copies.reserve(shared.size());
    for (size_t slot = 0; slot < shared.size(); ++slot) copies.push_back(OwnCopy(slot));
    return copies;
}

bool Renderer::isVisibleCandidate() const {
    // The registry can still list renderers awaiting their free, so being alive is tested before
    // anything else.
    if (!Detail::IsAlive(*this) || !enabled()) return false;
    auto object = gameObject();
    if (!object || !object->activeInHierarchy()) return false;
    const Mesh* mesh = DrawnMesh();
    return mesh && !mesh->triangles().empty();
}

Matrix4x4 Renderer::DrawnLocalToWorld() const {
    auto own = transform();
    return own ? own->localToWorldMatrix() : Matrix4x4::identity;
}

Bounds Renderer::bounds() const {
    const Mesh* mesh = DrawnMesh();
    if (!mesh || !transform()) return Bounds();
    const Matrix4x4 matrix = DrawnLocalToWorld();
    const Bounds local = mesh->bounds();
    const Vector3 c = local.center;
    const Vector3 e = local.extents;
    // Starts as a point at the transformed centre and grows over the eight transformed corners,
    // because a rotated box needs a larger axis-aligned one. A cube with extents of 1 turned 45
    // degrees about z reaches about 1.41 along x and y.
    Bounds world(matrix.MultiplyPoint3x4(c), Vector3::zero);
    for (int corner = 0; corner < 8; ++corner) {
        // Bits 0, 1 and 2 of corner choose the sign on x, y and z: corner 5 (binary 101) is +x,
        // -y, +z.
        const Vector3 p(c.x + ((corner & 1) ? e.x : -e.x), c.y + ((corner & 2) ? e.y : -e.y),
                        c.z + ((corner & 4) ? e.z : -e.z));
        world.Encapsulate(matrix.MultiplyPoint3x4(p));
    }
    return world;
}

}  // namespace Engine
