// Materials: a shader reference and a private property bag.
#include "engine/render/Material.h"

#include <utility>

#include "core/errors/Exception.h"
#include "engine/render/MeshUnlitKernel.h"
#include "engine/render/Texture.h"

namespace Engine {

namespace {

// Ties a shader to a bag of values that starts as a copy of the shader's defaults and is then
// edited through the setters. One slot, shared by all materials, records the material and pass
// last chosen: SetPass fills it and activePass returns a copy. The shader is looked up again at
// each use, since it may have been destroyed in the meantime.
Material::ActivePass& ActiveSlot() {
    static Material::ActivePass slot;
    return slot;
}

// The name is turned into an id on the first call only; later calls reuse it.
int MainTexId() {
    static const int id = Shader::PropertyToID("_MainTex");
    return id;
}

}  // namespace

Material::Material() : Material(MeshUnlitKernel::SharedShader()) {}

Material::Material(Ref<Shader> shader) : shaderRef(std::move(shader)) {
    Shader* live = shaderRef.Get();
    if (!live) throw Core::ArgumentNullException("shader");
    bag = live->defaults();
}

// The base is built afresh rather than copied, so the name has to be carried over by hand.
Material::Material(const Material& source) : Object(), shaderRef(source.shaderRef), bag(source.bag) {
    SetName(source.name());
}

Ref<Material> Material::Clone() const { return Object::Create<Material>(*this); }

void Material::SetShader(Ref<Shader> value) {
    Shader* live = value.Get();
    if (!live) throw Core::ArgumentNullException("value");
    // The null test comes before any change, so a throw leaves both shader and values as they
    // were. Values only the old shader declared stay in the bag.
    shaderRef = std::move(value);
    bag.AddMissing(live->defaults());
}

int Material::passCount() const {
    Shader* live = shaderRef.Get();
    return live ? live->passCount() : 0;
}

bool Material::SetPass(int pass) {
    // With a destroyed shader passCount() is 0, so every pass is refused and the earlier choice
    // stays active.
    if (pass < 0 || pass >= passCount()) return false;
    ActiveSlot() = {Ref<Material>(this), pass};
    return true;
}

Material::ActivePass Material::activePass() { return ActiveSlot(); }

void Material::SetTexture(std::string_view name, Ref<Texture> value) {
    SetTexture(Shader::PropertyToID(name), std::move(value));
}

void Material::SetTexture(int id, Ref<Texture> value) { bag.SetTexture(id, std::move(value)); }

Ref<Texture> Material::mainTexture() const { return GetTexture(MainTexId()); }

void Material::SetMainTexture(Ref<Texture> value) { SetTexture(MainTexId(), std::move(value)); }

void Material::ResetPropertiesToShaderDefaults() {
    Shader* live = shaderRef.Get();
    // Without a live shader there are no defaults to return to, so the bag ends up empty.
    bag = live ? live->defaults() : MaterialPropertyBag();
}

void Material::CopyPropertiesFromMaterial(const Material& source) {
    if (&source != this) bag = source.bag;
}

}  // namespace Engine
