// The material adapter and its asset loader.
#include "devtools/devmenu/SchemeAdapter.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/resources/Resources.h"

namespace {

// Reads and writes a material's colours through a list of property names, which fixes both their
// order and their number; the loader fills that list from JSON. Each colour call first narrows its
// target to a living material and ends early when that fails.
Engine::Material* AsMaterial(Engine::Object* target) {
    // The null test must come first, since IsAlive needs a real object to refer to.
    return target && Engine::Detail::IsAlive(*target) ? dynamic_cast<Engine::Material*>(target) : nullptr;
}

}  // namespace

void MaterialSchemeAdapter::SetColor(Engine::Object* target, const std::vector<Engine::Color>* colors) {
    auto* material = AsMaterial(target);
    if (!material || !colors) return;
    // The shorter list decides: three properties with two colours set the first two and leave the
    // third alone.
    const size_t count = std::min(shaderProperties.size(), colors->size());
    for (size_t i = 0; i < count; ++i) material->SetColor(shaderProperties[i], (*colors)[i]);
}

std::optional<std::vector<Engine::Color>> MaterialSchemeAdapter::GetColor(Engine::Object* target) {
    auto* material = AsMaterial(target);
    // No material gives nullopt, while a material with no listed properties gives an empty vector.
    if (!material) return std::nullopt;
    std::vector<Engine::Color> colors;
    colors.reserve(shaderProperties.size());
    for (const auto& property : shaderProperties) colors.push_back(material->GetColor(property));
    return colors;
}

std::string MaterialSchemeAdapter::GetColorFieldNameByIndex(int index) const {
    if (index < 0 || index >= ColorsCount()) return "";
    return shaderProperties[static_cast<size_t>(index)];
}

void MaterialSchemeAdapter::RegisterAsset() {
    Engine::Resources::RegisterJsonAsset<MaterialSchemeAdapter>(
        [](MaterialSchemeAdapter& adapter, const nlohmann::json& json) {
            auto found = json.find("shaderProperties");
            if (found == json.end() || !found->is_array()) return;
            for (const auto& name : *found) {
                // Skipped entries leave no gap: "a", 5, "b" gives "a" index 0 and "b" index 1.
                if (name.is_string()) adapter.shaderProperties.push_back(name.get<std::string>());
            }
        });
}
