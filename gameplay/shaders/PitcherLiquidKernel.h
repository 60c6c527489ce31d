// The liquid inside a pitcher: "_FluidsColor", a little darker where its surface turns away from the sky; both
// faces. "_SourcePointY" (the liquid level's world height) is the material's as the pitcher writes it, not read
// here. As a blit: the flat colour.
#pragma once

#include "engine/math/Color.h"
#include "engine/render/MeshKernel.h"
#include "engine/render/ShaderKernel.h"

class PitcherLiquidKernel final : public Engine::ShaderKernel, public Engine::MeshKernel {
public:
    PitcherLiquidKernel();

    // "_FluidsColor" white, "_SourcePointY" 0.
    void DeclareProperties(Engine::MaterialPropertyBag& defaults) const override;
    void Begin(const Engine::KernelContext& context) override { BeginDraw(context); }
    void Run(const Engine::KernelContext& context, const Engine::PixelBand& band) const override;

    void BeginDraw(const Engine::KernelContext& context) override;
    Engine::Color Shade(const Engine::KernelContext& context, const Engine::Fragment& fragment) const override;
    Engine::MeshCull cull(const Engine::KernelContext&) const override { return Engine::MeshCull::Off; }

private:
    int fluidsColorId, sourcePointId;
    Engine::Color fluids;
};
