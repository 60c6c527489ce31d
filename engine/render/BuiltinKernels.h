// The engine's own kernels: clear to a colour, and copy (the kernel of Graphics::Blit without a material).
#pragma once

#include <cstdint>

#include "engine/render/ShaderKernel.h"

namespace Engine {

// "_Color" (default (0, 0, 0, 0)) into every pixel.
class ClearKernel : public ShaderKernel {
public:
    ClearKernel();
    int costPerPixel() const override { return 0; }
    void DeclareProperties(MaterialPropertyBag& defaults) const override;
    void Begin(const KernelContext& context) override;
    void Run(const KernelContext& context, const PixelBand& band) const override;

private:
    int colorId;
    uint8_t pattern[4] = {0, 0, 0, 0};
};

// "_MainTex": row copies when it has the target's size and byte layout, else a sample per pixel with the
// texture's filter. Without a texture the pixels are left as they are.
class CopyKernel : public ShaderKernel {
public:
    // Copies are memory-bound; sampled copies of another size are rare.
    int costPerPixel() const override { return 0; }
    void Begin(const KernelContext& context) override;
    void Run(const KernelContext& context, const PixelBand& band) const override;

    // Copies the columns [xBegin, xEnd) of row y of a width x height target from source, as above.
    static void CopyRow(const TextureSampler& source, uint8_t* targetRow, int y, int xBegin, int xEnd, int width,
                        int height);

private:
    TextureSampler source;
};

}  // namespace Engine
