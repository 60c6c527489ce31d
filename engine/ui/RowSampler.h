// Texture reads along one row of a rectangle, where v is the same for every pixel: the two texel rows and their
// weight are found once, Column() blends them for one texel column, and Locate() gives each pixel its column and
// the weight of the next one. A magnified row (a background, a panel) so blends each column once, not per pixel.
// For the byte layouts the canvas draws: RGBA, and single-channel coverage read as (c, 0, 0, 1).
#pragma once

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/render/PixelMath.h"
#include "engine/render/TextureSampler.h"

namespace Engine::UI::Detail {

class RowSampler {
public:
    static bool Handles(const TextureSampler& sampler) {
        const TextureFormat format = sampler.format();
        return sampler &&
               (format == TextureFormat::RGBA32 || format == TextureFormat::ARGB32 || format == TextureFormat::R8);
    }

    RowSampler(const TextureSampler& sampler, float v)
        : columns(sampler.width()),
          bytes(sampler.format() == TextureFormat::R8 ? 1 : 4),
          repeat(sampler.wrapMode() == TextureWrapMode::Repeat),
          point(sampler.filterMode() == FilterMode::Point) {
        const int height = sampler.height();
        float weight = 0.0f;
        const int y0 = Split(v, height, weight);
        ty = weight;
        rowA = sampler.Row(Wrap(y0, height));
        rowB = point ? rowA : sampler.Row(Wrap(y0 + 1, height));
    }

    bool pointFiltered() const noexcept { return point; }
    int width() const noexcept { return columns; }
    // The texel column (before wrapping) a read at u starts from, and the weight of the next one.
    void Locate(float u, int& column, float& weight) const { column = Split(u, columns, weight); }
    // The two rows blended at one column, wrapped as the texture wraps.
    Color Column(int column) const {
        const int offset = Wrap(column, columns) * bytes;
        if (point) return Load(rowA, offset);
        return PixelMath::LerpColor(Load(rowA, offset), Load(rowB, offset), ty);
    }

private:
    // The texel under the coordinate (point filtering) or the one whose centre is at or before it (bilinear), with
    // the weight of the next; coordinates are kept where the conversion to int is defined.
    int Split(float coordinate, int size, float& weight) const {
        constexpr float kLimit = 16777216.0f;
        float at = coordinate * static_cast<float>(size) - (point ? 0.0f : 0.5f);
        at = at > -kLimit ? (at < kLimit ? at : kLimit) : -kLimit;
        const int truncated = static_cast<int>(at);
        const int floored = at < static_cast<float>(truncated) ? truncated - 1 : truncated;
        weight = point ? 0.0f : at - static_cast<float>(floored);
        return floored;
    }
    int Wrap(int i, int size) const {
        if (!repeat) return i < 0 ? 0 : (i >= size ? size - 1 : i);
        const int r = i % size;
        return r < 0 ? r + size : r;
    }
    Color Load(const uint8_t* row, int offset) const {
        const uint8_t* p = row + offset;
        if (bytes == 1) return {PixelMath::kByteToUnit[p[0]], 0.0f, 0.0f, 1.0f};
        return PixelMath::LoadRgba8(p);
    }

    const uint8_t* rowA = nullptr;
    const uint8_t* rowB = nullptr;
    float ty = 0.0f;
    int columns;
    int bytes;
    bool repeat;
    bool point;
};

}  // namespace Engine::UI::Detail
