// Pictures made from colour data for the tools' previews.
#pragma once

#include "engine/objects/Ref.h"
#include "engine/particles/Gradient.h"
#include "engine/render/Texture2D.h"

namespace ShaderUtils {

// A width x height RGBA texture (8 bits a channel, no mipmaps, clamped, bilinear, anisotropic level 8) whose
// column i holds the gradient at i / width on every row.
Engine::Ref<Engine::Texture2D> GenerateTextureFromGradient(const Engine::Gradient& gradient, int width, int height);

}  // namespace ShaderUtils
