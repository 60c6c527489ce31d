// The frame's stroke as the paint kernels see it: the contact segment, its reach, the picture's full mask and
// the wash-out, read once in Begin and shared read-only by every band of the pass. The wash-out cleans paint
// outside the full mask only within a band one milk brush wide around it (WashOutBand): spill at the picture's
// edge fades, paint poured farther out stays and counts against the score.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "engine/math/Color.h"
#include "engine/render/ShaderKernel.h"
#include "gameplay/shaders/WashOutBand.h"

namespace PaintStroke {

// Property ids of the stroke inputs, resolved once for the process.
struct PropertyIds {
    int distOut0;
    int distOut1;
    int following;
    int color;
    int mask;
    int fullMask;
    int isOutOfMask;
    int isDrawing;
    int restrictOutOfMask;
    int distortionOuter;
    int brushScale;
    int distortionSpeed;
    int distortionRadius;
    int timeScale;
    int washOutSpeed;
    int milkCanBlowOut;
    int twistingPower;
    int distIndex;
    int distOut;

    static const PropertyIds& Get();
};

// The values every stroke kernel starts with: reset vectors (-100, -100, 0, 0), no drag, brush 0.5, outer 0,
// time scale 110, no wash-out, not drawing, not restricted.
void DeclareStrokeDefaults(Engine::MaterialPropertyBag& defaults);

// Seconds the pass stands for: the frame's delta time; a blit made before the frame loop has run a frame
// (tools, tests) counts as one frame at 60 fps, so a first blit is not silently a no-op.
float FrameSeconds();

// (1 - q)^exponent for q in 0..1, tabulated: the fade of every stroke effect from the segment (q = 0) to the
// edge of its reach (q = 1), where it is exactly 0 so the kernel's rectangle has no seam.
class Fade {
public:
    // exponent is clamped to 0.25..64: a flatter fade would end in a step at the reach.
    void SetExponent(float exponent);
    float operator()(float q) const {
        if (!(q < 1.0f)) return 0.0f;
        const float at = (q > 0.0f ? q : 0.0f) * kSteps;
        const int i = static_cast<int>(at);
        const float t = at - static_cast<float>(i);
        return table[i] + (table[i + 1] - table[i]) * t;
    }

private:
    static constexpr int kSteps = 256;
    float current = -1.0f;
    std::array<float, kSteps + 2> table{};
};

// The nearest point c of the segment to a point and the offset from c to it.
struct Nearest {
    float cx;
    float cy;
    float dx;
    float dy;
    float distanceSquared;
};

class Frame {
public:
    // Reads the stroke inputs, the source and the full mask; reach is the stroke's influence radius in uv,
    // active whether the kernel has anything to do along the segment this frame. A material that holds a stroke
    // history instead ("_DistIndex" points of the array "_DistOut", newest first, with the array "_Following")
    // is read as the segment from its second newest point to its newest, with the newest point's following.
    void Read(const Engine::KernelContext& context);
    void SetStroke(float reach, bool active);

    // The stroke's bounding rectangle (segment +- reach) when active, the whole target when something washes
    // out, else empty: an idle frame is a plain copy.
    Engine::PixelRect Region(int width, int height) const;
    // The pixels the stroke itself can change (segment +- reach), empty when inactive.
    Engine::PixelRect StrokeRect(int width, int height) const;
    // Runs shade(band, y, xBegin, xEnd) over the band's part of the stroke rectangle and copies the rest.
    template <class ShadeRow>
    void ForEachRow(const Engine::PixelBand& band, const Engine::PixelRect& stroke, ShadeRow&& shade) const {
        for (int y = band.yBegin; y < band.yEnd; ++y) {
            const int x0 = std::max(band.xBegin, stroke.x);
            const int x1 = std::min(band.xEnd, stroke.xMax());
            if (y < stroke.y || y >= stroke.yMax() || x1 <= x0) {
                CopyRow(band, y, band.xBegin, band.xEnd);
                continue;
            }
            CopyRow(band, y, band.xBegin, x0);
            shade(band, y, x0, x1);
            CopyRow(band, y, x1, band.xEnd);
        }
    }

    // Stroke inputs.
    float ax = -100.0f, ay = -100.0f, bx = -100.0f, by = -100.0f;
    float radiusLike = 0.0f;  // the segment's z, 0.15 from the controller
    float strength = 0.0f;    // the segment's w, decayed per frame by the controller
    float followX = 0.0f, followY = 0.0f, followStrength = 0.0f;
    float seconds = 0.0f;
    float distortionOuter = 0.0f;
    bool milkCanBlowOut = false;
    // Paint lost per frame outside the full mask within the wash-out band, in channel units.
    float washPerFrame = 0.0f;

    Engine::TextureSampler source;
    Engine::TextureSampler fullMask;

    // Offsets and the full mask of one pixel.
    Nearest NearestTo(float u, float v) const {
        const float px = u - ax;
        const float py = v - ay;
        float t = (px * abx + py * aby) * invLengthSquared;
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        const float cx = ax + abx * t;
        const float cy = ay + aby * t;
        const float dx = u - cx;
        const float dy = v - cy;
        return {cx, cy, dx, dy, dx * dx + dy * dy};
    }
    // 1 inside the picture, 0 outside, between on its soft edge; 1 everywhere without a full mask.
    float FullMaskAt(int x, int y, float u, float v) const {
        if (rawFullMask) return Engine::PixelMath::kByteToUnit[fullMask.Row(y)[x]];
        return fullMask ? fullMask.SampleBilinear(u, v).r : 1.0f;
    }
    // The factor on every displacement at a pixel of full-mask value m: outside the picture a clamped kernel
    // moves paint only by distortionOuter, unless the paint may be blown out of the picture.
    float OutsideScale(float m) const {
        if (!clampAtPictureEdge || milkCanBlowOut || m >= 1.0f) return 1.0f;
        return distortionOuter + (1.0f - distortionOuter) * m;
    }
    // The paint pixel (x, y) of full-mask value m loses this frame: washPerFrame x (1 - m) x the band's weight.
    float WashAt(int x, int y, float m) const {
        if (washPerFrame <= 0.0f) return 0.0f;
        return washPerFrame * (1.0f - m) * washBand.At(x, y);
    }
    void SetClampAtPictureEdge(bool value) { clampAtPictureEdge = value; }
    bool MasksOutside() const { return clampAtPictureEdge && !milkCanBlowOut && distortionOuter < 1.0f; }

    // The source texel under pixel (x, y), as bytes.
    void LoadTexel(int x, int y, uint8_t out[4]) const;
    // The source texel under pixel (x, y), as floats (exact byte values).
    Engine::Color TexelColor(int x, int y, float u, float v) const;

    // Pixels [xBegin, xEnd) of row y untouched by the stroke: a copy, washed out outside the full mask.
    void CopyRow(const Engine::PixelBand& band, int y, int xBegin, int xEnd) const;
    // Writes r, g, b (clamped, rounded) and the source's alpha byte; wash > 0 is subtracted first with a
    // per-pixel dither, so a wash-out smaller than a byte step per frame still takes effect on average.
    void Store(uint8_t* out, float r, float g, float b, uint8_t alpha, float wash, int x, int y) const;

private:
    WashOutBand washBand;
    float abx = 0.0f, aby = 0.0f, invLengthSquared = 0.0f;
    float reach = 0.0f;
    bool strokeActive = false;
    bool clampAtPictureEdge = false;
    bool rawSource = false;
    bool rawFullMask = false;
    uint32_t passIndex = 0;
};

}  // namespace PaintStroke
