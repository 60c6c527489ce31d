// The wash-out band: the full mask's distance field, turned into per-pixel weights and per-row spans.
#include "gameplay/shaders/WashOutBand.h"

#include <algorithm>
#include <cmath>

#include "engine/render/PixelMath.h"
#include "gameplay/shaders/DistanceField.h"

namespace PaintStroke {

namespace {

// A full-mask value of at least a half is part of the picture: the middle of its anti-aliased edge.
constexpr float kInsideFrom = 0.5f;

}  // namespace

// Works as a two-stage cache: the distances depend on the mask and the target size, the weights on
// the distances and the width. A null mask texture never counts as the same one, so it rebuilds
// the distances on each call.
void WashOutBand::Prepare(const Engine::Ref<Engine::Texture>& maskTexture, const Engine::TextureSampler& fullMask,
                          int width, int height, float widthPixels) {
    const bool sameMask = key == maskTexture && static_cast<bool>(key) && keyPixels == fullMask.Row(0) &&
                          keyWidth == fullMask.width() && keyHeight == fullMask.height() && targetWidth == width &&
                          targetHeight == height;
    if (!sameMask) {
        key = maskTexture;
        keyPixels = fullMask ? fullMask.Row(0) : nullptr;
        keyWidth = fullMask.width();
        keyHeight = fullMask.height();
        targetWidth = width;
        targetHeight = height;
        BuildDistances(fullMask);
        // No width of 0 or more equals -1, so the test below then rebuilds the weights from the
        // new distances even when the width is unchanged.
        bandPixels = -1.0f;
    }
    if (widthPixels != bandPixels) {
        bandPixels = widthPixels;
        BuildWeights();
    }
}

void WashOutBand::BuildDistances(const Engine::TextureSampler& fullMask) {
    const int w = targetWidth;
    const int h = targetHeight;
    std::vector<uint8_t> inside(static_cast<size_t>(w) * h, 0);
    // At equal size each target pixel's centre falls on a texel's centre, so the byte can be read
    // directly; any other size or format goes through the bilinear sampler.
    const bool texel =
        fullMask && fullMask.width() == w && fullMask.height() == h && fullMask.format() == Engine::TextureFormat::R8;
    if (fullMask) {
        for (int y = 0; y < h; ++y) {
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(h);
            for (int x = 0; x < w; ++x) {
                const float m =
                    texel ? Engine::PixelMath::kByteToUnit[fullMask.Row(y)[x]]
                          : fullMask.SampleBilinear((static_cast<float>(x) + 0.5f) / static_cast<float>(w), v).r;
                // Byte 128 is about 0.502 and counts as inside, 127 is about 0.498 and does not.
                inside[static_cast<size_t>(y) * w + x] = m >= kInsideFrom ? 1 : 0;
            }
        }
    }
    distances = DistanceField::SquaredToMarked(inside, w, h);
}

void WashOutBand::BuildWeights() {
    const int w = targetWidth;
    const int h = targetHeight;
    weights.assign(static_cast<size_t>(w) * h, 0);
    spans.assign(static_cast<size_t>(h) * 2, 0);
    const float inner = std::max(bandPixels, 0.0f);
    // A width of 20 fades over 5 pixels and ends at 25. The minimum of 1 keeps the division below
    // defined when the width is 0.
    const float fade = std::max(inner * kFadeShare, 1.0f);
    const float outer = inner + fade;
    for (int y = 0; y < h; ++y) {
        int first = w;
        int last = 0;
        for (int x = 0; x < w; ++x) {
            const float d2 = distances[Index(x, y)];
            // Comparing squares spares the root for far pixels; the negated form also skips a NaN.
            if (!(d2 < outer * outer)) continue;
            const float d = std::sqrt(d2);
            // With width 20 and fade 5, a distance of 22 gives 1 - 2 / 5 = 0.6.
            const float weight = d <= inner ? 1.0f : 1.0f - (d - inner) / fade;
            const uint8_t byte = Engine::PixelMath::UnitToByte(weight);
            // Weights that round to 0 are dropped before the span is widened, so they cannot
            // stretch it.
            if (byte == 0) continue;
            weights[Index(x, y)] = byte;
            first = std::min(first, x);
            last = x + 1;
        }
        // A row without weights gets the empty span [0, 0) rather than the starting values [w, 0).
        spans[static_cast<size_t>(y) * 2] = first < last ? first : 0;
        spans[static_cast<size_t>(y) * 2 + 1] = first < last ? last : 0;
    }
}

}  // namespace PaintStroke
