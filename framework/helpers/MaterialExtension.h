// The light-map texture slot of a material, under either of its two property names.
#pragma once

#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace Modules::General::MaterialExtension {

inline constexpr std::string_view LIGHTMAP_KEY = "_Lightmap";
inline constexpr std::string_view AO_KEY = "_AO";

// True when the material has "_AO".
bool IsAOMaterial(const Engine::Ref<Engine::Material>& material);
// "_Lightmap" when the material has it, else "_AO" when it has that, else none.
Engine::Ref<Engine::Texture> GetLightmapTexture(const Engine::Ref<Engine::Material>& material);
// Sets "_Lightmap" when present, else "_AO" when present, else nothing.
void SetLightmapTexture(const Engine::Ref<Engine::Material>& material, Engine::Ref<Engine::Texture> texture);

}  // namespace Modules::General::MaterialExtension
