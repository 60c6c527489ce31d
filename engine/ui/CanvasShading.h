// The per-pixel half of canvas drawing: one row of one primitive shaded and blended over the target
// (colour x alpha + target x (1 - alpha), alpha written as alpha + target alpha x (1 - alpha)).
#pragma once

#include <cstdint>

#include "engine/render/MeshKernel.h"
#include "engine/render/ShaderKernel.h"
#include "engine/ui/CanvasRasterizer.h"

namespace Engine::UI::Detail {

// A material's fragment stage for the draw under way; none draws plainly.
struct MaterialShading {
    const MeshKernel* kernel = nullptr;
    const KernelContext* context = nullptr;
};

// Shades the pixels of row y (whose bytes start at row) that the primitive covers.
void ShadeRow(const CanvasRasterizer::Primitive& primitive, const CanvasRasterizer::Command& command,
              const MaterialShading& shading, uint8_t* row, int y);

}  // namespace Engine::UI::Detail
