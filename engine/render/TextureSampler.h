// A read-only view of a texture's pixels with the texture's filter and wrap modes: what kernels and the CPU
// sampling calls read through. Texel i's centre lies at (i + 0.5) / size; row 0 is v = 0.
#pragma once

#include <cstdint>
#include <cstring>

#include "engine/math/Color.h"
#include "engine/render/PixelMath.h"
#include "engine/render/TextureFormat.h"

namespace Engine {

class TextureSampler {
public:
    // No texture: every read answers the fallback colour.
    TextureSampler() = default;
    explicit TextureSampler(Color fallback) : fallbackColor(fallback) {}
    // pixels holds height rows of width texels, tightly packed, row 0 first.
    TextureSampler(const uint8_t* pixels, int width, int height, TextureFormat format, FilterMode filter,
                   TextureWrapMode wrap)
        : data(pixels),
          w(width),
          h(height),
          rowBytes(width * BytesPerPixel(format)),
          layout(format),
          filter(filter),
          wrap(wrap) {}

    explicit operator bool() const { return data != nullptr; }
    int width() const { return w; }
    int height() const { return h; }
    TextureFormat format() const { return layout; }
    FilterMode filterMode() const { return filter; }
    TextureWrapMode wrapMode() const { return wrap; }
    Color fallback() const { return fallbackColor; }
    void SetFallback(Color value) { fallbackColor = value; }

    // Raw bytes of row y (0 <= y < height), for kernels with their own fast loops.
    const uint8_t* Row(int y) const { return data + static_cast<size_t>(y) * rowBytes; }
    int bytesPerRow() const { return rowBytes; }

    // Texel (x, y) after the wrap mode. R8 reads (r, 0, 0, 1), RGB24 (r, g, b, 1).
    Color Load(int x, int y) const {
        if (!data) return fallbackColor;
        return LoadAt(Wrap(x, w), Wrap(y, h));
    }
    // The texel whose area holds (u, v).
    Color SamplePoint(float u, float v) const {
        if (!data) return fallbackColor;
        int x = FloorToInt(Bounded(u * static_cast<float>(w)));
        int y = FloorToInt(Bounded(v * static_cast<float>(h)));
        return LoadAt(Wrap(x, w), Wrap(y, h));
    }
    // The four texels around (u, v) weighted by distance to their centres; the wrap mode decides the
    // neighbours at the edges (Clamp repeats the edge texel).
    Color SampleBilinear(float u, float v) const {
        if (!data) return fallbackColor;
        switch (layout) {
            case TextureFormat::RGBA32:
            case TextureFormat::ARGB32:
                return Bilinear<TextureFormat::RGBA32>(u, v);
            case TextureFormat::R8:
                return Bilinear<TextureFormat::R8>(u, v);
            case TextureFormat::RGB24:
                return Bilinear<TextureFormat::RGB24>(u, v);
            case TextureFormat::RGBAFloat:
                return Bilinear<TextureFormat::RGBAFloat>(u, v);
        }
        return fallbackColor;
    }
    // By the texture's filter mode.
    Color Sample(float u, float v) const {
        return filter == FilterMode::Point ? SamplePoint(u, v) : SampleBilinear(u, v);
    }

private:
    // Keeps coordinates where float-to-int conversion is defined; NaN goes to the lowest edge.
    static float Bounded(float value) {
        constexpr float kLimit = 16777216.0f;
        if (!(value > -kLimit)) return -kLimit;
        if (!(value < kLimit)) return kLimit;
        return value;
    }
    // floor for values Bounded lets through; std::floor is a library call on baseline x86-64.
    static int FloorToInt(float value) {
        int truncated = static_cast<int>(value);
        return value < static_cast<float>(truncated) ? truncated - 1 : truncated;
    }
    int Wrap(int i, int size) const {
        if (wrap == TextureWrapMode::Clamp) return i < 0 ? 0 : (i >= size ? size - 1 : i);
        int r = i % size;
        return r < 0 ? r + size : r;
    }
    template <TextureFormat F>
    static Color LoadAs(const uint8_t* p) {
        using PixelMath::kByteToUnit;
        if constexpr (F == TextureFormat::R8) {
            return {kByteToUnit[p[0]], 0.0f, 0.0f, 1.0f};
        } else if constexpr (F == TextureFormat::RGB24) {
            return {kByteToUnit[p[0]], kByteToUnit[p[1]], kByteToUnit[p[2]], 1.0f};
        } else if constexpr (F == TextureFormat::RGBAFloat) {
            float c[4];
            std::memcpy(c, p, sizeof c);
            return {c[0], c[1], c[2], c[3]};
        } else {
            return PixelMath::LoadRgba8(p);
        }
    }
    Color LoadAt(int x, int y) const {
        const uint8_t* row = Row(y);
        switch (layout) {
            case TextureFormat::R8:
                return LoadAs<TextureFormat::R8>(row + x);
            case TextureFormat::RGB24:
                return LoadAs<TextureFormat::RGB24>(row + x * 3);
            case TextureFormat::RGBAFloat:
                return LoadAs<TextureFormat::RGBAFloat>(row + x * 16);
            case TextureFormat::RGBA32:
            case TextureFormat::ARGB32:
                break;
        }
        return LoadAs<TextureFormat::RGBA32>(row + x * 4);
    }
    template <TextureFormat F>
    Color Bilinear(float u, float v) const {
        constexpr int kBytes = BytesPerPixel(F);
        float fx = Bounded(u * static_cast<float>(w) - 0.5f);
        float fy = Bounded(v * static_cast<float>(h) - 0.5f);
        int x0 = FloorToInt(fx);
        int y0 = FloorToInt(fy);
        float tx = fx - static_cast<float>(x0);
        float ty = fy - static_cast<float>(y0);
        int xa = Wrap(x0, w) * kBytes;
        int xb = Wrap(x0 + 1, w) * kBytes;
        const uint8_t* rowA = Row(Wrap(y0, h));
        const uint8_t* rowB = Row(Wrap(y0 + 1, h));
        Color bottom = PixelMath::LerpColor(LoadAs<F>(rowA + xa), LoadAs<F>(rowA + xb), tx);
        Color top = PixelMath::LerpColor(LoadAs<F>(rowB + xa), LoadAs<F>(rowB + xb), tx);
        return PixelMath::LerpColor(bottom, top, ty);
    }

    const uint8_t* data = nullptr;
    int w = 0;
    int h = 0;
    int rowBytes = 0;
    TextureFormat layout = TextureFormat::RGBA32;
    FilterMode filter = FilterMode::Bilinear;
    TextureWrapMode wrap = TextureWrapMode::Clamp;
    Color fallbackColor{0.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace Engine
