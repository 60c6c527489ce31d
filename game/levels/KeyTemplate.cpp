// Building the key.
#include "game/levels/KeyTemplate.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/resources/Resources.h"
#include "game/flow/Paths.h"
#include "game/levels/Key.h"
#include "gameplay/LayerManager.h"
#include "gameplay/PropParts.h"

namespace KeyTemplate {

using Engine::Vector3;

// The root stays inactive until its layer, meshes, collider and Key component are all in place, so
// nothing on it starts half built.
Engine::Ref<Engine::GameObject> Build() {
    auto root = Engine::GameObject::Create("Key");
    root->SetActive(false);
    const int layer = Engine::LayerMask::NameToLayer(std::string(LayerManager::L_KEY));
    // A negative number means the layer name is unknown; the key then keeps its default layer
    // instead of being given an invalid one.
    if (layer >= 0) root->SetLayer(layer);

    // Lying along x: the bow (a ring of two discs) at -x, the shaft, and two teeth at +x.
    auto gold =
        PropParts::LitMaterial(Engine::Color(1.0f, 0.8f, 0.25f, 1.0f), Engine::Color(0.62f, 0.4f, 0.08f, 1.0f), 0.6f);
    auto model = PropParts::Child(root, "Model");
    PropParts::MeshChild(model, "Bow", Engine::MeshPrimitives::Cylinder(0.45f, 0.45f, 0.16f, 20), gold,
                         Vector3(-0.65f, 0.0f, 0.0f));
    auto hole =
        PropParts::LitMaterial(Engine::Color(0.45f, 0.28f, 0.12f, 1.0f), Engine::Color(0.3f, 0.18f, 0.08f, 1.0f), 0.0f);
    // Slightly thicker than the bow, 0.18 against 0.16, so the dark disc stands 0.01 proud on both
    // faces. At equal thickness the two surfaces would coincide and flicker.
    PropParts::MeshChild(model, "BowHole", Engine::MeshPrimitives::Cylinder(0.2f, 0.2f, 0.18f, 16), hole,
                         Vector3(-0.65f, 0.0f, 0.0f));
    // Spans x from -0.3 to 0.9. The bow's edge is at -0.2, so the two overlap by 0.1 and show no
    // gap.
    PropParts::MeshChild(model, "Shaft", Engine::MeshPrimitives::Box(Vector3(1.2f, 0.14f, 0.18f)), gold,
                         Vector3(0.3f, 0.0f, 0.0f));
    // Both teeth begin at z 0.05, inside the shaft's half depth of 0.09, and differ only in how
    // far they stick out: 0.35 here and 0.27 for the far one.
    PropParts::MeshChild(model, "ToothNear", Engine::MeshPrimitives::Box(Vector3(0.14f, 0.14f, 0.3f)), gold,
                         Vector3(0.62f, 0.0f, 0.2f));
    PropParts::MeshChild(model, "ToothFar", Engine::MeshPrimitives::Box(Vector3(0.14f, 0.14f, 0.22f)), gold,
                         Vector3(0.82f, 0.0f, 0.16f));

    // Wider than the model, so a stream near the key collects it.
    auto collider = root->AddComponent<Engine::BoxCollider>();
    // Reaches 0.6 to each side in z where the bow reaches 0.45, and 0.3 up and down where the
    // model reaches 0.09.
    collider->SetSize(Vector3(2.2f, 0.6f, 1.2f));
    root->AddComponent<Key>();
    root->SetActive(true);
    return root;
}

// Has to run before KeyHelper::SpawnKey asks for this path. Only the builder is handed over; no
// key is made here.
void Register() { Engine::Resources::RegisterTemplate(Paths::Cafe::KeyPath, &Build); }

}  // namespace KeyTemplate
