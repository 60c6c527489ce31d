// What a shader is here: a C++ kernel that fills the pixels of a render target from its material's values.
// Graphics::Blit calls Begin once on the blitting thread, then Run over bands of rows, possibly on several
// threads at once; Run must only write the pixels of its band and must not change the kernel.
#pragma once

#include <cstdint>
#include <span>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector4.h"
#include "engine/render/PixelMath.h"
#include "engine/render/TextureSampler.h"

namespace Engine {

class Material;
class MaterialPropertyBag;
class Texture;

// A rectangle of whole pixels, (x, y) the bottom-left one.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int xMax() const { return x + width; }
    int yMax() const { return y + height; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    // The part inside both; an empty rectangle when they do not meet.
    PixelRect Intersect(const PixelRect& other) const;
    // The pixels covering the uv rectangle [uMin, uMax] x [vMin, vMax] of a width x height target.
    static PixelRect FromUv(float uMin, float vMin, float uMax, float vMax, int width, int height);
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The rows [yBegin, yEnd) and columns [xBegin, xEnd) of the destination that one Run call writes. Destination
// pixels are bytes R, G, B, A; pixel (x, y) has uv ((x + 0.5) / width, (y + 0.5) / height).
class PixelBand {
public:
    PixelBand(uint8_t* pixels, int targetWidth, int targetHeight, int xBegin, int xEnd, int yBegin, int yEnd)
        : xBegin(xBegin),
          xEnd(xEnd),
          yBegin(yBegin),
          yEnd(yEnd),
          targetWidth(targetWidth),
          targetHeight(targetHeight),
          pixels(pixels) {}

    const int xBegin;
    const int xEnd;
    const int yBegin;
    const int yEnd;
    const int targetWidth;
    const int targetHeight;

    uint8_t* Row(int y) const { return pixels + static_cast<size_t>(y) * targetWidth * 4; }
    uint8_t* Pixel(int x, int y) const { return Row(y) + static_cast<size_t>(x) * 4; }
    float U(int x) const { return (static_cast<float>(x) + 0.5f) / static_cast<float>(targetWidth); }
    float V(int y) const { return (static_cast<float>(y) + 0.5f) / static_cast<float>(targetHeight); }
    // Colours are clamped to 0..1 and rounded to bytes like Color32.
    void Set(int x, int y, Color c) const { PixelMath::StoreRgba8(Pixel(x, y), c); }
    void Set(int x, int y, Color32 c) const { PixelMath::StoreRgba8(Pixel(x, y), c); }

    // Writes shade(x, y, u, v) -> Color into every pixel of the band, in x order; inlined, no call per pixel.
    template <class Shade>
    void ForEachPixel(Shade&& shade) const {
        ForEachGroup([&](int y, float v) {
            return [&shade, y, v](int x, int count, PixelLanes::F4 u, PixelLanes::F4(&colors)[4]) {
#pragma GCC unroll 4
                for (int i = 0; i < count; ++i) colors[i] = PixelMath::ToLanes(shade(x + i, y, u[i], v));
            };
        });
    }
    // Writes four pixels of a row at a time, for kernels that work on four at once (TextureSampler::SampleLanes4):
    // shadeRow(y, v) is called once per row and returns that row's shade(x, u, colors), which gives colors[i]
    // (lanes r, g, b, a) to pixel x + i, whose uv is (u[i], v). Where the band ends inside the four, the lanes
    // past its end hold the next columns' u and are not written.
    template <class ShadeRow>
    void ForEachQuad(ShadeRow&& shadeRow) const {
        ForEachGroup([&](int y, float v) {
            return [shade = shadeRow(y, v)](int x, int, PixelLanes::F4 u, PixelLanes::F4(&colors)[4]) {
                shade(x, u, colors);
            };
        });
    }

private:
    // Four pixels per step: U of all four in one division (each lane exactly U(x)), and their colours kept in
    // registers until one store, so no pixel write comes between their shading.
    // rowGroups(y, v) gives the row's group(x, count, u, colors).
    template <class RowGroups>
    [[gnu::always_inline]] void ForEachGroup(RowGroups&& rowGroups) const {
        using PixelLanes::F4;
        using PixelLanes::I4;
        const F4 width = PixelLanes::Splat(static_cast<float>(targetWidth));
        const F4 firstCentres = ToFloat(I4(xBegin, xBegin + 1, xBegin + 2, xBegin + 3)) + PixelLanes::Splat(0.5f);
        for (int y = yBegin; y < yEnd; ++y) {
            const float v = V(y);
            const auto group = rowGroups(y, v);
            uint8_t* p = Pixel(xBegin, y);
            // Pixel centres x + 0.5 step by whole numbers, which floats hold exactly.
            F4 centres = firstCentres;
            for (int x = xBegin; x < xEnd; x += 4, p += 16, centres += PixelLanes::Splat(4.0f)) {
                F4 colors[4];
                group(x, xEnd - x < 4 ? xEnd - x : 4, centres / width, colors);
                if (xEnd - x >= 4) {
                    StoreUnitsAsBytes4(p, colors[0], colors[1], colors[2], colors[3]);
                    continue;
                }
                // The band's last pixels, without indexing the colours by a count.
                StoreUnitsAsBytes(p, colors[0]);
                if (xEnd - x > 1) StoreUnitsAsBytes(p + 4, colors[1]);
                if (xEnd - x > 2) StoreUnitsAsBytes(p + 8, colors[2]);
            }
        }
    }

    uint8_t* pixels;
};

// One pass of one blit: the destination's size, the material's values (falling back to the global shader
// values, then zero / none) and samplers over its textures. A texture that is also the destination is read
// from a copy taken before the pass, so a kernel never sees its own writes.
class KernelContext {
public:
    // destinationSnapshot: the destination's pixels before the pass, or null when nothing bound reads it.
    KernelContext(const Material& material, const Texture& destination, int pass,
                  const TextureSampler* destinationSnapshot);

    int width() const noexcept { return targetWidth; }
    int height() const noexcept { return targetHeight; }
    int pass() const noexcept { return passIndex; }
    const Material& material() const noexcept { return source; }

    // Whether the material has the property (declared by its shader or set on it); globals do not count.
    bool HasProperty(int id) const;
    float GetFloat(int id) const;
    int GetInt(int id) const;
    Vector4 GetVector(int id) const;
    Color GetColor(int id) const { return Color(GetVector(id)); }
    std::span<const float> GetFloatArray(int id) const;
    std::span<const Vector4> GetVectorArray(int id) const;
    // The texture of the property; an empty sampler answering fallback when it is none.
    TextureSampler Sampler(int id, Color fallback = Color(0.0f, 0.0f, 0.0f, 0.0f)) const;
    // The blit's source ("_MainTex").
    TextureSampler mainTexture(Color fallback = Color(0.0f, 0.0f, 0.0f, 0.0f)) const;

private:
    const Material& source;
    const Texture* destination;
    const TextureSampler* snapshot;
    int targetWidth;
    int targetHeight;
    int passIndex;
};

class ShaderKernel {
public:
    virtual ~ShaderKernel() = default;

    virtual int passCount() const { return 1; }
    // Values a new material on this shader starts with (and HasProperty answers true for).
    virtual void DeclareProperties(MaterialPropertyBag& defaults) const { (void)defaults; }
    // Rough work per destination pixel, in texel reads; the runner spreads passes of enough work over threads.
    // 0 keeps every pass on the blitting thread (memory-bound work such as copies gains nothing from threads).
    virtual int costPerPixel() const { return 1; }

    // Once per pass, before any Run, on the blitting thread: read the properties the pass needs.
    virtual void Begin(const KernelContext& context) { (void)context; }
    // The pixels this pass writes. Outside it the destination receives a copy of the blit's source (kept as
    // it is when the source is the destination itself, or when there is no source). The whole target unless
    // overridden; clipped to the target.
    virtual PixelRect Region(const KernelContext& context) const { return {0, 0, context.width(), context.height()}; }
    // Writes every pixel of the band.
    virtual void Run(const KernelContext& context, const PixelBand& band) const = 0;
};

}  // namespace Engine
