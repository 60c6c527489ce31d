// Perfect fill: a copy of "_MainTex" in which every pixel inside "_Mask" (red > 242/255) is raised to at least
// "_Channel" per channel, so one liquid's region becomes fully painted without touching the other liquids.
#pragma once

#include <cstdint>

#include "engine/render/ShaderKernel.h"

class PerfectFillKernel : public Engine::ShaderKernel {
public:
    PerfectFillKernel();

    // "_Channel" (0, 0, 0, 0): a plain copy until a channel is chosen.
    void DeclareProperties(Engine::MaterialPropertyBag& defaults) const override;
    int costPerPixel() const override { return 2; }
    void Begin(const Engine::KernelContext& context) override;
    void Run(const Engine::KernelContext& context, const Engine::PixelBand& band) const override;

private:
    int maskId;
    int channelId;
    Engine::TextureSampler source;
    Engine::TextureSampler mask;
    uint8_t floor[4] = {0, 0, 0, 0};
};
