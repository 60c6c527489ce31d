// The reduction loops: raw rows of bytes, one target pixel's cell at a time, no sampling per pixel.
#include "gameplay/shaders/ProgressCheckerKernel.h"

#include <algorithm>

#include "core/errors/Exception.h"
#include "engine/render/MaterialPropertyBag.h"
#include "engine/render/PixelLanes.h"
#include "engine/render/PixelMath.h"
#include "engine/render/Shader.h"

namespace {

// A mask byte above this is inside; 242 itself is outside.
constexpr uint8_t kInsideAbove = 242;

// Both layouts take four bytes per pixel and are read in place, with channelOffset applied to them
// alike.
bool IsRgba8(Engine::TextureFormat format) {
    return format == Engine::TextureFormat::RGBA32 || format == Engine::TextureFormat::ARGB32;
}

// round(count / pixels x 255), halves up, in integers so the shares do not depend on float rounding.
uint8_t Share(int count, int pixels) {
    if (pixels <= 0) return 0;
    // Doubling both sides keeps the half in integers: 512 of 1024 pixels is 127.5, computed as
    // (261120 + 1024) / 2048 = 128. The long long keeps the product from overflowing for very
    // large cells.
    return static_cast<uint8_t>((static_cast<long long>(count) * 255 * 2 + pixels) / (2LL * pixels));
}

}  // namespace

ProgressCheckerKernel::ProgressCheckerKernel(RGBChannelType channel)
    : readChannel(channel),
      channelOffset(static_cast<int>(channel) - 1),
      paintId(Engine::Shader::PropertyToID("_CurrentStateTexture")),
      maskId(Engine::Shader::PropertyToID("_MaskTexture")),
      fullMaskId(Engine::Shader::PropertyToID("_FullMaskTexture")),
      multiplierId(Engine::Shader::PropertyToID("_CurrentPixelMultiplier")),
      borderId(Engine::Shader::PropertyToID("_PixelAlphaBorderValue")) {
    // The offset is the enum value less one and indexes straight into each pixel's bytes, so
    // anything outside 0..2 must be stopped here.
    if (channelOffset < 0 || channelOffset > 2) {
        throw Core::ArgumentException("A coverage shader reads the channel R, G or B.", "channel");
    }
}

void ProgressCheckerKernel::DeclareProperties(Engine::MaterialPropertyBag& defaults) const {
    defaults.SetFloat(multiplierId, 1.0f);
    defaults.SetFloat(borderId, kDefaultBorder);
}

// Needs sourceWidth and sourceHeight set beforehand. The rows returned are borrowed, either from
// the texture or from storage, so they hold only while that memory stays in place and storage is
// not resized.
ProgressCheckerKernel::MaskRows ProgressCheckerKernel::PrepareMask(const Engine::TextureSampler& sampler,
                                                                   std::vector<uint8_t>& storage) const {
    if (sampler && sampler.format() == Engine::TextureFormat::R8 && sampler.width() == sourceWidth &&
        sampler.height() == sourceHeight) {
        return {sampler.Row(0), sampler.bytesPerRow()};
    }
    if (!sampler) {
        // One row of zeros serves the whole height because its stride is 0. As a full mask it puts
        // every pixel outside.
        storage.assign(static_cast<size_t>(sourceWidth), 0);
        return {storage.data(), 0};
    }
    // Another size or layout: the red channel at each paint pixel's centre, as a shader would sample it.
    storage.resize(static_cast<size_t>(sourceWidth) * sourceHeight);
    for (int y = 0; y < sourceHeight; ++y) {
        const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(sourceHeight);
        for (int x = 0; x < sourceWidth; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(sourceWidth);
            storage[static_cast<size_t>(y) * sourceWidth + x] =
                Engine::PixelMath::UnitToByte(sampler.SampleBilinear(u, v).r);
        }
    }
    return {storage.data(), sourceWidth};
}

// The order matters: the paint size comes first because PrepareMask fits both masks to it.
// Everything Run needs is left in members that the bands only read.
void ProgressCheckerKernel::Begin(const Engine::KernelContext& context) {
    const Engine::TextureSampler source = context.Sampler(paintId);
    sourceWidth = source ? source.width() : kSourceSize;
    sourceHeight = source ? source.height() : kSourceSize;
    if (source && IsRgba8(source.format())) {
        // No copy is made: paint points into the texture's own rows, which must stay valid until
        // the last band has run.
        paint = source.Row(0);
        paintStride = source.bytesPerRow();
    } else if (source) {
        // Other formats are converted once into tightly packed RGBA, so the counting loops know a
        // single layout.
        paintStorage.resize(static_cast<size_t>(sourceWidth) * sourceHeight * 4);
        for (int y = 0; y < sourceHeight; ++y) {
            for (int x = 0; x < sourceWidth; ++x) {
                Engine::PixelMath::StoreRgba8(paintStorage.data() + (static_cast<size_t>(y) * sourceWidth + x) * 4,
                                              source.Load(x, y));
            }
        }
        paint = paintStorage.data();
        paintStride = sourceWidth * 4;
    } else {
        paintStorage.assign(static_cast<size_t>(sourceWidth) * 4, 0);
        paint = paintStorage.data();
        paintStride = 0;
    }
    mask = PrepareMask(context.Sampler(maskId), maskStorage);
    fullMask = PrepareMask(context.Sampler(fullMaskId), fullMaskStorage);

    // The painted test in the shader's own float arithmetic. saturate(b / 255 x multiplier) never falls as b
    // grows, so the painted bytes are those from the first one that passes.
    const float multiplier = context.GetFloat(multiplierId);
    const float border = context.GetFloat(borderId);
    // Walks down from 256 while the byte below still passes. With multiplier 1 and border 0.5, 128
    // / 255 = 0.502 passes and 127 / 255 = 0.498 fails, so it stops at 128. A border of 0 ends at
    // 0 (all painted), one above 1 stays at 256 (nothing painted).
    paintedFrom = 256;
    while (paintedFrom > 0) {
        const uint8_t b = static_cast<uint8_t>(paintedFrom - 1);
        const float scaled = std::clamp(Engine::PixelMath::ByteToUnit(b) * multiplier, 0.0f, 1.0f);
        // Written as a negation so that a NaN border stops at once and paints nothing.
        if (!(scaled >= border)) break;
        --paintedFrom;
    }
}

void ProgressCheckerKernel::Run(const Engine::KernelContext& /*context*/, const Engine::PixelBand& band) const {
    // A 512 paint on a 16 target gives cells of 32 x 32 = 1024 pixels. The lower bound of 1 keeps
    // a target larger than the paint from producing empty cells and a zero divisor.
    const int cellWidth = std::max(1, sourceWidth / band.targetWidth);
    const int cellHeight = std::max(1, sourceHeight / band.targetHeight);
    const int cellPixels = cellWidth * cellHeight;
    // The wide path loads whole groups of 16 and counts in byte lanes that grow by at most 1 per
    // step, so more than 255 steps could wrap a lane.
    const bool wide = cellWidth % 16 == 0 && cellWidth <= 16 * 255;
    // Per target pixel of the row: inside, painted inside, painted outside, outside the full mask.
    constexpr int kMaxCells = 64;
    // A fixed stack buffer avoids allocating per band; wider bands are worked through in chunks of
    // 64 cells.
    int counts[kMaxCells][4];
    for (int y = band.yBegin; y < band.yEnd; ++y) {
        for (int start = band.xBegin; start < band.xEnd; start += kMaxCells) {
            const int end = std::min(band.xEnd, start + kMaxCells);
            for (int i = 0; i < end - start; ++i) counts[i][0] = counts[i][1] = counts[i][2] = counts[i][3] = 0;
            // The clamps keep reads inside the paint: a cell wholly beyond it gets an empty range
            // and counts of zero.
            const int rowBegin = std::min(sourceHeight, y * cellHeight);
            const int rowEnd = std::min(sourceHeight, rowBegin + cellHeight);
            // Source rows are the outer loop, so each is read left to right across all cells of
            // the chunk, and counts gather until the last row.
            for (int sy = rowBegin; sy < rowEnd; ++sy) {
                const uint8_t* paintRow = paint + static_cast<size_t>(sy) * paintStride;
                const uint8_t* maskRow = mask.data + static_cast<size_t>(sy) * mask.stride;
                const uint8_t* fullRow = fullMask.data + static_cast<size_t>(sy) * fullMask.stride;
                for (int x = start; x < end; ++x) {
                    const int colBegin = std::min(sourceWidth, x * cellWidth);
                    const int colEnd = std::min(sourceWidth, colBegin + cellWidth);
                    int* cell = counts[x - start];
                    if (wide && colEnd - colBegin == cellWidth) {
                        CountWide(paintRow, maskRow, fullRow, colBegin, colEnd, cell);
                        continue;
                    }
                    for (int sx = colBegin; sx < colEnd; ++sx) {
                        // m and p are exactly 0 or 1, so the bit operations below act as logical
                        // ones without branching.
                        const int m = maskRow[sx] > kInsideAbove;
                        const uint8_t value = paintRow[static_cast<size_t>(sx) * 4 + channelOffset];
                        // Compared as int, so a paintedFrom of 256 is never reached by a byte.
                        const int p = value >= paintedFrom;
                        cell[0] += m;
                        cell[1] += m & p;
                        cell[2] += (m ^ 1) & p;
                        cell[3] += fullRow[sx] <= kInsideAbove;
                    }
                }
            }
            for (int x = start; x < end; ++x) {
                const int* cell = counts[x - start];
                uint8_t* out = band.Pixel(x, y);
                // The divisor is the full cell size, even for a cell cut short at the paint's
                // edge. 256 inside pixels of 1024 give 63.75, stored as 64.
                for (int c = 0; c < 4; ++c) out[c] = Share(cell[c], cellPixels);
            }
        }
    }
}

// Sixteen pixels per step: byte compares on the masks, the channel's bytes of sixteen RGBA pixels, and per-lane
// counters summed once per span. The span is a whole number of 16-pixel steps, at most 255 of them.
void ProgressCheckerKernel::CountWide(const uint8_t* paintRow, const uint8_t* maskRow, const uint8_t* fullRow,
                                      int colBegin, int colEnd, int* cell) const {
    using Engine::PixelLanes::U8x16;
    const U8x16 insideFrom = U8x16::Splat(kInsideAbove + 1);
    // 256 does not fit in a byte and would wrap to 0, making everything painted, so this case uses
    // an all-false p instead.
    const bool paintsNothing = paintedFrom > 255;
    const U8x16 paintedMin = U8x16::Splat(static_cast<uint8_t>(paintsNothing ? 255 : paintedFrom));
    U8x16 inside, paintedInside, paintedOutside, insideFull;
    for (int sx = colBegin; sx < colEnd; sx += 16) {
        const U8x16 m = AtLeast(U8x16::Load(maskRow + sx), insideFrom);
        const U8x16 f = AtLeast(U8x16::Load(fullRow + sx), insideFrom);
        const U8x16 values = U8x16::Channel(paintRow + static_cast<size_t>(sx) * 4, channelOffset);
        const U8x16 p = paintsNothing ? U8x16() : AtLeast(values, paintedMin);
        // A true lane is 0xFF: subtracting counts up.
        inside = inside - m;
        paintedInside = paintedInside - (m & p);
        // Painted but not inside, the counterpart of (m ^ 1) & p in the scalar loop; both paths
        // must count alike.
        paintedOutside = paintedOutside - AndNot(m, p);
        insideFull = insideFull - f;
    }
    cell[0] += SumBytes(inside);
    cell[1] += SumBytes(paintedInside);
    cell[2] += SumBytes(paintedOutside);
    // The lanes counted pixels inside the full mask, so the rest of the span is outside: 20 inside
    // of 32 adds 12.
    cell[3] += (colEnd - colBegin) - SumBytes(insideFull);
}
