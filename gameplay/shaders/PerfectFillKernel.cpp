// Per pixel: the source, raised to the channel colour where the mask holds the liquid.
#include "gameplay/shaders/PerfectFillKernel.h"

#include <algorithm>

#include "engine/render/MaterialPropertyBag.h"
#include "engine/render/PixelMath.h"
#include "engine/render/Shader.h"

namespace {

// A mask byte above this is inside the liquid's region; 242 itself is outside.
constexpr uint8_t kInsideAbove = 242;
// The same limit for a filtered mask, on the 0..1 scale (about 0.949). Raw bytes first pass at
// 243, but a blend of neighbouring texels such as 242.5 / 255 already counts as inside here.
constexpr float kInsideAboveUnit = 242.0f / 255.0f;

// True only when texel (x, y) lies exactly under target pixel (x, y), which lets Run index Row(y)
// directly instead of sampling. A missing texture gives false.
bool SameSizeBytes(const Engine::TextureSampler& sampler, Engine::TextureFormat format, int width, int height) {
    return sampler && sampler.format() == format && sampler.width() == width && sampler.height() == height;
}

}  // namespace

PerfectFillKernel::PerfectFillKernel()
    : maskId(Engine::Shader::PropertyToID("_Mask")), channelId(Engine::Shader::PropertyToID("_Channel")) {}

void PerfectFillKernel::DeclareProperties(Engine::MaterialPropertyBag& defaults) const {
    defaults.SetColor(channelId, Engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
}

void PerfectFillKernel::Begin(const Engine::KernelContext& context) {
    source = context.mainTexture();
    mask = context.Sampler(maskId);
    // Converted to bytes once per pass, so Run compares integers and its bands only read the
    // result.
    Engine::PixelMath::StoreRgba8(floor, context.GetColor(channelId));
}

void PerfectFillKernel::Run(const Engine::KernelContext& /*context*/, const Engine::PixelBand& band) const {
    using Engine::TextureFormat;
    const int width = band.targetWidth;
    const int height = band.targetHeight;
    const bool rawSource = SameSizeBytes(source, TextureFormat::RGBA32, width, height) ||
                           SameSizeBytes(source, TextureFormat::ARGB32, width, height);
    const bool rawMask = SameSizeBytes(mask, TextureFormat::R8, width, height);
    for (int y = band.yBegin; y < band.yEnd; ++y) {
        const float v = band.V(y);
        uint8_t* out = band.Pixel(band.xBegin, y);
        for (int x = band.xBegin; x < band.xEnd; ++x, out += 4) {
            if (rawSource) {
                std::copy_n(source.Row(y) + static_cast<size_t>(x) * 4, 4, out);
            } else {
                Engine::PixelMath::StoreRgba8(out, source ? source.Sample(band.U(x), v) : source.fallback());
            }
            // Without a mask this is false for every pixel, which leaves the pass a plain copy.
            const bool inside = rawMask ? mask.Row(y)[x] > kInsideAbove
                                        : (mask && mask.SampleBilinear(band.U(x), v).r > kInsideAboveUnit);
            if (!inside) continue;
            // The maximum never lowers a channel, alpha included: a floor of (255, 0, 0, 0) over
            // (100, 40, 0, 255) gives (255, 40, 0, 255).
            for (int c = 0; c < 4; ++c) out[c] = std::max(out[c], floor[c]);
        }
    }
}
