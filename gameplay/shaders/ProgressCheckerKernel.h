// The coverage reduction of one channel: each target pixel sums its cell of the paint texture into four shares
// (R: inside the liquid's mask, G: painted inside it, B: painted outside it, A: outside the full mask), each
// byte round(count / cell pixels x 255). Built for a 512 x 512 paint texture on a 16 x 16 target.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/ShaderKernel.h"
#include "gameplay/RGBChannelType.h"

class ProgressCheckerKernel : public Engine::ShaderKernel {
public:
    // The paint texture's side the reduction is made for; a missing paint texture counts as this size of zeros.
    static constexpr int kSourceSize = 512;
    // A painted pixel's scaled channel value must reach this unless "_PixelAlphaBorderValue" says otherwise.
    static constexpr float kDefaultBorder = 0.5f;

    // channel R, G or B (ArgumentException("channel") for None).
    explicit ProgressCheckerKernel(RGBChannelType channel);

    // "_CurrentPixelMultiplier" 1, "_PixelAlphaBorderValue" kDefaultBorder.
    void DeclareProperties(Engine::MaterialPropertyBag& defaults) const override;
    // A whole cell of texels per target pixel: enough to share the 16 rows over the runner's threads.
    int costPerPixel() const override { return 3 * 1024; }
    void Begin(const Engine::KernelContext& context) override;
    void Run(const Engine::KernelContext& context, const Engine::PixelBand& band) const override;

    RGBChannelType channel() const noexcept { return readChannel; }

private:
    // A mask as one byte per paint pixel: its own rows when it is R8 of the paint size, else resampled into
    // storage (a missing mask reads as zeros).
    struct MaskRows {
        const uint8_t* data = nullptr;
        int stride = 0;  // bytes between rows; 0 repeats one row
    };
    MaskRows PrepareMask(const Engine::TextureSampler& mask, std::vector<uint8_t>& storage) const;
    // Adds one cell row's span [colBegin, colEnd) to cell's four counts, sixteen pixels at a time.
    void CountWide(const uint8_t* paintRow, const uint8_t* maskRow, const uint8_t* fullRow, int colBegin, int colEnd,
                   int* cell) const;

    RGBChannelType readChannel;
    int channelOffset;
    int paintId;
    int maskId;
    int fullMaskId;
    int multiplierId;
    int borderId;

    // Set by Begin, read by Run.
    int sourceWidth = kSourceSize;
    int sourceHeight = kSourceSize;
    const uint8_t* paint = nullptr;  // RGBA rows of the paint texture
    int paintStride = 0;
    MaskRows mask;
    MaskRows fullMask;
    int paintedFrom = 256;  // channel bytes from this one up count as painted; 256 paints nothing
    std::vector<uint8_t> paintStorage;
    std::vector<uint8_t> maskStorage;
    std::vector<uint8_t> fullMaskStorage;
};
