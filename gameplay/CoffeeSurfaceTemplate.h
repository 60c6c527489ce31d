// The drink surface's template, "Templates/Coffee/Surface/Coffee_Surface": the controller with its companions, the
// surface mesh on the result layer, the input colliders, the paint textures and the materials.
#pragma once

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"

namespace CoffeeSurfaceTemplate {

// Side of both paint textures; the coverage kernels are written for it.
inline constexpr int PaintTextureSize = 512;

// Registers the template's factory under its resource path; the materials load from "Materials/Coffee/...", so the
// coffee shaders and the material loader must be registered first.
void Register();

// One copy, built and awake (what Instantiate of the template makes).
Engine::Ref<Engine::GameObject> Build();

}  // namespace CoffeeSurfaceTemplate
