// The light-map texture slot of a material, under either of its two property names.
#include "framework/helpers/MaterialExtension.h"

#include <utility>

namespace Modules::General::MaterialExtension {

bool IsAOMaterial(const Engine::Ref<Engine::Material>& material) { return material->HasProperty(AO_KEY); }

// The order of the tests decides: a material with both properties uses _Lightmap. Each test asks
// for the property and not for a texture in it, so an empty _Lightmap slot does not fall through
// to _AO.
Engine::Ref<Engine::Texture> GetLightmapTexture(const Engine::Ref<Engine::Material>& material) {
    if (material->HasProperty(LIGHTMAP_KEY)) return material->GetTexture(LIGHTMAP_KEY);
    if (material->HasProperty(AO_KEY)) return material->GetTexture(AO_KEY);
    return {};
}

// Tests in the same order as GetLightmapTexture, so both work on the same slot of a given
// material.
void SetLightmapTexture(const Engine::Ref<Engine::Material>& material, Engine::Ref<Engine::Texture> texture) {
    if (material->HasProperty(LIGHTMAP_KEY)) {
        material->SetTexture(LIGHTMAP_KEY, std::move(texture));
    } else if (material->HasProperty(AO_KEY)) {
        material->SetTexture(AO_KEY, std::move(texture));
    }
}

}  // namespace Modules::General::MaterialExtension
