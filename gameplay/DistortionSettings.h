// One kind of spreading: the milk painting material it uses and the pixel multipliers of the scoring shaders.
#pragma once

#include "engine/objects/Ref.h"
#include "engine/render/Material.h"

struct DistortionSettings {
    float progressPixelMultiplier = 0.0f;        // "_CurrentPixelMultiplier" of every coverage checker's material
    float resultPixelMultiplier = 0.0f;          // "_PixelColorMultiplier" of the surface's result material
    Engine::Ref<Engine::Material> milkMaterial;  // painting material of every liquid but coffee
};
