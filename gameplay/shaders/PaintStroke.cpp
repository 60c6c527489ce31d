// Reading the stroke inputs, the stroke rectangle, and the copy / wash-out path shared by the paint kernels.
#include "gameplay/shaders/PaintStroke.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "engine/loop/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBag.h"
#include "engine/render/PixelMath.h"
#include "engine/render/Shader.h"

namespace PaintStroke {

namespace {

constexpr float kNominalFrameSeconds = 1.0f / 60.0f;

// The wash-out band's width in uv per unit of "_BrushScale": one milk brush across, 2 x the surface's segment
// radius 0.15 x the pour kernel's brush radius per scale 0.5 (0.075 uv, 38 pixels of 512, with the shipped 0.5).
constexpr float kWashBandPerBrushScale = 2.0f * 0.15f * 0.5f;

// Equal sizes mean that texel (x, y) is pixel (x, y), which the direct row reads rely on. An
// unbound sampler fails before its size is asked for.
bool SameSize(const Engine::TextureSampler& sampler, int width, int height) {
    return sampler && sampler.width() == width && sampler.height() == height;
}

// Both formats are handled as four bytes with alpha last, so a texel can be copied whole.
bool IsRgba8(const Engine::TextureSampler& sampler) {
    return sampler.format() == Engine::TextureFormat::RGBA32 || sampler.format() == Engine::TextureFormat::ARGB32;
}

bool Finite(float value) { return std::isfinite(value); }

// A stable value in [0, 1) per pixel and pass: the dither of the wash-out's rounding.
float Dither(int x, int y, uint32_t pass) {
    // Each input has its own multiplier, so neighbouring pixels and successive passes get
    // unrelated values. The final shift keeps 24 bits, which a float holds exactly, so the result
    // stays below 1.
    uint32_t h = static_cast<uint32_t>(x) * 0x8DA6B343u ^ static_cast<uint32_t>(y) * 0xD8163841u ^ pass * 0xCB1AB31Fu;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return static_cast<float>(h >> 8) * (1.0f / 16777216.0f);
}

// The dither takes the place of rounding's 0.5: a scaled value of 100.3 becomes 101 for dithers
// from 0.7 up and 100 otherwise, so the average survives. The negated test also sends NaN to 0.
uint8_t DitheredByte(float value, float dither) {
    const float scaled = value * 255.0f + dither;
    if (!(scaled > 0.0f)) return 0;
    if (scaled >= 255.0f) return 255;
    return static_cast<uint8_t>(scaled);
}

// Pixel column of a uv edge, kept inside [-1, size + 1] so huge or far-off coordinates stay representable.
int PixelOf(float uv, int size) {
    // The half pixel accounts for centres: uv 0.5 of 512 gives 255.5, column 255. Clamping comes
    // before the cast because converting an out-of-range float to int is undefined.
    const float pixel = uv * static_cast<float>(size) - 0.5f;
    return static_cast<int>(std::floor(std::clamp(pixel, -1.0f, static_cast<float>(size) + 1.0f)));
}

// The texture bound to a property as the kernel's samplers see it: the material's, else the global one.
Engine::Ref<Engine::Texture> BoundTexture(const Engine::KernelContext& context, int id) {
    const auto* entry = context.material().properties().Find(id);
    if (entry && entry->type == Engine::ShaderPropertyType::Texture) return entry->texture;
    return Engine::Shader::GetGlobalTexture(id);
}

// The earlier painter's history as a segment: its two newest points (one point twice while it has one).
void ReadHistory(const Engine::KernelContext& context, const PropertyIds& ids, Engine::Vector4& a, Engine::Vector4& b,
                 Engine::Vector4& f) {
    // Without history the caller's values stay as they are, so the pour kernel's own segment
    // remains in force.
    const int count = context.GetInt(ids.distIndex);
    if (count <= 0) return;
    const std::span<const Engine::Vector4> points = context.GetVectorArray(ids.distOut);
    // The count comes from the material and may exceed the array, so the smaller of the two
    // decides what is read.
    const size_t used = std::min(points.size(), static_cast<size_t>(count));
    if (used == 0) return;
    // The newest point becomes the segment's end and the one before it the start, matching the
    // direction of the stroke.
    b = points[0];
    a = used > 1 ? points[1] : points[0];
    const std::span<const Engine::Vector4> follows = context.GetVectorArray(ids.following);
    f = follows.empty() ? Engine::Vector4(0.0f, 0.0f, 0.0f, 0.0f) : follows[0];
}

}  // namespace

const PropertyIds& PropertyIds::Get() {
    using Engine::Shader;
    // Filled once, on the first call. The values are positional, so their order must match the
    // members' order in the struct; a new name put in the wrong place shifts every id after it.
    static const PropertyIds ids{
        Shader::PropertyToID("_DistOut0"),
        Shader::PropertyToID("_DistOut1"),
        Shader::PropertyToID("_Following"),
        Shader::PropertyToID("_Color"),
        Shader::PropertyToID("_Mask"),
        Shader::PropertyToID("_FullMask"),
        Shader::PropertyToID("_IsOutOfMask"),
        Shader::PropertyToID("_IsDrawing"),
        Shader::PropertyToID("_RestrictOutOfMask"),
        Shader::PropertyToID("_DistortionOuter"),
        Shader::PropertyToID("_BrushScale"),
        Shader::PropertyToID("_DistortionSpeed"),
        Shader::PropertyToID("_DistortionRadius"),
        Shader::PropertyToID("_TimeScale"),
        Shader::PropertyToID("_WashOutSpeed"),
        Shader::PropertyToID("_MilkCanBlowOut"),
        Shader::PropertyToID("_TwistingPower"),
        Shader::PropertyToID("_DistIndex"),
        Shader::PropertyToID("_DistOut"),
    };
    return ids;
}

void DeclareStrokeDefaults(Engine::MaterialPropertyBag& defaults) {
    const PropertyIds& ids = PropertyIds::Get();
    // The zero z matters as much as the far position: it makes the pour kernel's brush and reach
    // 0, so SetStroke leaves the stroke inactive even for coffee, whose drawing flag defaults to
    // 1.
    const Engine::Vector4 reset(-100.0f, -100.0f, 0.0f, 0.0f);
    defaults.SetVector(ids.distOut0, reset);
    defaults.SetVector(ids.distOut1, reset);
    defaults.SetVector(ids.following, Engine::Vector4(0.0f, 0.0f, 0.0f, 0.0f));
    defaults.SetInt(ids.isOutOfMask, 0);
    defaults.SetInt(ids.isDrawing, 0);
    defaults.SetInt(ids.restrictOutOfMask, 0);
    defaults.SetFloat(ids.distortionOuter, 0.0f);
    defaults.SetFloat(ids.brushScale, 0.5f);
    defaults.SetFloat(ids.timeScale, 110.0f);
    defaults.SetFloat(ids.washOutSpeed, 0.0f);
}

float FrameSeconds() {
    // A later frame without elapsed time, such as a paused one, yields 0, so nothing is pushed,
    // poured or washed out. Only frame 0 borrows the nominal step.
    const float dt = Engine::Time::deltaTime();
    if (dt > 0.0f && Finite(dt)) return dt;
    return Engine::Time::frameCount() == 0 ? kNominalFrameSeconds : 0.0f;
}

// Tabulates (1 - t)^e so that shading needs no pow per pixel. A non-finite exponent falls back to
// a linear fade, and the lower limit keeps the exponent positive so the curve still ends at 0.
void Fade::SetExponent(float exponent) {
    const float e = Finite(exponent) ? std::clamp(exponent, 0.25f, 64.0f) : 1.0f;
    // The table is rebuilt only when the exponent changes; most passes keep the same one.
    if (e == current) return;
    current = e;
    for (int i = 0; i <= kSteps; ++i) {
        table[i] = std::pow(1.0f - static_cast<float>(i) / static_cast<float>(kSteps), e);
    }
    table[kSteps] = 0.0f;
    table[kSteps + 1] = 0.0f;
}

void Frame::Read(const Engine::KernelContext& context) {
    const PropertyIds& ids = PropertyIds::Get();
    Engine::Vector4 a = context.GetVector(ids.distOut0);
    Engine::Vector4 b = context.GetVector(ids.distOut1);
    Engine::Vector4 f = context.GetVector(ids.following);
    // Runs after the plain vectors are read, so a history with entries replaces them.
    ReadHistory(context, ids, a, b, f);
    ax = a.x;
    ay = a.y;
    bx = b.x;
    by = b.y;
    // The larger value of the two ends counts, so one end with zero radius or strength does not
    // cancel the stroke.
    radiusLike = std::max(a.z, b.z);
    strength = std::max(a.w, b.w);
    followX = f.x;
    followY = f.y;
    followStrength = f.z;
    const bool finite = Finite(ax) && Finite(ay) && Finite(bx) && Finite(by) && Finite(radiusLike) &&
                        Finite(strength) && Finite(followX) && Finite(followY) && Finite(followStrength);
    if (!finite) {
        // A broken stroke is no stroke: the frame stays a copy.
        ax = ay = bx = by = -100.0f;
        radiusLike = strength = followX = followY = followStrength = 0.0f;
    }
    abx = bx - ax;
    aby = by - ay;
    const float lengthSquared = abx * abx + aby * aby;
    // A contact held in place has no length; 0 instead of a division by zero keeps infinities out
    // of the nearest-point search.
    invLengthSquared = lengthSquared > 0.0f ? 1.0f / lengthSquared : 0.0f;

    seconds = FrameSeconds();
    // A new dither every pass, so every pixel washes out at the same average pace.
    ++passIndex;
    distortionOuter = std::clamp(context.GetFloat(ids.distortionOuter), 0.0f, 1.0f);
    milkCanBlowOut = context.GetInt(ids.milkCanBlowOut) != 0;

    source = context.mainTexture();
    fullMask = context.Sampler(ids.fullMask);
    // Enables the byte copies in LoadTexel and CopyRow; a source of another size or format goes
    // through the sampler instead.
    rawSource = SameSize(source, context.width(), context.height()) && IsRgba8(source);
    rawFullMask =
        SameSize(fullMask, context.width(), context.height()) && fullMask.format() == Engine::TextureFormat::R8;

    const float washSpeed = context.GetFloat(ids.washOutSpeed);
    // Zero here is the switch for the whole wash-out: Region shrinks to the stroke and CopyRow
    // becomes a plain copy. A speed of 0.3 at 60 fps gives 0.005, about 1.3 byte steps per frame.
    washPerFrame = (fullMask && Finite(washSpeed) && washSpeed > 0.0f) ? washSpeed * seconds : 0.0f;
    if (washPerFrame > 0.0f) {
        const float brushScale = context.GetFloat(ids.brushScale);
        const float bandUv = Finite(brushScale) ? std::max(brushScale, 0.0f) * kWashBandPerBrushScale : 0.0f;
        // The width is passed in pixels: brush 0.5 gives 0.075 uv, 38.4 pixels at a width of 512.
        // The band is prepared only while something washes out, so its row spans must not be read
        // otherwise.
        washBand.Prepare(BoundTexture(context, ids.fullMask), fullMask, context.width(), context.height(),
                         bandUv * static_cast<float>(context.width()));
    }
}

// Call after Read and before Region or StrokeRect. A reach that is not finite or not positive
// disables the stroke, whatever the flag says.
void Frame::SetStroke(float reachUv, bool active) {
    reach = Finite(reachUv) && reachUv > 0.0f ? reachUv : 0.0f;
    strokeActive = active && reach > 0.0f;
}

Engine::PixelRect Frame::Region(int width, int height) const {
    // Washing does not depend on a contact, so the pass then covers the whole texture.
    if (washPerFrame > 0.0f) return {0, 0, width, height};
    return StrokeRect(width, height);
}

Engine::PixelRect Frame::StrokeRect(int width, int height) const {
    const Engine::PixelRect full{0, 0, width, height};
    if (!strokeActive) return {};
    // One pixel more on each side for the centres right at the reach.
    const int x0 = PixelOf(std::min(ax, bx) - reach, width) - 1;
    // The end is exclusive, hence 2 rather than 1. For a point at 0.5 with reach 0.15 on 512
    // pixels the columns run from 177 to 333.
    const int x1 = PixelOf(std::max(ax, bx) + reach, width) + 2;
    const int y0 = PixelOf(std::min(ay, by) - reach, height) - 1;
    const int y1 = PixelOf(std::max(ay, by) + reach, height) + 2;
    return Engine::PixelRect{x0, y0, x1 - x0, y1 - y0}.Intersect(full);
}

void Frame::LoadTexel(int x, int y, uint8_t out[4]) const {
    // Copying the bytes keeps the texel exact; the other path converts a colour to bytes.
    if (rawSource) {
        std::memcpy(out, source.Row(y) + static_cast<size_t>(x) * 4, 4);
        return;
    }
    Engine::PixelMath::StoreRgba8(out, source ? source.Load(x, y) : source.fallback());
}

Engine::Color Frame::TexelColor(int x, int y, float u, float v) const {
    // The direct read needs the matching size. Otherwise the source is addressed by uv, so its
    // resolution may differ from the target's.
    if (rawSource) return Engine::PixelMath::LoadRgba8(source.Row(y) + static_cast<size_t>(x) * 4);
    if (!source) return source.fallback();
    return source.Sample(u, v);
}

// Copies the whole span first and then lowers the washed pixels in place, so pixels outside the
// band keep their source bytes.
void Frame::CopyRow(const Engine::PixelBand& band, int y, int xBegin, int xEnd) const {
    if (xEnd <= xBegin) return;
    uint8_t* out = band.Pixel(xBegin, y);
    if (washPerFrame <= 0.0f) {
        if (rawSource) {
            std::memcpy(out, source.Row(y) + static_cast<size_t>(xBegin) * 4, static_cast<size_t>(xEnd - xBegin) * 4);
            return;
        }
        for (int x = xBegin; x < xEnd; ++x, out += 4) LoadTexel(x, y, out);
        return;
    }
    if (rawSource) {
        std::memcpy(out, source.Row(y) + static_cast<size_t>(xBegin) * 4, static_cast<size_t>(xEnd - xBegin) * 4);
    } else {
        for (int x = xBegin; x < xEnd; ++x) LoadTexel(x, y, out + static_cast<size_t>(x - xBegin) * 4);
    }
    // Only the band's part of the row can lose paint.
    const int washBegin = std::max(xBegin, washBand.SpanBegin(y));
    const int washEnd = std::min(xEnd, washBand.SpanEnd(y));
    const float v = band.V(y);
    for (int x = washBegin; x < washEnd; ++x) {
        uint8_t* pixel = out + static_cast<size_t>(x - xBegin) * 4;
        // An empty pixel has nothing to lose, so the mask read is spared.
        if ((pixel[0] | pixel[1] | pixel[2]) == 0) continue;
        const float m = FullMaskAt(x, y, band.U(x), v);
        // A full mask value means inside the picture, where paint never washes out.
        if (m >= 1.0f) continue;
        const float wash = WashAt(x, y, m);
        if (wash <= 0.0f) continue;
        using Engine::PixelMath::kByteToUnit;
        // The channels are passed by value, so overwriting the same pixel is harmless.
        Store(pixel, kByteToUnit[pixel[0]], kByteToUnit[pixel[1]], kByteToUnit[pixel[2]], pixel[3], wash, x, y);
    }
}

void Frame::Store(uint8_t* out, float r, float g, float b, uint8_t alpha, float wash, int x, int y) const {
    if (wash > 0.0f) {
        // One dither serves all three channels, so equal amounts are rounded alike and grey stays
        // grey. A loss of 0.2 byte steps lowers a channel in about one pass of five.
        const float dither = Dither(x, y, passIndex);
        out[0] = DitheredByte(r - wash, dither);
        out[1] = DitheredByte(g - wash, dither);
        out[2] = DitheredByte(b - wash, dither);
    } else {
        out[0] = Engine::PixelMath::UnitToByte(r);
        out[1] = Engine::PixelMath::UnitToByte(g);
        out[2] = Engine::PixelMath::UnitToByte(b);
    }
    // The alpha byte bypasses both the wash-out and the rounding.
    out[3] = alpha;
}

}  // namespace PaintStroke
