// A read-only view of a texture's pixels with the texture's filter and wrap modes: what kernels and the CPU
// sampling calls read through. Texel i's centre lies at (i + 0.5) / size; row 0 is v = 0.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/math/Color.h"
#include "engine/render/BilinearRowCache.h"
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
    // SampleLanes at four points: colors[i] = SampleLanes(u[i], v[i]), bit for bit. Bilinear RGBA texels work out
    // the four points' texel coordinates side by side and read each point's two texels of a row together.
    [[gnu::always_inline]] void SampleLanes4(PixelLanes::F4 u, PixelLanes::F4 v, PixelLanes::F4 (&colors)[4]) const {
        using PixelLanes::F4;
        using PixelLanes::I4;
        I4 x0, y0;
        F4 tx, ty;
        if (data && filter != FilterMode::Point && IsRgba8()) {
            TexelLanes(u, widthF, x0, tx);
            TexelLanes(v, heightF, y0, ty);
        }
        if (!data || filter == FilterMode::Point || !IsRgba8() ||
            MaskBits(Inside(x0, lastX) & Inside(y0, lastY)) != 0xF) {
            // Through a copy, so the caller's colours need not live in memory for the call.
            F4 each[4];
            SampleEach(u, v, each);
            CopyColors(each, colors);
            return;
        }
        int32_t xs[4], ys[4];
        x0.Store(xs);
        y0.Store(ys);
        BlendInside<0>(xs[0], ys[0], tx, ty, colors);
        BlendInside<1>(xs[1], ys[1], tx, ty, colors);
        BlendInside<2>(xs[2], ys[2], tx, ty, colors);
        BlendInside<3>(xs[3], ys[3], tx, ty, colors);
    }

    // What four-point samples at one v share, found once for a row of them: the texel rows bilinear RGBA samples
    // blend and the weight of the upper one. It also keeps the last four points' end texels, so the next four
    // along the row (whose first texel that is) convert one texel fewer.
    struct RowSamples {
        float v = 0.0f;
        bool point = false;              // by the point filter
        const uint8_t* below = nullptr;  // null: each sample on its own (no RGBA texels, or point filter)
        const uint8_t* above = nullptr;
        PixelLanes::F4 up;  // in every lane

        mutable int carriedX = INT32_MIN;  // the texel carried, none at first
        mutable PixelLanes::F4 carriedBelow, carriedAbove;
        BilinearRowCache* cache = nullptr;
    };
    // For SampleLanes4(row, ...), by the filter mode, and (BilinearRowAt) always bilinear. Rows of samples made one
    // after another with one cache reuse what the last one worked out where they can (see BilinearRowCache); the
    // rows must not outlive it.
    RowSamples RowAt(float v, BilinearRowCache* cache = nullptr) const {
        return MakeRow(v, filter == FilterMode::Point, cache);
    }
    RowSamples BilinearRowAt(float v, BilinearRowCache* cache = nullptr) const { return MakeRow(v, false, cache); }
    // Four points of one row: colors[i] = SampleLanes(u[i], row.v) for a row from RowAt, SampleBilinearLanes for
    // one from BilinearRowAt, bit for bit. Each texel the four read is converted once.
    [[gnu::always_inline]] void SampleLanes4(const RowSamples& row, PixelLanes::F4 u,
                                             PixelLanes::F4 (&colors)[4]) const {
        if (!row.below) {
            // Through a copy, so the caller's colours need not live in memory for the call.
            PixelLanes::F4 each[4];
            SampleEach(row, u, each);
            CopyColors(each, colors);
            return;
        }
        PixelLanes::I4 x0;
        PixelLanes::F4 tx;
        TexelLanes(u, widthF, x0, tx);
        BlendRow(row, x0, tx, colors);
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
    bool IsRgba8() const { return layout == TextureFormat::RGBA32 || layout == TextureFormat::ARGB32; }
    RowSamples MakeRow(float v, bool point, BilinearRowCache* cache) const {
        RowSamples row;
        row.v = v;
        row.point = point;
        row.cache = cache;
        if (!data || point || !IsRgba8()) return row;
        const float fy = Bounded(v * heightF - 0.5f);
        const int y0 = FloorToInt(fy);
        int ya, yb;
        TexelPair(y0, h, lastY, ya, yb);
        row.below = Row(ya);
        row.above = Row(yb);
        row.up = PixelLanes::Splat(fy - static_cast<float>(y0));
        return row;
    }
    // BilinearRgba8's coordinate arithmetic along one axis of size texels, one point per lane: the texel at or
    // below each point's position and the weight of the one after it.
    [[gnu::always_inline]] static void TexelLanes(PixelLanes::F4 uv, float size, PixelLanes::I4& i0,
                                                  PixelLanes::F4& t) {
        using PixelLanes::Splat;
        constexpr float kLimit = 16777216.0f;
        const PixelLanes::F4 f = Min(Max(Splat(-kLimit), uv * Splat(size) - Splat(0.5f)), Splat(kLimit));
        i0 = TruncateToInt(f);
        i0 += f < ToFloat(i0);
        t = f - ToFloat(i0);
    }
    // Texels i0 and i0 + 1 of an axis of size texels (last = size - 1) after the wrap mode.
    [[gnu::always_inline]] void TexelPair(int i0, int size, int last, int& a, int& b) const {
        if (wrap == TextureWrapMode::Clamp) {
            a = i0 < 0 ? 0 : (i0 > last ? last : i0);
            b = i0 + 1 < 0 ? 0 : (i0 + 1 > last ? last : i0 + 1);
        } else {
            a = Wrap(i0, size);
            b = Wrap(i0 + 1, size);
        }
    }
    // Four points between the row's texel rows: point i blends texels x0[i] and x0[i] + 1 of both by lane i of tx,
    // then the two rows by up. Four points one texel apart inside the row read five texels of each.
    [[gnu::always_inline]] void BlendRow(const RowSamples& row, PixelLanes::I4 x0, PixelLanes::F4 tx,
                                         PixelLanes::F4 (&colors)[4]) const {
        using PixelLanes::F4;
        using PixelLanes::I4;
        const int first = x0[0];
        if (first >= 0 && first + 4 <= lastX && MaskBits(x0 == I4::Splat(first) + I4(0, 1, 2, 3)) == 0xF) {
            const uint8_t* below = row.below + first * 4;
            const uint8_t* above = row.above + first * 4;
            if (row.cache) {
                BlendCached(row, below, above, first, tx, colors);
                return;
            }
            F4 a0, a1, a2, a3, a4, b0, b1, b2, b3, b4;
            if (first == row.carriedX) {
                a0 = row.carriedBelow;
                b0 = row.carriedAbove;
                F4::FromBytes4(below + 4, a1, a2, a3, a4);
                F4::FromBytes4(above + 4, b1, b2, b3, b4);
            } else {
                F4::FromBytes4(below, a0, a1, a2, a3);
                F4::FromBytes4(above, b0, b1, b2, b3);
                a4 = F4::FromBytes(below + 16);
                b4 = F4::FromBytes(above + 16);
            }
            row.carriedX = first + 4;
            row.carriedBelow = a4;
            row.carriedAbove = b4;
            colors[0] = Blend(a0, a1, b0, b1, tx.Broadcast<0>(), row.up);
            colors[1] = Blend(a1, a2, b1, b2, tx.Broadcast<1>(), row.up);
            colors[2] = Blend(a2, a3, b2, b3, tx.Broadcast<2>(), row.up);
            colors[3] = Blend(a3, a4, b3, b4, tx.Broadcast<3>(), row.up);
            return;
        }
        F4 spread[4];
        BlendSpread(row.below, row.above, x0, tx, row.up, spread);
        CopyColors(spread, colors);
    }
    // BlendRow's four points one texel apart with a cache: the blends across the lower texel row come from it when
    // the last row of samples worked them out for these texels and weights, and those across the upper one go to it.
    [[gnu::always_inline]] void BlendCached(const RowSamples& row, const uint8_t* below, const uint8_t* above,
                                            int first, PixelLanes::F4 tx, PixelLanes::F4 (&colors)[4]) const {
        using PixelLanes::F4;
        BilinearRowCache::Entry& entry = row.cache->At(first);
        const F4 t0 = tx.Broadcast<0>(), t1 = tx.Broadcast<1>(), t2 = tx.Broadcast<2>(), t3 = tx.Broadcast<3>();
        F4 b0, b1, b2, b3, b4;
        if (first == row.carriedX) {
            b0 = row.carriedAbove;
            F4::FromBytes4(above + 4, b1, b2, b3, b4);
        } else {
            F4::FromBytes4(above, b0, b1, b2, b3);
            b4 = F4::FromBytes(above + 16);
        }
        row.carriedX = first + 4;
        row.carriedAbove = b4;
        const F4 top0 = Across(b0, b1, t0), top1 = Across(b1, b2, t1), top2 = Across(b2, b3, t2),
                 top3 = Across(b3, b4, t3);
        F4 bottom0, bottom1, bottom2, bottom3;
        if (entry.row == row.below && entry.first == first && MaskBits(F4::Load(entry.weights) == tx) == 0xF) {
            bottom0 = F4::Load(entry.across);
            bottom1 = F4::Load(entry.across + 4);
            bottom2 = F4::Load(entry.across + 8);
            bottom3 = F4::Load(entry.across + 12);
        } else {
            F4 a0, a1, a2, a3, a4;
            F4::FromBytes4(below, a0, a1, a2, a3);
            a4 = F4::FromBytes(below + 16);
            bottom0 = Across(a0, a1, t0);
            bottom1 = Across(a1, a2, t1);
            bottom2 = Across(a2, a3, t2);
            bottom3 = Across(a3, a4, t3);
        }
        entry.row = row.above;
        entry.first = first;
        tx.Store(entry.weights);
        top0.Store(entry.across);
        top1.Store(entry.across + 4);
        top2.Store(entry.across + 8);
        top3.Store(entry.across + 12);
        colors[0] = Across(bottom0, top0, row.up);
        colors[1] = Across(bottom1, top1, row.up);
        colors[2] = Across(bottom2, top2, row.up);
        colors[3] = Across(bottom3, top3, row.up);
    }
    [[gnu::always_inline]] static void CopyColors(const PixelLanes::F4 (&from)[4], PixelLanes::F4 (&to)[4]) {
        to[0] = from[0];
        to[1] = from[1];
        to[2] = from[2];
        to[3] = from[3];
    }
    [[gnu::noinline]] void SampleEach(const RowSamples& row, PixelLanes::F4 u, PixelLanes::F4 (&colors)[4]) const {
        for (int i = 0; i < 4; ++i) {
            colors[i] = row.point ? PixelMath::ToLanes(SamplePoint(u[i], row.v)) : SampleBilinearLanes(u[i], row.v);
        }
    }
    // BlendRow's other points: the two texels of each read together where both lie inside the row (whatever the
    // wrap mode), through the wrap mode where they reach past its ends.
    [[gnu::noinline]] void BlendSpread(const uint8_t* below, const uint8_t* above, PixelLanes::I4 x0, PixelLanes::F4 tx,
                                       PixelLanes::F4 up, PixelLanes::F4 (&colors)[4]) const {
        int32_t xs[4];
        x0.Store(xs);
        BlendPoint<0>(below, above, xs[0], tx, up, colors);
        BlendPoint<1>(below, above, xs[1], tx, up, colors);
        BlendPoint<2>(below, above, xs[2], tx, up, colors);
        BlendPoint<3>(below, above, xs[3], tx, up, colors);
    }
    template <int I>
    [[gnu::always_inline]] void BlendPoint(const uint8_t* below, const uint8_t* above, int x0, PixelLanes::F4 tx,
                                           PixelLanes::F4 up, PixelLanes::F4 (&colors)[4]) const {
        using PixelLanes::F4;
        F4 a, b, c, d;
        if (x0 >= 0 && x0 < lastX) {
            F4::FromBytes2(below + x0 * 4, a, b);
            F4::FromBytes2(above + x0 * 4, c, d);
        } else {
            int xa, xb;
            TexelPair(x0, w, lastX, xa, xb);
            a = F4::FromBytes(below + xa * 4);
            b = F4::FromBytes(below + xb * 4);
            c = F4::FromBytes(above + xa * 4);
            d = F4::FromBytes(above + xb * 4);
        }
        colors[I] = Blend(a, b, c, d, tx.Broadcast<I>(), up);
    }
    // Lanes with 0 <= i < last: offset by INT32_MIN, a signed comparison orders them as unsigned ones.
    static PixelLanes::I4 Inside(PixelLanes::I4 i, int last) {
        const PixelLanes::I4 flip = PixelLanes::I4::Splat(INT32_MIN);
        return (i + flip) < (PixelLanes::I4::Splat(last) + flip);
    }
    // Point I, whose texels x, x + 1 of rows y, y + 1 all lie inside the texture, where every wrap mode reads them
    // as they are.
    template <int I>
    [[gnu::always_inline]] void BlendInside(int x, int y, PixelLanes::F4 tx, PixelLanes::F4 ty,
                                            PixelLanes::F4 (&colors)[4]) const {
        using PixelLanes::F4;
        const uint8_t* below = data + static_cast<size_t>(y) * rowBytes + static_cast<size_t>(x) * 4;
        F4 a, b, c, d;
        F4::FromBytes2(below, a, b);
        F4::FromBytes2(below + rowBytes, c, d);
        colors[I] = Blend(a, b, c, d, tx.Broadcast<I>(), ty.Broadcast<I>());
    }
    [[gnu::noinline]] void SampleEach(PixelLanes::F4 u, PixelLanes::F4 v, PixelLanes::F4 (&colors)[4]) const {
        for (int i = 0; i < 4; ++i) colors[i] = SampleLanes(u[i], v[i]);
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
        TexelPair(x0, w, lastX, xa, xb);
        TexelPair(y0, h, lastY, ya, yb);
        return BlendTexels(Row(ya), Row(yb), xa, xb, tx, ty);
    }
    // RGBA texels xa and xb of rows a and b blended across by tx, then the two rows by ty.
    [[gnu::always_inline]] static PixelLanes::F4 BlendTexels(const uint8_t* rowA, const uint8_t* rowB, int xa, int xb,
                                                             float tx, float ty) {
        using PixelLanes::F4;
        return Blend(F4::FromBytes(rowA + xa * 4), F4::FromBytes(rowA + xb * 4), F4::FromBytes(rowB + xa * 4),
                     F4::FromBytes(rowB + xb * 4), PixelLanes::Splat(tx), PixelLanes::Splat(ty));
    }
    // a to b and c to d by across, then the first to the second by up: the scalar lerps' operations in their order.
    [[gnu::always_inline]] static PixelLanes::F4 Blend(PixelLanes::F4 a, PixelLanes::F4 b, PixelLanes::F4 c,
                                                       PixelLanes::F4 d, PixelLanes::F4 across, PixelLanes::F4 up) {
        return Across(Across(a, b, across), Across(c, d, across), up);
    }
    [[gnu::always_inline]] static PixelLanes::F4 Across(PixelLanes::F4 a, PixelLanes::F4 b, PixelLanes::F4 t) {
        return a + (b - a) * t;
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
