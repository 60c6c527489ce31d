// Building prop pieces.
#include "gameplay/PropParts.h"

#include "engine/render/MeshFilter.h"
#include "engine/render/Shader.h"
#include "gameplay/shaders/PreviewShaders.h"

namespace PropParts {

// Builds props from small steps: MeshChild starts from Child, then adds the mesh filter and the
// renderer. It returns the renderer, so a caller that needs the child object goes through the
// renderer's gameObject(). LitMaterial creates a new material on each call, so parts share one
// only when the caller passes the same reference to several MeshChild calls.
Engine::Ref<Engine::Material> LitMaterial(Engine::Color main, Engine::Color shadow, float shine) {
    auto material = Engine::Object::Create<Engine::Material>(Engine::Shader::Find(PreviewShaders::PropLit));
    material->SetColor("_MainColor", main);
    material->SetColor("_ShadowColor", shadow);
    material->SetFloat("_Shine", shine);
    return material;
}

Engine::Ref<Engine::GameObject> Child(const Engine::Ref<Engine::GameObject>& parent, std::string name,
                                      Engine::Vector3 localPosition, int layer) {
    auto child = Engine::GameObject::Create(std::move(name));
    child->transform()->SetParent(parent->transform(), false);
    child->transform()->SetLocalPosition(localPosition);
    // Any negative layer means the parent's; 0 counts as an explicit layer, so it cannot stand for
    // "not given".
    child->SetLayer(layer >= 0 ? layer : parent->layer());
    return child;
}

Engine::Ref<Engine::MeshRenderer> MeshChild(const Engine::Ref<Engine::GameObject>& parent, std::string name,
                                            Engine::Ref<Engine::Mesh> mesh, Engine::Ref<Engine::Material> material,
                                            Engine::Vector3 localPosition, int layer) {
    auto child = Child(parent, std::move(name), localPosition, layer);
    child->AddComponent<Engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    auto renderer = child->AddComponent<Engine::MeshRenderer>();
    renderer->SetSharedMaterial(std::move(material));
    return renderer;
}

}  // namespace PropParts
