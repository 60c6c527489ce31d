// The pitcher's liquid colour.
#include "gameplay/shaders/PitcherLiquidKernel.h"

#include <cmath>

#include "engine/render/MaterialPropertyBag.h"
#include "engine/render/Shader.h"

PitcherLiquidKernel::PitcherLiquidKernel()
    : fluidsColorId(Engine::Shader::PropertyToID("_FluidsColor")),
      sourcePointId(Engine::Shader::PropertyToID("_SourcePointY")) {}

void PitcherLiquidKernel::DeclareProperties(Engine::MaterialPropertyBag& defaults) const {
    defaults.SetColor(fluidsColorId, Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    defaults.SetFloat(sourcePointId, 0.0f);
}

// Begin forwards here, so a blit and a mesh draw take the colour the same way, and it must run
// before Run or Shade.
void PitcherLiquidKernel::BeginDraw(const Engine::KernelContext& context) { fluids = context.GetColor(fluidsColorId); }

void PitcherLiquidKernel::Run(const Engine::KernelContext& /*context*/, const Engine::PixelBand& band) const {
    // No lighting here, and the colour keeps its own alpha, whereas Shade writes 1.
    band.ForEachPixel([&](int, int, float, float) { return fluids; });
}

Engine::Color PitcherLiquidKernel::Shade(const Engine::KernelContext& /*context*/,
                                         const Engine::Fragment& fragment) const {
    // The sign is dropped so that normals pointing up and down are lit alike.
    const float facing = std::fabs(fragment.normal.y);
    // For a unit normal the factor runs from 0.82 (horizontal) to 1 (vertical); a y of 0.5 gives
    // 0.91.
    const float light = 0.82f + 0.18f * facing;
    return Engine::Color(fluids.r * light, fluids.g * light, fluids.b * light, 1.0f);
}
