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
          wrap(wrap),
          widthF(static_cast<float>(width)),
          heightF(static_cast<float>(height)),
          lastX(width - 1),
          lastY(height - 1) {}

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
    [[gnu::always_inline]] Color SampleBilinear(float u, float v) const {
        return PixelMath::ToColor(SampleBilinearLanes(u, v));
    }
    // By the texture's filter mode.
    [[gnu::always_inline]] Color Sample(float u, float v) const { return PixelMath::ToColor(SampleLanes(u, v)); }

    // Sample and SampleBilinear as lanes r, g, b, a, for four-lane pixel code: inlined into the kernels' pixel
    // loops, RGBA texels on the four-lane path, other layouts through a call.
    [[gnu::always_inline]] PixelLanes::F4 SampleBilinearLanes(float u, float v) const {
        if (!data) return PixelMath::ToLanes(fallbackColor);
        if (layout == TextureFormat::RGBA32 || layout == TextureFormat::ARGB32) return BilinearRgba8(u, v);
        return PixelMath::ToLanes(BilinearOther(u, v));
    }
    [[gnu::always_inline]] PixelLanes::F4 SampleLanes(float u, float v) const {
        return filter == FilterMode::Point ? PixelMath::ToLanes(SamplePoint(u, v)) : SampleBilinearLanes(u, v);
    }
    // SampleLanes at four points: colors[i] = SampleLanes(u[i], v[i]), bit for bit. Clamped bilinear RGBA texels
    // work out the four points' texel coordinates side by side.
    void SampleLanes4(PixelLanes::F4 u, PixelLanes::F4 v, PixelLanes::F4 (&colors)[4]) const {
        if (!data || filter == FilterMode::Point || wrap != TextureWrapMode::Clamp ||
            !(layout == TextureFormat::RGBA32 || layout == TextureFormat::ARGB32)) {
            for (int i = 0; i < 4; ++i) colors[i] = SampleLanes(u[i], v[i]);
            return;
        }
        using PixelLanes::F4;
        using PixelLanes::I4;
        using PixelLanes::Splat;
        // BilinearRgba8's coordinate arithmetic, one point per lane.
        constexpr float kLimit = 16777216.0f;
        const F4 fx = Min(Max(Splat(-kLimit), u * Splat(widthF) - Splat(0.5f)), Splat(kLimit));
        const F4 fy = Min(Max(Splat(-kLimit), v * Splat(heightF) - Splat(0.5f)), Splat(kLimit));
        I4 x0 = TruncateToInt(fx);
        x0 += fx < ToFloat(x0);
        I4 y0 = TruncateToInt(fy);
        y0 += fy < ToFloat(y0);
        float tx[4], ty[4];
        (fx - ToFloat(x0)).Store(tx);
        (fy - ToFloat(y0)).Store(ty);
        const I4 one = I4::Splat(1);
        const I4 xa = ClampLanes(x0, lastX), xb = ClampLanes(x0 + one, lastX);
        const I4 ya = ClampLanes(y0, lastY), yb = ClampLanes(y0 + one, lastY);
        for (int i = 0; i < 4; ++i) colors[i] = BlendTexels(Row(ya[i]), Row(yb[i]), xa[i], xb[i], tx[i], ty[i]);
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
    // i < 0 ? 0 : (i > last ? last : i) per lane.
    static PixelLanes::I4 ClampLanes(PixelLanes::I4 i, int last) {
        const PixelLanes::I4 high = PixelLanes::I4::Splat(last);
        return Select(i < PixelLanes::I4(), PixelLanes::I4(), Select(i > high, high, i));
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
    [[gnu::noinline]] Color BilinearOther(float u, float v) const {
        switch (layout) {
            case TextureFormat::R8:
                return Bilinear<TextureFormat::R8>(u, v);
            case TextureFormat::RGB24:
                return Bilinear<TextureFormat::RGB24>(u, v);
            case TextureFormat::RGBAFloat:
                return Bilinear<TextureFormat::RGBAFloat>(u, v);
            case TextureFormat::RGBA32:
            case TextureFormat::ARGB32:
                break;
        }
        return PixelMath::ToColor(BilinearRgba8(u, v));
    }
    // Bilinear<RGBA32> with the four channels side by side: every lane does the scalar lerps' operations in their
    // order, and the clamp bounds and float sizes come ready from construction.
    [[gnu::always_inline]] PixelLanes::F4 BilinearRgba8(float u, float v) const {
        const float fx = Bounded(u * widthF - 0.5f);
        const float fy = Bounded(v * heightF - 0.5f);
        const int x0 = FloorToInt(fx);
        const int y0 = FloorToInt(fy);
        const float tx = fx - static_cast<float>(x0);
        const float ty = fy - static_cast<float>(y0);
        int xa, xb, ya, yb;
        if (wrap == TextureWrapMode::Clamp) {
            xa = x0 < 0 ? 0 : (x0 > lastX ? lastX : x0);
            xb = x0 + 1 < 0 ? 0 : (x0 + 1 > lastX ? lastX : x0 + 1);
            ya = y0 < 0 ? 0 : (y0 > lastY ? lastY : y0);
            yb = y0 + 1 < 0 ? 0 : (y0 + 1 > lastY ? lastY : y0 + 1);
        } else {
            xa = Wrap(x0, w);
            xb = Wrap(x0 + 1, w);
            ya = Wrap(y0, h);
            yb = Wrap(y0 + 1, h);
        }
        return BlendTexels(Row(ya), Row(yb), xa, xb, tx, ty);
    }
    // RGBA texels xa and xb of rows a and b blended across by tx, then the two rows by ty.
    [[gnu::always_inline]] static PixelLanes::F4 BlendTexels(const uint8_t* rowA, const uint8_t* rowB, int xa, int xb,
                                                             float tx, float ty) {
        using PixelLanes::F4;
        const F4 across = PixelLanes::Splat(tx);
        const F4 a = F4::FromBytes(rowA + xa * 4);
        const F4 c = F4::FromBytes(rowB + xa * 4);
        const F4 bottom = a + (F4::FromBytes(rowA + xb * 4) - a) * across;
        const F4 top = c + (F4::FromBytes(rowB + xb * 4) - c) * across;
        return bottom + (top - bottom) * PixelLanes::Splat(ty);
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
    float widthF = 0.0f;
    float heightF = 0.0f;
    int lastX = -1;
    int lastY = -1;
};

}  // namespace Engine
