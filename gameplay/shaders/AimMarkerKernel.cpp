// The aim marker's look.
#include "gameplay/shaders/AimMarkerKernel.h"

#include "engine/render/MaterialPropertyBag.h"
#include "engine/render/PixelMath.h"
#include "engine/render/Shader.h"

// Draws the aim marker as a tinted texture, either across a pixel band or for single mesh
// fragments. BeginDraw has to come first in both cases, as it stores the tint and the texture
// sampler that Run and Shade read.
AimMarkerKernel::AimMarkerKernel() : colorId(Engine::Shader::PropertyToID("_Color")) {}

void AimMarkerKernel::DeclareProperties(Engine::MaterialPropertyBag& defaults) const {
    defaults.SetColor(colorId, Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
}

void AimMarkerKernel::BeginDraw(const Engine::KernelContext& context) {
    tint = context.GetColor(colorId);
    mainTexture = context.mainTexture(Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
}

void AimMarkerKernel::Run(const Engine::KernelContext& /*context*/, const Engine::PixelBand& band) const {
    const auto tintLanes = Engine::PixelMath::ToLanes(tint);
    band.ForEachPixel([&](int, int, float u, float v) {
        return Engine::PixelMath::ToColor(mainTexture.SampleLanes(u, v) * tintLanes);
    });
}

// Unlike Run, this also multiplies by the fragment's colour: a tint of 0.5 and a fragment colour
// of 0.5 leave a quarter of the texture's value, while a white fragment matches Run.
Engine::Color AimMarkerKernel::Shade(const Engine::KernelContext& /*context*/, const Engine::Fragment& fragment) const {
    using Engine::PixelMath::ToLanes;
    return Engine::PixelMath::ToColor(mainTexture.SampleLanes(fragment.uv.x, fragment.uv.y) * ToLanes(tint) *
                                      ToLanes(fragment.color));
}
