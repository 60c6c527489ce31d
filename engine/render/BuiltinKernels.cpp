// Clear and copy: the two kernels every blit path can fall back on.
#include "engine/render/BuiltinKernels.h"

#include <cstring>

#include "engine/render/MaterialPropertyBag.h"
#include "engine/render/PixelMath.h"
#include "engine/render/Shader.h"

namespace Engine {

// Fills or copies the pixels of one band at a time. Begin fetches the input once, a packed colour
// or a texture sampler, and the const Run only reads it, so Begin has to come first. CopyRow
// chooses between a raw byte copy, a texel-by-texel conversion and filtered sampling.
ClearKernel::ClearKernel() : colorId(Shader::PropertyToID("_Color")) {}

void ClearKernel::DeclareProperties(MaterialPropertyBag& defaults) const {
    defaults.SetColor(colorId, Color(0.0f, 0.0f, 0.0f, 0.0f));
}

// Packs the colour into four bytes once, so Run only copies them for each pixel.
void ClearKernel::Begin(const KernelContext& context) { PixelMath::StoreRgba8(pattern, context.GetColor(colorId)); }

void ClearKernel::Run(const KernelContext& /*context*/, const PixelBand& band) const {
    for (int y = band.yBegin; y < band.yEnd; ++y) {
        uint8_t* p = band.Pixel(band.xBegin, y);
        for (int x = band.xBegin; x < band.xEnd; ++x, p += 4) std::memcpy(p, pattern, 4);
    }
}

void CopyKernel::Begin(const KernelContext& context) { source = context.mainTexture(); }

void CopyKernel::Run(const KernelContext& /*context*/, const PixelBand& band) const {
    if (!source) return;
    for (int y = band.yBegin; y < band.yEnd; ++y) {
        CopyRow(source, band.Row(y), y, band.xBegin, band.xEnd, band.targetWidth, band.targetHeight);
    }
}

void CopyKernel::CopyRow(const TextureSampler& source, uint8_t* targetRow, int y, int xBegin, int xEnd, int width,
                         int height) {
    // Also guards the byte count below: a negative width cast to size_t would become enormous.
    if (xEnd <= xBegin) return;
    const bool sameBytes = (source.format() == TextureFormat::RGBA32 || source.format() == TextureFormat::ARGB32) &&
                           source.width() == width && source.height() == height;
    if (sameBytes) {
        // Four bytes per pixel: columns 2 to 5 (xEnd 5) copy 12 bytes from offset 8.
        std::memcpy(targetRow + static_cast<size_t>(xBegin) * 4, source.Row(y) + static_cast<size_t>(xBegin) * 4,
                    static_cast<size_t>(xEnd - xBegin) * 4);
        return;
    }
    // The half step samples at pixel centres: row 1 of 4 gives v = 0.375. It is constant along the
    // row, so it is computed once.
    const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(height);
    uint8_t* p = targetRow + static_cast<size_t>(xBegin) * 4;
    if (source.width() == width && source.height() == height) {
        // Same size in another layout: texel for texel, no filtering.
        for (int x = xBegin; x < xEnd; ++x, p += 4) PixelMath::StoreRgba8(p, source.Load(x, y));
        return;
    }
    for (int x = xBegin; x < xEnd; ++x, p += 4) {
        PixelMath::StoreRgba8(p, source.Sample((static_cast<float>(x) + 0.5f) / static_cast<float>(width), v));
    }
}

}  // namespace Engine
