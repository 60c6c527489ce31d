// Two paint textures that take turns as source and target: step 0 clears the first and shows it; odd steps paint
// the first into the second, even steps the second into the first.
#pragma once

#include "engine/objects/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace PaintTurns {

// Runs step counter (clear: the clearing material; paint: none copies) and returns the texture to show.
Engine::Ref<Engine::RenderTexture> Render(int counter, const Engine::Ref<Engine::RenderTexture>& rt1,
                                          const Engine::Ref<Engine::RenderTexture>& rt2,
                                          const Engine::Ref<Engine::Material>& clear,
                                          const Engine::Ref<Engine::Material>& paint);

}  // namespace PaintTurns
