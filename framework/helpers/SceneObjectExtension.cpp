// Recursive layer and sorting settings and immediate drawing of a scene object's meshes at another pose.
#include "framework/helpers/SceneObjectExtension.h"

#include "engine/math/Matrix4x4.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"

namespace Modules::General {

// Applies to each later Render call, whatever the object, until it is set back to none.
Engine::Ref<Engine::Shader> SceneObjectExtension::replaceShader;
// Working lists for Render, kept static so that their storage is reused; each is cleared just
// before it is filled.
std::vector<Engine::Ref<Engine::SkinnedMeshRenderer>> SceneObjectExtension::skinnedRenderers;
std::vector<Engine::Ref<Engine::MeshFilter>> SceneObjectExtension::meshFilters;

namespace {

// Draws the mesh once per material slot, with slot i drawing submesh i. The shared materials are
// used directly, so a shader set here shows on everything using that material until it is put
// back.
void DrawMaterials(const Engine::Ref<Engine::Renderer>& renderer, const Engine::Ref<Engine::Mesh>& mesh,
                   const Engine::Matrix4x4& matrix, const Engine::Ref<Engine::Shader>& replacement) {
    if (!renderer) return;
    const auto materials = renderer->sharedMaterials();
    for (std::size_t i = 0; i < materials.size(); ++i) {
        const auto& material = materials[i];
        // Skipping an empty slot does not shift the later ones: with slot 0 empty, slot 1 still
        // draws submesh 1.
        if (!material || !mesh) continue;
        const auto remembered = material->shader();
        // The shader is swapped only when there is also an old one to put back afterwards.
        const bool swap = replacement && remembered;
        if (swap) material->SetShader(replacement);
        // DrawMeshNow draws with the pass set last, so SetPass has to follow the shader swap and
        // come before the draw.
        material->SetPass(0);
        Engine::Graphics::DrawMeshNow(mesh, matrix, static_cast<int>(i));
        if (swap) material->SetShader(remembered);
    }
}

Engine::Matrix4x4 PoseOf(const Engine::Ref<Engine::Transform>& part, const Engine::Ref<Engine::Transform>& whole,
                         Engine::Vector3 position, Engine::Quaternion rotation, Engine::Vector3 scale) {
    // The matrix goes straight to world space with no parent applied, so the scale of the
    // ancestors must already be in it. The requested scale multiplies it per axis: 2 on an axis
    // where the part has 0.5 gives 1.
    const Engine::Vector3 lossy = part->lossyScale();
    return Engine::Matrix4x4::TRS(position + (part->position() - whole->position()), rotation * part->rotation(),
                                  Engine::Vector3(scale.x * lossy.x, scale.y * lossy.y, scale.z * lossy.z));
}

}  // namespace

// Walks the transform's children, so inactive ones are set as well.
void SceneObjectExtension::SetLayerRecursively(const Engine::Ref<Engine::GameObject>& object, int layer) {
    if (!object) return;
    object->SetLayer(layer);
    for (const auto& child : object->transform()->GetChildren()) SetLayerRecursively(child->gameObject(), layer);
}

// An object with neither a renderer nor a canvas is passed over, but its children are still
// visited. Without an order each part keeps its own, so their stacking within the layer stays; an
// order of 0 counts as given and is written.
void SceneObjectExtension::SetSortingLayerRecursively(const Engine::Ref<Engine::GameObject>& object, int layerId,
                                                      std::optional<int> order) {
    if (!object) return;
    if (auto renderer = object->GetComponent<Engine::Renderer>()) {
        renderer->SetSortingLayerID(layerId);
        if (order) renderer->SetSortingOrder(*order);
    }
    if (auto canvas = object->GetComponent<Engine::Canvas>()) {
        canvas->SetSortingLayerID(layerId);
        if (order) canvas->SetSortingOrder(*order);
    }
    for (const auto& child : object->transform()->GetChildren()) {
        SetSortingLayerRecursively(child->gameObject(), layerId, order);
    }
}

// The object must be present, because its transform is the reference point for placing each part.
// Skinned meshes are drawn first, then those of mesh filters.
void SceneObjectExtension::Render(const Engine::Ref<Engine::GameObject>& object, Engine::Vector3 position,
                                  Engine::Quaternion rotation, Engine::Vector3 scale) {
    const auto whole = object->transform();
    skinnedRenderers.clear();
    // This search includes inactive children, and no check is made that a renderer is enabled, so
    // hidden parts are drawn too.
    FindComponentsInChildren(object, skinnedRenderers);
    for (const auto& renderer : skinnedRenderers) {
        const auto matrix = PoseOf(renderer->transform(), whole, position, rotation, scale);
        DrawMaterials(renderer, renderer->sharedMesh(), matrix, replaceShader);
    }
    meshFilters.clear();
    FindComponentsInChildren(object, meshFilters);
    for (const auto& filter : meshFilters) {
        const auto matrix = PoseOf(filter->transform(), whole, position, rotation, scale);
        // A mesh filter has only the mesh; the materials come from the renderer beside it, and
        // without one DrawMaterials draws nothing.
        DrawMaterials(filter->gameObject()->GetComponent<Engine::Renderer>(), filter->sharedMesh(), matrix,
                      replaceShader);
    }
}

}  // namespace Modules::General
