// The latte look. Everything is computed in the surface's own frame: x along u, y along v, z up out of the drink.
#include "gameplay/shaders/SurfaceResultKernel.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/render/MaterialPropertyBag.h"
#include "engine/render/PixelLanes.h"
#include "engine/render/PixelMath.h"
#include "engine/render/Shader.h"

namespace {

using Engine::Color;
using Engine::Vector3;

// "None" comes first, so channel c of the paint sits at index c + 1 in the liquid colours, and a
// mask's channel number less one finds its paint amount.
constexpr std::array<const char*, 4> kChannelNames = {"None", "R", "G", "B"};

// How strongly a shown mask tints the surface at full intensity where its liquid is missing.
constexpr float kMaskTint = 0.7f;
// Bump slopes: a grey normal map's height difference across two texels, a wave's ring per unit of power, and
// the rim per unit of "_PerimeterCoeff" (capped so a tall rim stays a rim, not a wall).
constexpr float kHeightSlope = 3.0f;
constexpr float kWaveSlope = 0.008f;
constexpr float kRimSlope = 0.35f;
constexpr float kRimMaxSlope = 0.9f;
// The rim therefore starts at r = 0.88.
constexpr float kRimWidth = 0.12f;  // of the disc's radius
// Rings: about 11 per unit of uv, moving outward as the wave's life runs down, gone beyond kWaveReach.
constexpr float kWaveNumber = 70.0f;
// A ring keeps its phase while life falls by one unit if it moves outward by 9 / 70, about 0.13 of
// uv.
constexpr float kWavePhasePerSecond = 9.0f;
constexpr float kWaveReach = 0.3f;
// Light: a surface facing the light more than the flat drink brightens by this much per unit of cosine, one
// facing away darkens toward the shadow colour.
constexpr float kHighlight = 0.8f;
// A delta of -0.625 already reaches the full shadow, since 0.625 * 1.6 is 1.
constexpr float kShadow = 1.6f;
// The drink darkens slightly toward the cup wall.
constexpr float kVignette = 0.12f;

// NaN fails the first comparison and becomes 0, so it cannot reach a stored colour or weight
// through here.
float Saturate(float x) { return x > 0.0f ? (x < 1.0f ? x : 1.0f) : 0.0f; }

// cos within about 0.001, for ripples where the library call would dominate the pixel's cost.
float RippleCos(float x) {
    constexpr float kInverseTwoPi = 0.159154943f;
    float t = x * kInverseTwoPi + 0.25f;  // cos x = sin(x + pi / 2), in turns
    // -0.5 .. 0.5: minus the nearest whole turn (phases here stay far inside int range).
    const float shifted = t + 0.5f;
    // The conversion cuts toward zero, so negative values need one less to be a floor: -0.3
    // becomes 0, then -1.
    int turns = static_cast<int>(shifted);
    if (shifted < static_cast<float>(turns)) --turns;
    t -= static_cast<float>(turns);
    // sin(2 pi t) from the parabola 8t - 16t|t| and one refinement step.
    const float y = 8.0f * t - 16.0f * t * std::fabs(t);
    // The refinement bends the parabola onto the sine. For x = pi / 3, t is 0.4167 and y is 0.556;
    // this line brings it to 0.500.
    return 0.225f * (y * std::fabs(y) - y) + y;
}

float SmoothStep(float edge0, float edge1, float x) {
    // The edges must differ, as their distance is the divisor. Outside them t is held at 0 or 1,
    // so the curve is flat there.
    const float t = Saturate((x - edge0) / (edge1 - edge0));
    return t * t * (3.0f - 2.0f * t);
}

// Darker toward the cup wall (r = 1), clamped to displayable values.
Color Vignetted(Color c, float r) {
    // By the fourth power of r: nothing in the middle, less than 1% at half the radius and the
    // full 12% at the wall.
    const float r2 = r * r;
    const float vignette = 1.0f - kVignette * r2 * r2;
    return Color(Saturate(c.r * vignette), Saturate(c.g * vignette), Saturate(c.b * vignette), 1.0f);
}

// The weight is not clamped here; callers pass one that is already within 0 to 1. A weight of 0
// returns the first colour unchanged.
Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// A mask that can show nothing: none, or a tiny all-black stand-in such as the engine's black texture.
bool ShowsNothing(const Engine::TextureSampler& mask) {
    if (!mask) return true;
    // Bounds the scan below to 16 texels. A larger mask is kept even if it is all black, which
    // costs time but changes no pixel.
    if (mask.width() * mask.height() > 16) return false;
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            if (mask.Load(x, y).r > 0.0f) return false;
        }
    }
    return true;
}

bool IsGrey(Engine::TextureFormat format) { return format == Engine::TextureFormat::R8; }

// The texel pair (i, i + 1) around texel coordinate f and the weight of the second, after the wrap mode; one
// division per axis.
void TexelPair(float f, int size, bool repeat, int& first, int& second, float& weight) {
    // Keeps the conversion to int within range for a far-off coordinate.
    f = std::clamp(f, -1e6f, 1e6f);
    int i = static_cast<int>(f);
    // Turns the cut toward zero into a floor, so the weight is from 0 up to 1 on the negative side
    // too.
    if (f < static_cast<float>(i)) --i;
    weight = f - static_cast<float>(i);
    if (repeat) {
        // The remainder keeps the sign of i in C++: for size 8, i = -1 gives -1, which becomes 7,
        // and the second texel wraps round to 0.
        first = i % size;
        if (first < 0) first += size;
        second = first + 1 == size ? 0 : first + 1;
    } else {
        // Past an edge both indices land on the border texel, so the weight no longer matters: i =
        // -1 gives 0 and 0.
        first = std::clamp(i, 0, size - 1);
        second = std::clamp(i + 1, 0, size - 1);
    }
}

// The bilinear red of an R8 texture, as TextureSampler::SampleBilinear gives it, without the four-channel work.
float GreyBilinear(const Engine::TextureSampler& texture, float u, float v) {
    const int w = texture.width();
    const int h = texture.height();
    const bool repeat = texture.wrapMode() == Engine::TextureWrapMode::Repeat;
    int x0, x1, y0, y1;
    float tx, ty;
    // Texel centres lie at half steps, hence the 0.5. With a width of 4, u = 0.5 gives 1.5: texels
    // 1 and 2, half of each.
    TexelPair(u * static_cast<float>(w) - 0.5f, w, repeat, x0, x1, tx);
    TexelPair(v * static_cast<float>(h) - 0.5f, h, repeat, y0, y1, ty);
    using Engine::PixelMath::kByteToUnit;
    const uint8_t* rowA = texture.Row(y0);
    const uint8_t* rowB = texture.Row(y1);
    // Blends along u in both rows, then along v between them. An R8 row holds one byte per texel,
    // so the column is the byte index.
    const float bottom = kByteToUnit[rowA[x0]] + (kByteToUnit[rowA[x1]] - kByteToUnit[rowA[x0]]) * tx;
    const float top = kByteToUnit[rowB[x0]] + (kByteToUnit[rowB[x1]] - kByteToUnit[rowB[x0]]) * tx;
    return bottom + (top - bottom) * ty;
}

// GreyBilinear's value from precomputed taps: the same texels, weights and order of operations.
inline float GreyFromTaps(const uint8_t* rowA, const uint8_t* rowB, int x0, int x1, float tx, float ty) {
    using Engine::PixelMath::kByteToUnit;
    // The two rows stay the same along a whole scanline, so the caller looks them up once and
    // changes just the columns. Keep this in step with GreyBilinear, or the blit and the mesh will
    // differ.
    const float bottom = kByteToUnit[rowA[x0]] + (kByteToUnit[rowA[x1]] - kByteToUnit[rowA[x0]]) * tx;
    const float top = kByteToUnit[rowB[x0]] + (kByteToUnit[rowB[x1]] - kByteToUnit[rowB[x0]]) * tx;
    return bottom + (top - bottom) * ty;
}

}  // namespace

SurfaceResultKernel::SurfaceResultKernel() {
    using Engine::Shader;
    ids.texture = Shader::PropertyToID("_Texture");
    ids.pixelMultiplier = Shader::PropertyToID("_PixelColorMultiplier");
    ids.maskColor = Shader::PropertyToID("_MaskColor");
    ids.maskIntensity = Shader::PropertyToID("_MaskIntensity");
    ids.coffeeTexture = Shader::PropertyToID("_CoffeeTexture");
    ids.normalMap = Shader::PropertyToID("_NormalMap");
    ids.lightDir = Shader::PropertyToID("_NormalMapLightDir");
    ids.normalEffect = Shader::PropertyToID("_MaskedNormalMapEffect");
    ids.shadowColor = Shader::PropertyToID("_NormalShadowColor");
    ids.specular = Shader::PropertyToID("_F_specular");
    ids.specBorder = Shader::PropertyToID("_SpecBorder");
    ids.specShininess = Shader::PropertyToID("_SpecShininess");
    ids.specIntensity = Shader::PropertyToID("_SpecIntensity");
    ids.perimeter = Shader::PropertyToID("_PerimeterCoeff");
    ids.wave = Shader::PropertyToID("_Wave");
    // Four names of each kind, from "_LiquidColorNone" and "_MaskNone" to the B ones; they are
    // built once because joining strings per draw would be wasteful.
    for (size_t c = 0; c < kChannelNames.size(); ++c) {
        ids.liquidColor[c] = Shader::PropertyToID(std::string("_LiquidColor") + kChannelNames[c]);
        ids.mask[c] = Shader::PropertyToID(std::string("_Mask") + kChannelNames[c]);
    }
}

void SurfaceResultKernel::DeclareProperties(Engine::MaterialPropertyBag& defaults) const {
    const Color white(1.0f, 1.0f, 1.0f, 1.0f);
    for (int id : ids.liquidColor) defaults.SetColor(id, white);
    defaults.SetFloat(ids.pixelMultiplier, 1.0f);
    defaults.SetColor(ids.maskColor, white);
    defaults.SetFloat(ids.maskIntensity, 1.0f);
    // A zero direction makes ReadProperties use its own slanted light.
    defaults.SetVector(ids.lightDir, Engine::Vector4(0.0f, 0.0f, 0.0f, 0.0f));
    defaults.SetVector(ids.normalEffect, Engine::Vector4(0.0f, 0.0f, 0.0f, 0.0f));
    defaults.SetColor(ids.shadowColor, Color(0.0f, 0.0f, 0.0f, 1.0f));
    defaults.SetInt(ids.specular, 0);
    defaults.SetFloat(ids.specBorder, 0.0f);
    defaults.SetFloat(ids.specShininess, 0.5f);
    defaults.SetFloat(ids.specIntensity, 0.5f);
    defaults.SetFloat(ids.perimeter, 0.0f);
    // A wave with zero life is skipped by ReadProperties, so the default drink has no ripples.
    const std::array<Engine::Vector4, kWaveCount> calm{};
    defaults.SetVectorArray(ids.wave, calm);
}

// Turns the material into the members and tables that shading reads. It runs before the pixels of
// each blit or draw, and its order matters: the shine values need the cutoff, and the taps need
// the target's size and the samplers.
void SurfaceResultKernel::ReadProperties(const Engine::KernelContext& context) {
    paint = context.Sampler(ids.texture);
    pixelMultiplier = context.GetFloat(ids.pixelMultiplier);
    for (size_t c = 0; c < liquidColors.size(); ++c) liquidColors[c] = context.GetColor(ids.liquidColor[c]);
    maskCount = 0;
    for (size_t c = 0; c < ids.mask.size(); ++c) {
        Engine::TextureSampler mask = context.Sampler(ids.mask[c]);
        // The kept masks are packed at the front with their channel noted beside them. If just
        // "_MaskG" shows something, maskCount is 1 and maskChannels[0] is 2, which later finds
        // amount[1].
        if (ShowsNothing(mask)) continue;
        masks[maskCount] = mask;
        maskChannels[maskCount] = static_cast<int>(c);
        ++maskCount;
    }
    maskColor = context.GetColor(ids.maskColor);
    maskIntensity = context.GetFloat(ids.maskIntensity);

    coffee = context.Sampler(ids.coffeeTexture);
    coffeeIsDetail = coffee && IsGrey(coffee.format());
    normalMap = context.Sampler(ids.normalMap);
    normalIsHeight = normalMap && IsGrey(normalMap.format());
    // Done afresh on each call, so a height map whose texels or size have changed is picked up.
    if (normalIsHeight) BuildHeightSlopes();

    // "_NormalMapLightDir" is the direction the light travels, in world space (y up); the surface frame has u
    // along world x and v along world z.
    const Engine::Vector4 travel = context.GetVector(ids.lightDir);
    // Negated to point at the light, with y and z swapped into the surface frame: light going
    // straight down, (0, -1, 0), becomes (0, 0, 1).
    const Vector3 towardLight(-travel.x, -travel.z, -travel.y);
    toLight = towardLight.magnitude() > 1e-4f ? towardLight.normalized() : Vector3(-0.35f, 0.45f, 0.82f).normalized();
    // A light from below the drink would leave it black; keep it grazing at worst.
    if (toLight.z < 0.15f) toLight = Vector3(toLight.x, toLight.y, 0.15f).normalized();
    // The viewer is taken to be straight above, so adding 1 to z adds the view direction.
    halfway = Vector3(toLight.x, toLight.y, toLight.z + 1.0f).normalized();
    // The clamp above leaves z at no less than about 0.148, so this stays below 7.
    inverseFlat = 1.0f / toLight.z;

    const Engine::Vector4 effect = context.GetVector(ids.normalEffect);
    normalEffect = {effect.x, effect.y, effect.z};
    shadowColor = context.GetColor(ids.shadowColor);
    specular = context.GetInt(ids.specular) != 0;
    // Held under 1 so that the range divided by in the next line cannot be zero.
    specBorder = std::clamp(context.GetFloat(ids.specBorder), 0.0f, 0.999f);
    inverseSpecRange = 1.0f / (1.0f - specBorder);
    // An exponent of 2 for the dullest surface up to 128 for the sharpest.
    specExponent = 2.0f + 126.0f * Saturate(context.GetFloat(ids.specShininess));
    specIntensity = context.GetFloat(ids.specIntensity);
    // s^e stays under border + (1 - border) / 512 / intensity (less than half a byte of shine) below this cosine.
    const float faintest = specBorder + (1.0f - specBorder) / (512.0f * std::max(specIntensity, 1e-6f));
    // Solves s^e = faintest for the cosine. With border 0, intensity 0.5 and shininess 0.5,
    // faintest is 1 / 256 and the exponent 65, so the cutoff is about 0.918. An intensity too weak
    // to show gives 1, which turns the shine off.
    specCutoff = faintest >= 1.0f ? 1.0f : std::pow(faintest, 1.0f / specExponent);
    // For an upright normal the cosine with halfway is halfway.z. Shine reads the cutoff, border,
    // exponent and intensity, so those have to be set before this line.
    flatShine = specular ? Shine(halfway.z) : 0.0f;
    // A negative coefficient gives a flat rim here, and a large one stops at the cap.
    rimSlope = std::min(std::max(0.0f, context.GetFloat(ids.perimeter)) * kRimSlope, kRimMaxSlope);

    waveCount = 0;
    for (const Engine::Vector4& wave : context.GetVectorArray(ids.wave)) {
        // Entries beyond the fixed array are ignored. Spent or powerless waves are dropped here,
        // so the pixel loops do not test for them.
        if (waveCount == kWaveCount) break;
        if (wave.z > 0.0f && wave.w != 0.0f) waves[waveCount++] = {wave.x, wave.y, wave.z, wave.w};
    }
    // Half the width is the disc's radius in pixels, so (1 - r) times this is the distance to the
    // edge in pixels, and the soft edge is one pixel wide.
    edgeSoftness = 0.5f * static_cast<float>(context.width());
    targetWidth = context.width();
    targetHeight = context.height();

    BuildShineTable();
    auto isTargetSized = [&](const Engine::TextureSampler& texture) {
        return texture.width() == targetWidth && texture.height() == targetHeight;
    };
    auto repeats = [](const Engine::TextureSampler& texture) {
        return texture.wrapMode() == Engine::TextureWrapMode::Repeat;
    };
    // Emptied first, because RunRows takes non-empty rows as the sign that taps are in use; those
    // of an earlier material must not linger.
    coffeeTaps = {};
    // A point-filtered texture is read with SamplePoint in the loops and needs no taps.
    if (coffee && coffeeIsDetail && coffee.filterMode() != Engine::FilterMode::Point) {
        BuildTaps(coffeeTaps, coffee.width(), coffee.height(), repeats(coffee));
    }
    normalTaps = {};
    if (normalIsHeight) BuildTaps(normalTaps, normalMap.width(), normalMap.height(), repeats(normalMap));
    // Chooses the cheapest read for each mask: straight bytes when it is grey and as large as the
    // target, prepared taps when it is grey of another size, and the sampler for other formats.
    for (int m = 0; m < maskCount; ++m) {
        maskTaps[m] = {};
        if (!IsGrey(masks[m].format())) {
            maskReads[m] = MaskRead::General;
        } else if (isTargetSized(masks[m])) {
            maskReads[m] = MaskRead::Texel;
        } else {
            maskReads[m] = MaskRead::Taps;
            BuildTaps(maskTaps[m], masks[m].width(), masks[m].height(), repeats(masks[m]));
        }
    }
    const Engine::TextureFormat paintFormat = paint.format();
    // Reading bytes straight from a row is right when each pixel falls on one texel and the texel
    // has four bytes; otherwise RunRows goes through the sampler.
    paintIsTexel = paint && paint.filterMode() != Engine::FilterMode::Point && isTargetSized(paint) &&
                   (paintFormat == Engine::TextureFormat::RGBA32 || paintFormat == Engine::TextureFormat::ARGB32);
}

void SurfaceResultKernel::BuildTaps(GreyTaps& taps, int w, int h, bool repeat) const {
    // The pixel centres exactly as PixelBand::U and V give them, so the taps match a per-pixel TexelPair.
    taps.columns.resize(static_cast<size_t>(std::max(targetWidth, 0)));
    // The columns depend on x alone and the rows on y alone, so a 256 by 256 target needs 512
    // calls of TexelPair instead of two for each of its 65536 pixels.
    for (int x = 0; x < targetWidth; ++x) {
        const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(targetWidth);
        Tap& tap = taps.columns[x];
        TexelPair(u * static_cast<float>(w) - 0.5f, w, repeat, tap.first, tap.second, tap.weight);
    }
    taps.rows.resize(static_cast<size_t>(std::max(targetHeight, 0)));
    for (int y = 0; y < targetHeight; ++y) {
        const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(targetHeight);
        Tap& tap = taps.rows[y];
        TexelPair(v * static_cast<float>(h) - 0.5f, h, repeat, tap.first, tap.second, tap.weight);
    }
}

void SurfaceResultKernel::BuildShineTable() {
    // Shine is smooth above the cutoff (the cutoff lies above the border's kink), so a linear table of 1024
    // steps stays far inside a byte even at the sharpest exponent.
    if (!specular || specCutoff >= 1.0f) return;
    // Table steps per unit of cosine. The table covers just the range from the cutoff to 1, so a
    // sharp highlight, which lives in a narrow range, still gets all the steps.
    shineScale = static_cast<float>(kShineSteps) / (1.0f - specCutoff);
    for (int i = 0; i <= kShineSteps; ++i) {
        // The last entry is set to exactly 1, so rounding in the division cannot move the peak.
        const float cosine = i == kShineSteps ? 1.0f : specCutoff + static_cast<float>(i) / shineScale;
        shineTable[i] = Shine(cosine);
    }
    // One spare entry: at a cosine of 1 RunRows has step kShineSteps and still reads the next one
    // to blend with.
    shineTable[kShineSteps + 1] = shineTable[kShineSteps];
}

float SurfaceResultKernel::ShineFast(float cosine) const {
    // Written as a negated test so that a NaN cosine also gives no shine.
    if (!(cosine > specCutoff)) return 0.0f;
    // No table was built for such a cutoff, so it must not be read.
    if (specCutoff >= 1.0f) return Shine(cosine);
    const float f = (cosine - specCutoff) * shineScale;
    // Rounding can lift the cosine of two unit vectors just above 1; such values take the peak
    // instead of running past the table.
    if (!(f < static_cast<float>(kShineSteps))) return shineTable[kShineSteps];
    const int i = static_cast<int>(f);
    const float t = f - static_cast<float>(i);
    return shineTable[i] + (shineTable[i + 1] - shineTable[i]) * t;
}

float SurfaceResultKernel::Shine(float cosine) const {
    if (!(cosine > specCutoff)) return 0.0f;
    // The part above the border is stretched to 0 to 1 before the intensity scales it. With border
    // 0.5, a power of 0.75 gives half the intensity.
    return Saturate((std::pow(cosine, specExponent) - specBorder) * inverseSpecRange) * specIntensity;
}

// Stores the height differences once per texel, x and y side by side. A pixel then blends one
// prepared pair instead of filtering the height map at four places around it.
void SurfaceResultKernel::BuildHeightSlopes() {
    const int w = normalMap.width();
    const int h = normalMap.height();
    heightSlopes.resize(static_cast<size_t>(w) * h * 2);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            float* slope = heightSlopes.data() + (static_cast<size_t>(y) * w + x) * 2;
            // Right neighbour less left neighbour, so a height rising along u is positive. The
            // span is two texels; kHeightSlope accounts for the scale later.
            slope[0] = normalMap.Load(x + 1, y).r - normalMap.Load(x - 1, y).r;
            slope[1] = normalMap.Load(x, y + 1).r - normalMap.Load(x, y - 1).r;
        }
    }
}

void SurfaceResultKernel::SampleHeightSlopes(float u, float v, float& x, float& y) const {
    const int w = normalMap.width();
    const int h = normalMap.height();
    const bool repeat = normalMap.wrapMode() == Engine::TextureWrapMode::Repeat;
    int x0, x1, y0, y1;
    float tx, ty;
    TexelPair(u * static_cast<float>(w) - 0.5f, w, repeat, x0, x1, tx);
    TexelPair(v * static_cast<float>(h) - 0.5f, h, repeat, y0, y1, ty);
    // Two floats per texel make a row w * 2 long. The stride must match the layout written by
    // BuildHeightSlopes.
    const float* rowA = heightSlopes.data() + static_cast<size_t>(y0) * w * 2;
    const float* rowB = heightSlopes.data() + static_cast<size_t>(y1) * w * 2;
    // Component 0 is the slope along u and component 1 the one along v; both use the same four
    // texels and weights.
    for (int c = 0; c < 2; ++c) {
        const float bottom = rowA[x0 * 2 + c] + (rowA[x1 * 2 + c] - rowA[x0 * 2 + c]) * tx;
        const float top = rowB[x0 * 2 + c] + (rowB[x1 * 2 + c] - rowB[x0 * 2 + c]) * tx;
        (c == 0 ? x : y) = bottom + (top - bottom) * ty;
    }
}

void SurfaceResultKernel::Begin(const Engine::KernelContext& context) { ReadProperties(context); }

void SurfaceResultKernel::BeginDraw(const Engine::KernelContext& context) { ReadProperties(context); }

void SurfaceResultKernel::Run(const Engine::KernelContext& /*context*/, const Engine::PixelBand& band) const {
    // The taps, the texel reads and the soft edge were prepared for one target size, so the fast
    // rows run just when the band has that size.
    if (band.targetWidth == targetWidth && band.targetHeight == targetHeight) {
        RunRows(band);
        return;
    }
    // A band of another target than Begin saw: the lookups do not apply.
    const Vector3 up(0.0f, 0.0f, 1.0f);
    band.ForEachPixel([&](int x, int y, float u, float v) {
        const float du = u - 0.5f;
        const float dv = v - 0.5f;
        const float r = 2.0f * std::sqrt(du * du + dv * dv);
        const float coverage = Saturate((1.0f - r) * edgeSoftness + 0.5f);
        if (coverage <= 0.0f) return Color(0.0f, 0.0f, 0.0f, 0.0f);
        Color c = ShadeAt(u, v, up, x, y);
        c.a = coverage;
        return c;
    });
}

Engine::Color SurfaceResultKernel::Shade(const Engine::KernelContext& /*context*/,
                                         const Engine::Fragment& fragment) const {
    const Vector3 n = fragment.normal;
    // World normals have y up, so y and z trade places to enter the surface frame. A missing
    // normal counts as level.
    const Vector3 normal = n.magnitude() > 1e-4f ? Vector3(n.x, n.z, n.y) : Vector3(0.0f, 0.0f, 1.0f);
    return ShadeAt(fragment.uv.x, fragment.uv.y, normal);
}

// Shades one point: base, liquids, masks, slopes, then light. RunRows goes through the same steps
// four pixels at a time, so a change to the look has to be made in both or the blit and the mesh
// drift apart.
Engine::Color SurfaceResultKernel::ShadeAt(float u, float v, Vector3 normal, int x, int y) const {
    // A texture of the blit target's size read at a pixel centre gives exactly its texel: no filtering needed.
    auto read = [&](const Engine::TextureSampler& texture) {
        if (x >= 0 && texture.width() == targetWidth && texture.height() == targetHeight) return texture.Load(x, y);
        return texture.SampleBilinear(u, v);
    };
    auto readGrey = [&](const Engine::TextureSampler& texture) {
        // A mask in another format counts by its red channel.
        if (!IsGrey(texture.format())) return read(texture).r;
        if (x >= 0 && texture.width() == targetWidth && texture.height() == targetHeight) {
            return Engine::PixelMath::kByteToUnit[texture.Row(y)[x]];
        }
        return GreyBilinear(texture, u, v);
    };
    const float du = u - 0.5f;
    const float dv = v - 0.5f;
    const float centre = std::sqrt(du * du + dv * dv);
    // Held at 1 outside the disc so that the vignette and the rim do not keep growing there.
    const float r = std::min(1.0f, 2.0f * centre);

    // Base: the coffee texture, or the brown modulated by a grey one.
    Color colour(kCoffeeR, kCoffeeG, kCoffeeB, 1.0f);
    if (coffee) {
        if (coffeeIsDetail) {
            const float detail =
                0.75f + 0.5f * (coffee.filterMode() == Engine::FilterMode::Point ? coffee.SamplePoint(u, v).r
                                                                                 : GreyBilinear(coffee, u, v));
            colour = Color(kCoffeeR * detail, kCoffeeG * detail, kCoffeeB * detail, 1.0f);
        } else {
            const Color sample = coffee.Sample(u, v);
            colour = Color(sample.r, sample.g, sample.b, 1.0f);
        }
    }
    // The "None" colour tints the bare drink before anything is poured; white leaves it alone.
    const Color& bare = liquidColors[0];
    colour = Color(colour.r * bare.r, colour.g * bare.g, colour.b * bare.b, 1.0f);

    // Liquids over the base, in channel order, each by its amount.
    std::array<float, 3> amount{};
    if (paint) {
        const Color p = paint.filterMode() == Engine::FilterMode::Point ? paint.SamplePoint(u, v) : read(paint);
        amount = {Saturate(p.r * pixelMultiplier), Saturate(p.g * pixelMultiplier), Saturate(p.b * pixelMultiplier)};
        for (int c = 0; c < 3; ++c) {
            const Color& liquid = liquidColors[c + 1];
            // The liquid's alpha limits its cover: an amount of 0.5 with an alpha of 0.8 blends
            // 40%. Later channels are laid over earlier ones.
            const float weight = amount[c] * Saturate(liquid.a);
            if (weight > 0.0f) colour = Lerp(colour, Color(liquid.r, liquid.g, liquid.b, 1.0f), weight);
        }
    }

    // The shown mask over the paint but faded by its own liquid's amount: what is left to fill stays visible,
    // also on top of other liquids, and disappears as it is poured.
    if (maskCount > 0) {
        float shown = 0.0f;
        for (int m = 0; m < maskCount; ++m) {
            // A full G mask over a G amount of 0.75 has 0.25 left to show. The "None" mask has no
            // liquid of its own, so it never fades.
            const float missing = maskChannels[m] > 0 ? 1.0f - amount[maskChannels[m] - 1] : 1.0f;
            // The strongest mask wins; adding them would make overlaps darker or brighter than
            // either mask.
            shown = std::max(shown, readGrey(masks[m]) * missing);
        }
        // Even at full intensity the tint stops at 0.7, so the drink shows through.
        const float tint = Saturate(shown * maskIntensity) * Saturate(maskColor.a) * kMaskTint;
        if (tint > 0.0f) colour = Lerp(colour, Color(maskColor.r, maskColor.g, maskColor.b, 1.0f), tint);
    }

    // Slopes of the surface (height gradient), from the normal map, the waves and the rim.
    float sx = 0.0f;
    float sy = 0.0f;
    // Weighted by what has been poured, so the relief grows with the paint and a bare drink stays
    // smooth. This also saves the normal map's read where nothing is painted.
    const float strength = amount[0] * normalEffect[0] + amount[1] * normalEffect[1] + amount[2] * normalEffect[2];
    if (normalMap && strength != 0.0f) {
        if (normalIsHeight) {
            float hx = 0.0f;
            float hy = 0.0f;
            SampleHeightSlopes(u, v, hx, hy);
            sx += hx * kHeightSlope * strength;
            sy += hy * kHeightSlope * strength;
        } else {
            const Color n = normalMap.Sample(u, v);
            // The stored normal is unpacked to -1 to 1 and divided by z to get a slope; the floor
            // of 0.1 limits how steep a sideways normal can become.
            const float nz = std::max(0.1f, n.b * 2.0f - 1.0f);
            // Subtracted because a normal leans against the climb, while sx and sy hold the climb
            // itself.
            sx -= (n.r * 2.0f - 1.0f) / nz * strength;
            sy -= (n.g * 2.0f - 1.0f) / nz * strength;
        }
    }
    for (int w = 0; w < waveCount; ++w) {
        const Wave& wave = waves[w];
        const float wx = u - wave.u;
        const float wy = v - wave.v;
        const float d2 = wx * wx + wy * wy;
        // Compared as squares to spare the root for pixels out of reach. The wave's very centre is
        // left out too, since it has no outward direction and would divide by zero.
        if (d2 >= kWaveReach * kWaveReach || d2 < 1e-10f) continue;
        const float inverseD = 1.0f / std::sqrt(d2);
        const float d = d2 * inverseD;
        // From 1 at the centre to 0 at the reach. Squared in the envelope, it meets the still
        // surface without a crease: at half the reach the wave has a quarter of its strength.
        const float fade = 1.0f - d * (1.0f / kWaveReach);
        // Life above 1 gives full strength, and the wave dies away over its last unit. The phase
        // below uses the unclamped life, so the rings keep moving meanwhile.
        const float envelope = fade * fade * Saturate(wave.life);
        const float slope =
            kWaveSlope * wave.power * envelope * RippleCos(kWaveNumber * d + kWavePhasePerSecond * wave.life);
        // wx and wy over the distance form the outward unit vector, so the slope runs along the
        // wave's radius.
        sx += slope * wx * inverseD;
        sy += slope * wy * inverseD;
    }
    if (rimSlope > 0.0f && centre > 1e-5f) {
        // The drink climbs the cup wall: the height rises toward the edge, so the slope points outward.
        const float rise = rimSlope * SmoothStep(1.0f - kRimWidth, 1.0f, r);
        // du / centre is the outward direction, of length 1; the test on centre above keeps the
        // middle out.
        sx += rise * du / centre;
        sy += rise * dv / centre;
    }
    // Height slopes tilt the normal away from the climb; the geometric normal adds the mesh's own tilt.
    const bool level = sx == 0.0f && sy == 0.0f && normal.x == 0.0f && normal.y == 0.0f;
    if (level) {
        // A level, untouched patch: lit exactly as the flat drink, so only the highlight and vignette remain.
        colour = Color(colour.r + flatShine, colour.g + flatShine, colour.b + flatShine, 1.0f);
        return Vignetted(colour, r);
    }
    // For a level mesh this is (-sx, -sy, 1), the normal of a height field.
    const float nx = normal.x - sx * normal.z;
    const float ny = normal.y - sy * normal.z;
    const float nz = normal.z;
    // The floor keeps a normal of no length from dividing by zero.
    const float inverseLength = 1.0f / std::sqrt(std::max(nx * nx + ny * ny + nz * nz, 1e-12f));
    const Vector3 n(nx * inverseLength, ny * inverseLength, nz * inverseLength);

    const float flat = toLight.z;
    const float facing = std::max(0.0f, Vector3::Dot(n, toLight));
    // 0 when the patch is lit like the flat drink, positive when it faces the light more, and -1
    // when it gets no light.
    const float delta = (facing - flat) * inverseFlat;
    if (delta >= 0.0f) {
        const float lift = 1.0f + kHighlight * delta;
        colour = Color(colour.r * lift, colour.g * lift, colour.b * lift, 1.0f);
    } else {
        // With an opaque shadow colour, a delta of -0.25 gives 0.4, and so a blend of 0.24. The
        // 0.6 keeps some of the drink's own colour in the deepest shade.
        const float dark = std::min(1.0f, -delta * kShadow) * Saturate(shadowColor.a);
        colour = Lerp(colour, Color(shadowColor.r, shadowColor.g, shadowColor.b, 1.0f), dark * 0.6f);
    }
    if (specular) {
        const float shine = ShineFast(Vector3::Dot(n, halfway));
        colour = Color(colour.r + shine, colour.g + shine, colour.b + shine, 1.0f);
    }
    // The highlight was added without a limit; the clamp to displayable values happens in here,
    // after the darkening.
    return Vignetted(colour, r);
}

namespace {

// Four pixels of a row at once.
using Engine::PixelLanes::F4;
using Engine::PixelLanes::I4;
using Engine::PixelLanes::Splat;

// The same steps and constants as RippleCos, which ShadeAt uses. They must stay alike for the
// blit's ripples to match the mesh's.
F4 RippleCos4(F4 x) {
    constexpr float kInverseTwoPi = 0.159154943f;
    F4 t = x * Splat(kInverseTwoPi) + Splat(0.25f);
    const F4 shifted = t + Splat(0.5f);
    I4 turns = TruncateToInt(shifted);
    turns += shifted < ToFloat(turns);  // true lanes are -1: floor
    t -= ToFloat(turns);
    const F4 absT = Select(t < Splat(0.0f), -t, t);
    const F4 y = Splat(8.0f) * t - Splat(16.0f) * t * absT;
    const F4 absY = Select(y < Splat(0.0f), -y, y);
    return Splat(0.225f) * (y * absY - y) + y;
}

// Four scalar reads gathered into a vector from registers: writing single lanes of a vector in memory and
// reading it back whole stalls on store forwarding.
template <class Read>
inline F4 Lanes(Read&& read) {
    return F4{read(0), read(1), read(2), read(3)};
}

// A weight of zero returns the first value unchanged, which lets callers blend without a branch.
F4 Lerp4(F4 a, F4 b, F4 t) { return a + (b - a) * t; }

}  // namespace

// The fast blit. Each row is first narrowed to the columns the disc can touch, then shaded in
// groups of four with the tables from ReadProperties. Where scalar code would branch, both results
// are worked out and a mask picks per lane.
void SurfaceResultKernel::RunRows(const Engine::PixelBand& band) const {
    using Engine::PixelMath::kByteToUnit;
    constexpr float kReach2 = kWaveReach * kWaveReach;
    constexpr float kRimStart = 1.0f - kRimWidth;
    const float width = static_cast<float>(targetWidth);
    // Half the disc's width in uv where coverage can still be above zero, with its soft edge.
    const float coverHalf = 0.5f * (1.0f + 0.5f / edgeSoftness);
    const bool paintIsPoint = paint && paint.filterMode() == Engine::FilterMode::Point;
    const bool paintIsTargetSized = paint.width() == targetWidth && paint.height() == targetHeight;
    const bool coffeeIsPoint = coffee && coffee.filterMode() == Engine::FilterMode::Point;
    const int slopeStride = normalMap.width() * 2;
    std::array<float, 3> liquidWeights{};
    for (int c = 0; c < 3; ++c) liquidWeights[c] = Saturate(liquidColors[c + 1].a);
    const float maskAlpha = Saturate(maskColor.a);
    const float shadowAlpha = Saturate(shadowColor.a);
    // The same condition under which BuildShineTable fills the table; without it the table may be
    // empty or belong to an earlier material.
    const bool shineFromTable = specular && specCutoff < 1.0f;
    // The material's values as four-lane constants, taken once: the pixel stores may alias any member, so
    // reading members in the loop would reload and broadcast them for every four pixels.
    const F4 width4 = Splat(width);
    const F4 edgeSoftness4 = Splat(edgeSoftness);
    const F4 bareR4 = Splat(liquidColors[0].r), bareG4 = Splat(liquidColors[0].g), bareB4 = Splat(liquidColors[0].b);
    const F4 pixelMultiplier4 = Splat(pixelMultiplier);
    std::array<F4, 3> liquidR4, liquidG4, liquidB4, liquidWeight4, effect4;
    for (int c = 0; c < 3; ++c) {
        liquidR4[c] = Splat(liquidColors[c + 1].r);
        liquidG4[c] = Splat(liquidColors[c + 1].g);
        liquidB4[c] = Splat(liquidColors[c + 1].b);
        liquidWeight4[c] = Splat(liquidWeights[c]);
        effect4[c] = Splat(normalEffect[c]);
    }
    const F4 maskIntensity4 = Splat(maskIntensity), maskAlpha4 = Splat(maskAlpha);
    const F4 maskR4 = Splat(maskColor.r), maskG4 = Splat(maskColor.g), maskB4 = Splat(maskColor.b);
    const F4 toLightX4 = Splat(toLight.x), toLightY4 = Splat(toLight.y), toLightZ4 = Splat(toLight.z);
    const F4 inverseFlat4 = Splat(inverseFlat), shadowAlpha4 = Splat(shadowAlpha);
    const F4 shadowR4 = Splat(shadowColor.r), shadowG4 = Splat(shadowColor.g), shadowB4 = Splat(shadowColor.b);
    const F4 halfwayX4 = Splat(halfway.x), halfwayY4 = Splat(halfway.y), halfwayZ4 = Splat(halfway.z);
    const F4 specCutoff4 = Splat(specCutoff), shineScale4 = Splat(shineScale), flatShine4 = Splat(flatShine);
    const F4 rimSlope4 = Splat(rimSlope);
    // The columns [first, last) that may hold pixels within a uv distance of centre, with a pixel to spare.
    // Bounded before the conversion so a far-off (or NaN) wave centre cannot overflow it.
    auto column = [&](float texel) { return static_cast<int>(texel > -1e6f ? (texel < 1e6f ? texel : 1e6f) : -1e6f); };
    auto columns = [&](float centre, float half, int lo, int hi, int& first, int& last) {
        // Rounded outward and widened, because the exact test per pixel comes later and a column
        // too many is harmless. With width 100, centre 0.5 and half 0.3 this gives 18 to 82.
        first = std::max(lo, column(std::floor((centre - half) * width - 0.5f)) - 1);
        last = std::min(hi, column(std::ceil((centre + half) * width - 0.5f)) + 2);
        // A range that lies wholly outside the bounds becomes empty instead of negative.
        if (last < first) last = first;
    };
    struct RowWave {
        int first, last;
        float u, wy, wy2, power, life, phase;
    };

    for (int y = band.yBegin; y < band.yEnd; ++y) {
        const float v = band.V(y);
        const float dv = v - 0.5f;
        uint8_t* row = band.Row(y);
        // Both ends start equal, so a row that misses the disc is cleared whole by the two fills
        // below.
        int spanBegin = band.xBegin;
        int spanEnd = band.xBegin;
        // Pythagoras: the squared half width of the disc at this height, or negative when the row
        // lies above or below it.
        const float coverHalf2 = coverHalf * coverHalf - dv * dv;
        if (coverHalf2 > 0.0f) columns(0.5f, std::sqrt(coverHalf2), band.xBegin, band.xEnd, spanBegin, spanEnd);
        // The loop below visits just the span, so the pixels left and right of it have to be made
        // transparent here. A pixel is four bytes.
        std::memset(row + static_cast<size_t>(band.xBegin) * 4, 0, static_cast<size_t>(spanBegin - band.xBegin) * 4);
        std::memset(row + static_cast<size_t>(spanEnd) * 4, 0, static_cast<size_t>(band.xEnd - spanEnd) * 4);
        if (spanBegin == spanEnd) continue;

        // Waves whose reach meets this row, each with the columns it can touch.
        std::array<RowWave, kWaveCount> rowWaves;
        int rowWaveCount = 0;
        for (int w = 0; w < waveCount; ++w) {
            const Wave& wave = waves[w];
            const float wy = v - wave.v;
            const float wy2 = wy * wy;
            if (wy2 >= kReach2) continue;
            RowWave& rw = rowWaves[rowWaveCount];
            // The wave's circle cut at this row, within the span already found for the disc.
            columns(wave.u, std::sqrt(kReach2 - wy2), spanBegin, spanEnd, rw.first, rw.last);
            // The slot is not counted, so the next wave writes over it.
            if (rw.first == rw.last) continue;
            rw.u = wave.u;
            rw.wy = wy;
            rw.wy2 = wy2;
            // The parts that do not change along the row are worked out once here. Life is clamped
            // for the strength but not for the phase, as in ShadeAt.
            rw.power = kWaveSlope * wave.power;
            rw.life = Saturate(wave.life);
            rw.phase = kWavePhasePerSecond * wave.life;
            ++rowWaveCount;
        }
        // Null when no taps were built. The reads below that use it are reached just for a grey
        // coffee texture without point filtering.
        const Tap* coffeeRow = coffeeTaps.rows.empty() ? nullptr : &coffeeTaps.rows[y];
        const Tap* normalRow = normalTaps.rows.empty() ? nullptr : &normalTaps.rows[y];
        const uint8_t* paintRow = paintIsTexel ? paint.Row(y) : nullptr;
        const uint8_t* coffeeA = coffeeRow ? coffee.Row(coffeeRow->first) : nullptr;
        const uint8_t* coffeeB = coffeeRow ? coffee.Row(coffeeRow->second) : nullptr;
        // The two rows of prepared slopes to blend between; null unless the normal map is a height
        // map.
        const float* slopesA =
            normalRow ? heightSlopes.data() + static_cast<size_t>(normalRow->first) * slopeStride : nullptr;
        const float* slopesB =
            normalRow ? heightSlopes.data() + static_cast<size_t>(normalRow->second) * slopeStride : nullptr;
        const F4 dv4 = Splat(dv);

        for (int x = spanBegin; x < spanEnd; x += 4) {
            const int lanes = std::min(4, spanEnd - x);
            // Reads of the lanes past the span's end repeat its last pixel; they are never stored.
            std::array<int, 4> xs;
            for (int i = 0; i < 4; ++i) xs[i] = i < lanes ? x + i : spanEnd - 1;
            const I4 xv{xs[0], xs[1], xs[2], xs[3]};
            // PixelBand::U, four at once.
            const F4 u = (ToFloat(xv) + Splat(0.5f)) / width4;
            const F4 du = u - Splat(0.5f);
            const F4 centre = Sqrt(du * du + dv4 * dv4);
            const F4 coverage = Saturate((Splat(1.0f) - Splat(2.0f) * centre) * edgeSoftness4 + Splat(0.5f));
            const I4 inside = coverage > Splat(0.0f);
            // The span is a little wider than the disc, so a whole group can lie outside; it is
            // cleared here and the shading skipped.
            if (!Any(inside)) {
                std::memset(row + static_cast<size_t>(x) * 4, 0, static_cast<size_t>(lanes) * 4);
                continue;
            }
            const F4 r = Min(Splat(2.0f) * centre, Splat(1.0f));

            F4 cr = Splat(kCoffeeR), cg = Splat(kCoffeeG), cb = Splat(kCoffeeB);
            if (coffee) {
                if (coffeeIsDetail) {
                    // The grey is read lane by lane, as table lookups and texel reads do not run
                    // four at once; the arithmetic after it does.
                    const F4 grey =
                        coffeeIsPoint ? Lanes([&](int i) { return coffee.SamplePoint(u[i], v).r; }) : Lanes([&](int i) {
                            const Tap& tx = coffeeTaps.columns[xs[i]];
                            return GreyFromTaps(coffeeA, coffeeB, tx.first, tx.second, tx.weight, coffeeRow->weight);
                        });
                    const F4 detail = Splat(0.75f) + Splat(0.5f) * grey;
                    cr = Splat(kCoffeeR) * detail;
                    cg = Splat(kCoffeeG) * detail;
                    cb = Splat(kCoffeeB) * detail;
                } else {
                    std::array<Color, 4> samples;
                    for (int i = 0; i < 4; ++i) samples[i] = coffee.Sample(u[i], v);
                    cr = Lanes([&](int i) { return samples[i].r; });
                    cg = Lanes([&](int i) { return samples[i].g; });
                    cb = Lanes([&](int i) { return samples[i].b; });
                }
            }
            cr *= bareR4;
            cg *= bareG4;
            cb *= bareB4;

            std::array<F4, 3> amount{};
            if (paint) {
                if (paintRow) {
                    for (int c = 0; c < 3; ++c) {
                        // The paint is as large as the target, so pixel x is texel x, and byte c
                        // of its four is channel c.
                        amount[c] = Lanes([&](int i) { return kByteToUnit[paintRow[xs[i] * 4 + c]]; });
                    }
                } else {
                    std::array<Color, 4> p;
                    for (int i = 0; i < 4; ++i) {
                        if (paintIsPoint) {
                            // Point filtering comes before the size test, in the same order as in
                            // ShadeAt.
                            p[i] = paint.SamplePoint(u[i], v);
                        } else {
                            p[i] = paintIsTargetSized ? paint.Load(xs[i], y) : paint.SampleBilinear(u[i], v);
                        }
                    }
                    amount[0] = Lanes([&](int i) { return p[i].r; });
                    amount[1] = Lanes([&](int i) { return p[i].g; });
                    amount[2] = Lanes([&](int i) { return p[i].b; });
                }
                for (int c = 0; c < 3; ++c) {
                    // Clamped before use, because the amounts also weigh the masks and the bumps
                    // further down. Without paint they stay zero, so the masks show in full.
                    amount[c] = Saturate(amount[c] * pixelMultiplier4);
                    // A zero weight leaves the colour exactly as it was, as skipping it would.
                    const F4 weight = amount[c] * liquidWeight4[c];
                    cr = Lerp4(cr, liquidR4[c], weight);
                    cg = Lerp4(cg, liquidG4[c], weight);
                    cb = Lerp4(cb, liquidB4[c], weight);
                }
            }

            if (maskCount > 0) {
                F4 shown = Splat(0.0f);
                for (int m = 0; m < maskCount; ++m) {
                    const Engine::TextureSampler& mask = masks[m];
                    F4 value;
                    if (maskReads[m] == MaskRead::Texel) {
                        const uint8_t* texels = mask.Row(y);
                        value = Lanes([&](int i) { return kByteToUnit[texels[xs[i]]]; });
                    } else if (maskReads[m] == MaskRead::Taps) {
                        const Tap& ty = maskTaps[m].rows[y];
                        const uint8_t* rowA = mask.Row(ty.first);
                        const uint8_t* rowB = mask.Row(ty.second);
                        value = Lanes([&](int i) {
                            const Tap& tx = maskTaps[m].columns[xs[i]];
                            return GreyFromTaps(rowA, rowB, tx.first, tx.second, tx.weight, ty.weight);
                        });
                    } else {
                        // Other formats cannot be read as single bytes. Their red is taken,
                        // straight from the texel if the sizes match.
                        const bool texel = mask.width() == targetWidth && mask.height() == targetHeight;
                        value = Lanes(
                            [&](int i) { return (texel ? mask.Load(xs[i], y) : mask.SampleBilinear(u[i], v)).r; });
                    }
                    // A mask fades with its own liquid: an amount of 0.75 leaves a quarter of it.
                    // Channel 0 has no liquid and stays.
                    const F4 missing = maskChannels[m] > 0 ? Splat(1.0f) - amount[maskChannels[m] - 1] : Splat(1.0f);
                    shown = Max(shown, value * missing);
                }
                const F4 tint = Saturate(shown * maskIntensity4) * maskAlpha4 * Splat(kMaskTint);
                cr = Lerp4(cr, maskR4, tint);
                cg = Lerp4(cg, maskG4, tint);
                cb = Lerp4(cb, maskB4, tint);
            }

            F4 sx = Splat(0.0f);
            F4 sy = Splat(0.0f);
            if (normalMap) {
                const F4 strength = amount[0] * effect4[0] + amount[1] * effect4[1] + amount[2] * effect4[2];
                const I4 bumped = strength != Splat(0.0f);
                // Skips four normal map reads when none of these pixels has any relief.
                if (Any(bumped)) {
                    std::array<float, 4> hxs, hys;
                    for (int i = 0; i < 4; ++i) {
                        if (normalIsHeight) {
                            const Tap& tx = normalTaps.columns[xs[i]];
                            const float* rowA = slopesA;
                            const float* rowB = slopesB;
                            const float ty = normalRow->weight;
                            // Slopes are stored in pairs, so the x slope of a texel is at twice
                            // its index and the y slope right after it.
                            const int a = tx.first * 2;
                            const int b = tx.second * 2;
                            const float bottomX = rowA[a] + (rowA[b] - rowA[a]) * tx.weight;
                            const float topX = rowB[a] + (rowB[b] - rowB[a]) * tx.weight;
                            const float bottomY = rowA[a + 1] + (rowA[b + 1] - rowA[a + 1]) * tx.weight;
                            const float topY = rowB[a + 1] + (rowB[b + 1] - rowB[a + 1]) * tx.weight;
                            hxs[i] = (bottomX + (topX - bottomX) * ty) * kHeightSlope;
                            hys[i] = (bottomY + (topY - bottomY) * ty) * kHeightSlope;
                        } else {
                            const Color n = normalMap.Sample(u[i], v);
                            const float nz = std::max(0.1f, n.b * 2.0f - 1.0f);
                            // Negated so that both kinds of map hand over a climb; the strength is
                            // applied to both in the same way below.
                            hxs[i] = -((n.r * 2.0f - 1.0f) / nz);
                            hys[i] = -((n.g * 2.0f - 1.0f) / nz);
                        }
                    }
                    const F4 hx = Lanes([&](int i) { return hxs[i]; });
                    const F4 hy = Lanes([&](int i) { return hys[i]; });
                    sx = Select(bumped, sx + hx * strength, sx);
                    sy = Select(bumped, sy + hy * strength, sy);
                }
            }
            for (int w = 0; w < rowWaveCount; ++w) {
                const RowWave& wave = rowWaves[w];
                // Passes over groups that do not overlap the wave's columns, before any
                // arithmetic.
                if (x + 4 <= wave.first || x >= wave.last) continue;
                const F4 wx = u - Splat(wave.u);
                const F4 d2 = wx * wx + Splat(wave.wy2);
                // The lanes within reach but not on the wave's centre, as in ShadeAt.
                const I4 near = (d2 < Splat(kReach2)) & (d2 >= Splat(1e-10f));
                if (!Any(near)) continue;
                // Lanes out of reach get a distance of 1, so the centre does not divide by zero;
                // their results are dropped by the selects below.
                const F4 inverseD = Splat(1.0f) / Sqrt(Select(near, d2, Splat(1.0f)));
                const F4 d = d2 * inverseD;
                const F4 fade = Splat(1.0f) - d * Splat(1.0f / kWaveReach);
                const F4 envelope = fade * fade * Splat(wave.life);
                const F4 slope = Splat(wave.power) * envelope * RippleCos4(Splat(kWaveNumber) * d + Splat(wave.phase));
                sx = Select(near, sx + slope * wx * inverseD, sx);
                sy = Select(near, sy + slope * Splat(wave.wy) * inverseD, sy);
            }
            // Below the rim's start the smoothstep is exactly zero.
            if (rimSlope > 0.0f) {
                // The same guard as for the waves: the disc's middle has no outward direction, and
                // its lane divides by 1 instead.
                const I4 rim = (centre > Splat(1e-5f)) & (r > Splat(kRimStart));
                if (Any(rim)) {
                    const F4 t = Saturate((r - Splat(kRimStart)) / Splat(1.0f - kRimStart));
                    const F4 rise = rimSlope4 * (t * t * (Splat(3.0f) - Splat(2.0f) * t));
                    const F4 safeCentre = Select(rim, centre, Splat(1.0f));
                    sx = Select(rim, sx + rise * du / safeCentre, sx);
                    sy = Select(rim, sy + rise * dv4 / safeCentre, sy);
                }
            }

            // The lit colour; where the patch is level it is the flat drink plus its highlight.
            const I4 level = (sx == Splat(0.0f)) & (sy == Splat(0.0f));
            // The blit has no mesh normal to tilt: the surface points straight up, so the slopes
            // alone form the normal and its z is 1 before normalising.
            const F4 nx = -sx;
            const F4 ny = -sy;
            const F4 inverseLength = Splat(1.0f) / Sqrt(Max(nx * nx + ny * ny + Splat(1.0f), Splat(1e-12f)));
            const F4 n0 = nx * inverseLength, n1 = ny * inverseLength, n2 = inverseLength;
            const F4 facing = Max(Splat(0.0f), n0 * toLightX4 + n1 * toLightY4 + n2 * toLightZ4);
            const F4 delta = (facing - toLightZ4) * inverseFlat4;
            const I4 lifted = delta >= Splat(0.0f);
            const F4 lift = Splat(1.0f) + Splat(kHighlight) * delta;
            // Negative in lanes that face the light more than the flat drink; those take the
            // lifted colour in the select, so the value is not used.
            const F4 dark = Min(Splat(1.0f), -delta * Splat(kShadow)) * shadowAlpha4 * Splat(0.6f);
            F4 lr = Select(lifted, cr * lift, Lerp4(cr, shadowR4, dark));
            F4 lg = Select(lifted, cg * lift, Lerp4(cg, shadowG4, dark));
            F4 lb = Select(lifted, cb * lift, Lerp4(cb, shadowB4, dark));
            if (specular) {
                const F4 cosine = n0 * halfwayX4 + n1 * halfwayY4 + n2 * halfwayZ4;
                F4 shine;
                if (shineFromTable) {
                    const I4 lit = cosine > specCutoff4;
                    // Held inside the table even for lanes below the cutoff, because the lookups
                    // run for all four before the select blanks the unlit ones.
                    const F4 f = Min(Max((cosine - specCutoff4) * shineScale4, Splat(0.0f)),
                                     Splat(static_cast<float>(kShineSteps)));
                    const I4 step = TruncateToInt(f);
                    const F4 t = f - ToFloat(step);
                    const F4 low = Lanes([&](int i) { return shineTable[step[i]]; });
                    // At the last step this reads the spare entry behind the table.
                    const F4 high = Lanes([&](int i) { return shineTable[step[i] + 1]; });
                    shine = Select(lit, low + (high - low) * t, Splat(0.0f));
                } else {
                    // With a cutoff of 1 there is no table; ShineFast then goes on to Shine or
                    // returns 0.
                    shine = Lanes([&](int i) { return ShineFast(cosine[i]); });
                }
                lr += shine;
                lg += shine;
                lb += shine;
            }
            // Level lanes take the precomputed shine of an upright normal, the same value ShadeAt
            // gives such a patch.
            cr = Select(level, cr + flatShine4, lr);
            cg = Select(level, cg + flatShine4, lg);
            cb = Select(level, cb + flatShine4, lb);

            const F4 r2 = r * r;
            const F4 vignette = Splat(1.0f) - Splat(kVignette) * r2 * r2;
            // Lanes outside the disc become zero in all four channels, matching the transparent
            // fills around the span.
            const I4 red = Select(inside, UnitToBytes(cr * vignette), I4());
            const I4 green = Select(inside, UnitToBytes(cg * vignette), I4());
            const I4 blue = Select(inside, UnitToBytes(cb * vignette), I4());
            const I4 alpha = Select(inside, UnitToBytes(coverage), I4());
            // Passing the lane count keeps the last group from writing over pixels to the right of
            // the span, which were cleared already.
            StorePixels(row + static_cast<size_t>(x) * 4, red, green, blue, alpha, lanes);
        }
    }
}
