// Texture reads along one row of a rectangle, where v is the same for every pixel: the rows and their weight are
// found once, so each pixel pays only for its column. At() gives the same colours as TextureSampler::Sample (the
// same operations in the same order) for the byte layouts the canvas draws, RGBA and single-channel coverage;
// Column() and Locate() split the same bilinear read into a vertical blend per texel column, shared by the pixels
// of a magnified row, and a horizontal one per pixel.
#pragma once

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/render/PixelMath.h"
#include "engine/render/TextureSampler.h"

namespace Engine::UI::Detail {

class RowSampler {
public:
    // Whether the sampler's layout has a row path here.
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
        if (point) {
            rowA = sampler.Row(Wrap(FloorToInt(Bounded(v * static_cast<float>(height))), height));
            rowB = rowA;
            return;
        }
        const float fy = Bounded(v * static_cast<float>(height) - 0.5f);
        const int y0 = FloorToInt(fy);
        ty = fy - static_cast<float>(y0);
        rowA = sampler.Row(Wrap(y0, height));
        rowB = sampler.Row(Wrap(y0 + 1, height));
    }

    // The texel colour at u; single-channel layouts answer (coverage, 0, 0, 1).
    Color At(float u) const {
        using PixelMath::LerpColor;
        if (point) return Load(rowA, Wrap(FloorToInt(Bounded(u * static_cast<float>(columns))), columns) * bytes);
        const float fx = Bounded(u * static_cast<float>(columns) - 0.5f);
        const int x0 = FloorToInt(fx);
        const float tx = fx - static_cast<float>(x0);
        const int xa = Wrap(x0, columns) * bytes;
        const int xb = Wrap(x0 + 1, columns) * bytes;
        const Color bottom = LerpColor(Load(rowA, xa), Load(rowA, xb), tx);
        const Color top = LerpColor(Load(rowB, xa), Load(rowB, xb), tx);
        return LerpColor(bottom, top, ty);
    }

    bool pointFiltered() const noexcept { return point; }
    int width() const noexcept { return columns; }
    // The texel column (before wrapping) and the weight of the next one that a read at u blends.
    void Locate(float u, int& column, float& weight) const {
        if (point) {
            column = FloorToInt(Bounded(u * static_cast<float>(columns)));
            weight = 0.0f;
            return;
        }
        const float fx = Bounded(u * static_cast<float>(columns) - 0.5f);
        column = FloorToInt(fx);
        weight = fx - static_cast<float>(column);
    }
    // The two rows blended at one column (wrapped as the texture wraps).
    Color Column(int column) const {
        const int offset = Wrap(column, columns) * bytes;
        if (point) return Load(rowA, offset);
        return PixelMath::LerpColor(Load(rowA, offset), Load(rowB, offset), ty);
    }

private:
    static float Bounded(float value) {
        constexpr float kLimit = 16777216.0f;
        if (!(value > -kLimit)) return -kLimit;
        if (!(value < kLimit)) return kLimit;
        return value;
    }
    static int FloorToInt(float value) {
        const int truncated = static_cast<int>(value);
        return value < static_cast<float>(truncated) ? truncated - 1 : truncated;
    }
    int Wrap(int i, int size) const {
        if (!repeat) return i < 0 ? 0 : (i >= size ? size - 1 : i);
        const int r = i % size;
        return r < 0 ? r + size : r;
    }
    Color Load(const uint8_t* row, int offset) const {
        using PixelMath::kByteToUnit;
        const uint8_t* p = row + offset;
        if (bytes == 1) return {kByteToUnit[p[0]], 0.0f, 0.0f, 1.0f};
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
