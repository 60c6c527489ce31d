// The paint textures' clear: every pixel (0, 0, 0, 0), whatever the material holds.
#pragma once

#include "engine/render/ShaderKernel.h"

class InitBlackKernel : public Engine::ShaderKernel {
public:
    // A fill is memory-bound; threads gain nothing.
    int costPerPixel() const override { return 0; }
    void Run(const Engine::KernelContext& context, const Engine::PixelBand& band) const override;
};
