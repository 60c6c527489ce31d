// The latte look. Everything is computed in the surface's own frame: x along u, y along v, z up out of the drink.
#include "gameplay/shaders/SurfaceResultKernel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/MaterialPropertyBag.h"
#include "engine/render/PixelMath.h"
#include "engine/render/Shader.h"

namespace {

using Engine::Color;
using Engine::Vector3;

constexpr std::array<const char*, 4> kChannelNames = {"None", "R", "G", "B"};

// How strongly a shown mask tints the surface at full intensity where its liquid is missing.
constexpr float kMaskTint = 0.7f;
// Bump slopes: a grey normal map's height difference across two texels, a wave's ring per unit of power, and
// the rim per unit of "_PerimeterCoeff" (capped so a tall rim stays a rim, not a wall).
constexpr float kHeightSlope = 3.0f;
constexpr float kWaveSlope = 0.008f;
constexpr float kRimSlope = 0.35f;
constexpr float kRimMaxSlope = 0.9f;
constexpr float kRimWidth = 0.12f;  // of the disc's radius
// Rings: about 11 per unit of uv, moving outward as the wave's life runs down, gone beyond kWaveReach.
constexpr float kWaveNumber = 70.0f;
constexpr float kWavePhasePerSecond = 9.0f;
constexpr float kWaveReach = 0.3f;
// Light: a surface facing the light more than the flat drink brightens by this much per unit of cosine, one
// facing away darkens toward the shadow colour.
constexpr float kHighlight = 0.8f;
constexpr float kShadow = 1.6f;
// The drink darkens slightly toward the cup wall.
constexpr float kVignette = 0.12f;

float Saturate(float x) { return x > 0.0f ? (x < 1.0f ? x : 1.0f) : 0.0f; }

// cos within about 0.001, for ripples where the library call would dominate the pixel's cost.
float RippleCos(float x) {
    constexpr float kInverseTwoPi = 0.159154943f;
    float t = x * kInverseTwoPi + 0.25f;  // cos x = sin(x + pi / 2), in turns
    // -0.5 .. 0.5: minus the nearest whole turn (phases here stay far inside int range).
    const float shifted = t + 0.5f;
    int turns = static_cast<int>(shifted);
    if (shifted < static_cast<float>(turns)) --turns;
    t -= static_cast<float>(turns);
    // sin(2 pi t) from the parabola 8t - 16t|t| and one refinement step.
    const float y = 8.0f * t - 16.0f * t * std::fabs(t);
    return 0.225f * (y * std::fabs(y) - y) + y;
}

float SmoothStep(float edge0, float edge1, float x) {
    const float t = Saturate((x - edge0) / (edge1 - edge0));
    return t * t * (3.0f - 2.0f * t);
}

// Darker toward the cup wall (r = 1), clamped to displayable values.
Color Vignetted(Color c, float r) {
    const float r2 = r * r;
    const float vignette = 1.0f - kVignette * r2 * r2;
    return Color(Saturate(c.r * vignette), Saturate(c.g * vignette), Saturate(c.b * vignette), 1.0f);
}

Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// A mask that can show nothing: none, or a tiny all-black stand-in such as the engine's black texture.
bool ShowsNothing(const Engine::TextureSampler& mask) {
    if (!mask) return true;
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
    f = std::clamp(f, -1e6f, 1e6f);
    int i = static_cast<int>(f);
    if (f < static_cast<float>(i)) --i;
    weight = f - static_cast<float>(i);
    if (repeat) {
        first = i % size;
        if (first < 0) first += size;
        second = first + 1 == size ? 0 : first + 1;
    } else {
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
    TexelPair(u * static_cast<float>(w) - 0.5f, w, repeat, x0, x1, tx);
    TexelPair(v * static_cast<float>(h) - 0.5f, h, repeat, y0, y1, ty);
    using Engine::PixelMath::kByteToUnit;
    const uint8_t* rowA = texture.Row(y0);
    const uint8_t* rowB = texture.Row(y1);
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
    defaults.SetVector(ids.lightDir, Engine::Vector4(0.0f, 0.0f, 0.0f, 0.0f));
    defaults.SetVector(ids.normalEffect, Engine::Vector4(0.0f, 0.0f, 0.0f, 0.0f));
    defaults.SetColor(ids.shadowColor, Color(0.0f, 0.0f, 0.0f, 1.0f));
    defaults.SetInt(ids.specular, 0);
    defaults.SetFloat(ids.specBorder, 0.0f);
    defaults.SetFloat(ids.specShininess, 0.5f);
    defaults.SetFloat(ids.specIntensity, 0.5f);
    defaults.SetFloat(ids.perimeter, 0.0f);
    const std::array<Engine::Vector4, kWaveCount> calm{};
    defaults.SetVectorArray(ids.wave, calm);
}

void SurfaceResultKernel::ReadProperties(const Engine::KernelContext& context) {
    paint = context.Sampler(ids.texture);
    pixelMultiplier = context.GetFloat(ids.pixelMultiplier);
    for (size_t c = 0; c < liquidColors.size(); ++c) liquidColors[c] = context.GetColor(ids.liquidColor[c]);
    maskCount = 0;
    for (size_t c = 0; c < ids.mask.size(); ++c) {
        Engine::TextureSampler mask = context.Sampler(ids.mask[c]);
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
    if (normalIsHeight) BuildHeightSlopes();

    // "_NormalMapLightDir" is the direction the light travels, in world space (y up); the surface frame has u
    // along world x and v along world z.
    const Engine::Vector4 travel = context.GetVector(ids.lightDir);
    const Vector3 towardLight(-travel.x, -travel.z, -travel.y);
    toLight = towardLight.magnitude() > 1e-4f ? towardLight.normalized() : Vector3(-0.35f, 0.45f, 0.82f).normalized();
    // A light from below the drink would leave it black; keep it grazing at worst.
    if (toLight.z < 0.15f) toLight = Vector3(toLight.x, toLight.y, 0.15f).normalized();
    halfway = Vector3(toLight.x, toLight.y, toLight.z + 1.0f).normalized();
    inverseFlat = 1.0f / toLight.z;

    const Engine::Vector4 effect = context.GetVector(ids.normalEffect);
    normalEffect = {effect.x, effect.y, effect.z};
    shadowColor = context.GetColor(ids.shadowColor);
    specular = context.GetInt(ids.specular) != 0;
    specBorder = std::clamp(context.GetFloat(ids.specBorder), 0.0f, 0.999f);
    inverseSpecRange = 1.0f / (1.0f - specBorder);
    specExponent = 2.0f + 126.0f * Saturate(context.GetFloat(ids.specShininess));
    specIntensity = context.GetFloat(ids.specIntensity);
    // s^e stays under border + (1 - border) / 512 / intensity (less than half a byte of shine) below this cosine.
    const float faintest = specBorder + (1.0f - specBorder) / (512.0f * std::max(specIntensity, 1e-6f));
    specCutoff = faintest >= 1.0f ? 1.0f : std::pow(faintest, 1.0f / specExponent);
    flatShine = specular ? Shine(halfway.z) : 0.0f;
    rimSlope = std::min(std::max(0.0f, context.GetFloat(ids.perimeter)) * kRimSlope, kRimMaxSlope);

    waveCount = 0;
    for (const Engine::Vector4& wave : context.GetVectorArray(ids.wave)) {
        if (waveCount == kWaveCount) break;
        if (wave.z > 0.0f && wave.w != 0.0f) waves[waveCount++] = {wave.x, wave.y, wave.z, wave.w};
    }
    edgeSoftness = 0.5f * static_cast<float>(context.width());
    targetWidth = context.width();
    targetHeight = context.height();
}

float SurfaceResultKernel::Shine(float cosine) const {
    if (!(cosine > specCutoff)) return 0.0f;
    return Saturate((std::pow(cosine, specExponent) - specBorder) * inverseSpecRange) * specIntensity;
}

void SurfaceResultKernel::BuildHeightSlopes() {
    const int w = normalMap.width();
    const int h = normalMap.height();
    heightSlopes.resize(static_cast<size_t>(w) * h * 2);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            float* slope = heightSlopes.data() + (static_cast<size_t>(y) * w + x) * 2;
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
    const float* rowA = heightSlopes.data() + static_cast<size_t>(y0) * w * 2;
    const float* rowB = heightSlopes.data() + static_cast<size_t>(y1) * w * 2;
    for (int c = 0; c < 2; ++c) {
        const float bottom = rowA[x0 * 2 + c] + (rowA[x1 * 2 + c] - rowA[x0 * 2 + c]) * tx;
        const float top = rowB[x0 * 2 + c] + (rowB[x1 * 2 + c] - rowB[x0 * 2 + c]) * tx;
        (c == 0 ? x : y) = bottom + (top - bottom) * ty;
    }
}

void SurfaceResultKernel::Begin(const Engine::KernelContext& context) { ReadProperties(context); }

void SurfaceResultKernel::BeginDraw(const Engine::KernelContext& context) { ReadProperties(context); }

void SurfaceResultKernel::Run(const Engine::KernelContext& /*context*/, const Engine::PixelBand& band) const {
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
    const Vector3 normal = n.magnitude() > 1e-4f ? Vector3(n.x, n.z, n.y) : Vector3(0.0f, 0.0f, 1.0f);
    return ShadeAt(fragment.uv.x, fragment.uv.y, normal);
}

Engine::Color SurfaceResultKernel::ShadeAt(float u, float v, Vector3 normal, int x, int y) const {
    // A texture of the blit target's size read at a pixel centre gives exactly its texel: no filtering needed.
    auto read = [&](const Engine::TextureSampler& texture) {
        if (x >= 0 && texture.width() == targetWidth && texture.height() == targetHeight) return texture.Load(x, y);
        return texture.SampleBilinear(u, v);
    };
    auto readGrey = [&](const Engine::TextureSampler& texture) {
        if (!IsGrey(texture.format())) return read(texture).r;
        if (x >= 0 && texture.width() == targetWidth && texture.height() == targetHeight) {
            return Engine::PixelMath::kByteToUnit[texture.Row(y)[x]];
        }
        return GreyBilinear(texture, u, v);
    };
    const float du = u - 0.5f;
    const float dv = v - 0.5f;
    const float centre = std::sqrt(du * du + dv * dv);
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
    const Color& bare = liquidColors[0];
    colour = Color(colour.r * bare.r, colour.g * bare.g, colour.b * bare.b, 1.0f);

    // Liquids over the base, in channel order, each by its amount.
    std::array<float, 3> amount{};
    if (paint) {
        const Color p = paint.filterMode() == Engine::FilterMode::Point ? paint.SamplePoint(u, v) : read(paint);
        amount = {Saturate(p.r * pixelMultiplier), Saturate(p.g * pixelMultiplier), Saturate(p.b * pixelMultiplier)};
        for (int c = 0; c < 3; ++c) {
            const Color& liquid = liquidColors[c + 1];
            const float weight = amount[c] * Saturate(liquid.a);
            if (weight > 0.0f) colour = Lerp(colour, Color(liquid.r, liquid.g, liquid.b, 1.0f), weight);
        }
    }

    // The shown mask over the paint but faded by its own liquid's amount: what is left to fill stays visible,
    // also on top of other liquids, and disappears as it is poured.
    if (maskCount > 0) {
        float shown = 0.0f;
        for (int m = 0; m < maskCount; ++m) {
            const float missing = maskChannels[m] > 0 ? 1.0f - amount[maskChannels[m] - 1] : 1.0f;
            shown = std::max(shown, readGrey(masks[m]) * missing);
        }
        const float tint = Saturate(shown * maskIntensity) * Saturate(maskColor.a) * kMaskTint;
        if (tint > 0.0f) colour = Lerp(colour, Color(maskColor.r, maskColor.g, maskColor.b, 1.0f), tint);
    }

    // Slopes of the surface (height gradient), from the normal map, the waves and the rim.
    float sx = 0.0f;
    float sy = 0.0f;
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
            const float nz = std::max(0.1f, n.b * 2.0f - 1.0f);
            sx -= (n.r * 2.0f - 1.0f) / nz * strength;
            sy -= (n.g * 2.0f - 1.0f) / nz * strength;
        }
    }
    for (int w = 0; w < waveCount; ++w) {
        const Wave& wave = waves[w];
        const float wx = u - wave.u;
        const float wy = v - wave.v;
        const float d2 = wx * wx + wy * wy;
        if (d2 >= kWaveReach * kWaveReach || d2 < 1e-10f) continue;
        const float inverseD = 1.0f / std::sqrt(d2);
        const float d = d2 * inverseD;
        const float fade = 1.0f - d * (1.0f / kWaveReach);
        const float envelope = fade * fade * Saturate(wave.life);
        const float slope =
            kWaveSlope * wave.power * envelope * RippleCos(kWaveNumber * d + kWavePhasePerSecond * wave.life);
        sx += slope * wx * inverseD;
        sy += slope * wy * inverseD;
    }
    if (rimSlope > 0.0f && centre > 1e-5f) {
        // The drink climbs the cup wall: the height rises toward the edge, so the slope points outward.
        const float rise = rimSlope * SmoothStep(1.0f - kRimWidth, 1.0f, r);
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
    const float nx = normal.x - sx * normal.z;
    const float ny = normal.y - sy * normal.z;
    const float nz = normal.z;
    const float inverseLength = 1.0f / std::sqrt(std::max(nx * nx + ny * ny + nz * nz, 1e-12f));
    const Vector3 n(nx * inverseLength, ny * inverseLength, nz * inverseLength);

    const float flat = toLight.z;
    const float facing = std::max(0.0f, Vector3::Dot(n, toLight));
    const float delta = (facing - flat) * inverseFlat;
    if (delta >= 0.0f) {
        const float lift = 1.0f + kHighlight * delta;
        colour = Color(colour.r * lift, colour.g * lift, colour.b * lift, 1.0f);
    } else {
        const float dark = std::min(1.0f, -delta * kShadow) * Saturate(shadowColor.a);
        colour = Lerp(colour, Color(shadowColor.r, shadowColor.g, shadowColor.b, 1.0f), dark * 0.6f);
    }
    if (specular) {
        const float shine = Shine(Vector3::Dot(n, halfway));
        colour = Color(colour.r + shine, colour.g + shine, colour.b + shine, 1.0f);
    }
    return Vignetted(colour, r);
}
