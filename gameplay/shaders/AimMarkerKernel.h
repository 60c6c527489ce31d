// The aim marker's parts: "_MainTex" times "_Color", blended over the drink by the texture's alpha; both faces.
#pragma once

#include "engine/math/Color.h"
#include "engine/render/MeshKernel.h"
#include "engine/render/ShaderKernel.h"
#include "engine/render/TextureSampler.h"

// Offers one look through two kernel interfaces, so the marker can be drawn over a pixel band or
// as a mesh. Begin forwards to BeginDraw, and both ways thus prepare the same state.
class AimMarkerKernel final : public Engine::ShaderKernel, public Engine::MeshKernel {
public:
    AimMarkerKernel();

    // "_Color" white.
    void DeclareProperties(Engine::MaterialPropertyBag& defaults) const override;
    void Begin(const Engine::KernelContext& context) override { BeginDraw(context); }
    void Run(const Engine::KernelContext& context, const Engine::PixelBand& band) const override;

    void BeginDraw(const Engine::KernelContext& context) override;
    Engine::Color Shade(const Engine::KernelContext& context, const Engine::Fragment& fragment) const override;
    Engine::MeshCull cull(const Engine::KernelContext&) const override { return Engine::MeshCull::Off; }
    Engine::MeshBlend blend(const Engine::KernelContext&) const override { return Engine::MeshBlend::Alpha; }

private:
    int colorId;
    // Written by BeginDraw and only read by the const Run and Shade; until the next BeginDraw it
    // keeps the previous draw's value.
    Engine::Color tint;
    Engine::TextureSampler mainTexture;
};
