// Where the wash-out may clean: a band around the picture's full mask, from its distance field. Spill at the
// picture's edge is forgiven; paint poured farther out stays, so a flood of the cup is not washed into a score.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureSampler.h"

namespace PaintStroke {

class WashOutBand {
public:
    // Pixels of fade after the band's width, as a share of that width: the washed spill has no hard edge.
    static constexpr float kFadeShare = 0.25f;

    // Readies the band for a pass over a width x height target, widthPixels wide. The distance field is rebuilt
    // only for another full mask (another texture, or its pixels moved or resized), the weights only when the
    // width changes too: a picture's full mask is computed once, not per frame. A full mask is an asset: its
    // pixels are not rewritten in place while it is bound.
    void Prepare(const Engine::Ref<Engine::Texture>& maskTexture, const Engine::TextureSampler& fullMask, int width,
                 int height, float widthPixels);

    // The band's weight at pixel (x, y): 1 within the width of the picture (and on it), fading to 0 over the
    // fade, 0 beyond; 0 everywhere when the full mask has no pixel inside.
    float At(int x, int y) const { return Engine::PixelMath::kByteToUnit[weights[Index(x, y)]]; }
    // The columns [SpanBegin, SpanEnd) of row y that hold every non-zero weight of the row.
    int SpanBegin(int y) const { return spans[static_cast<size_t>(y) * 2]; }
    int SpanEnd(int y) const { return spans[static_cast<size_t>(y) * 2 + 1]; }

    // Squared distance in target pixels from pixel (x, y) to the nearest pixel inside the full mask (for tests).
    float DistanceSquared(int x, int y) const { return distances[Index(x, y)]; }

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * targetWidth + x; }
    void BuildDistances(const Engine::TextureSampler& fullMask);
    void BuildWeights();

    Engine::Ref<Engine::Texture> key;
    const uint8_t* keyPixels = nullptr;
    int keyWidth = 0;
    int keyHeight = 0;
    int targetWidth = 0;
    int targetHeight = 0;
    float bandPixels = -1.0f;
    std::vector<float> distances;
    std::vector<uint8_t> weights;
    std::vector<int> spans;
};

}  // namespace PaintStroke
