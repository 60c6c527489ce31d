// The still drink's look, worked out in the surface's own frame: x along u, y along v, z up out of the drink.
// Colours travel as four lanes (r, g, b, a).
#include "gameplay/shaders/SurfacePreviewKernel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/MaterialPropertyBag.h"
#include "engine/render/PixelMath.h"
#include "engine/render/Shader.h"

namespace {

using Engine::Color;
using Engine::Vector3;
using Engine::PixelLanes::F4;
using Engine::PixelLanes::Splat;

// The order matches the colour lanes: index c here is lane c of the paint in ShadeAt.
constexpr std::array<const char*, 3> kChannels = {"R", "G", "B"};

// The base where no "_CoffeeTexture" is bound, the same warm crema as the drawing surface's.
constexpr float kCoffeeR = 0.40f;
constexpr float kCoffeeG = 0.24f;
constexpr float kCoffeeB = 0.13f;
// A grey height map's height difference across two texels, and the rim per unit of "_PerimeterCoeff".
constexpr float kHeightSlope = 3.0f;
constexpr float kRimSlope = 0.35f;
// Caps the rim: with 0.35 per unit, a coefficient beyond about 2.6 makes it no steeper.
constexpr float kRimMaxSlope = 0.9f;
constexpr float kRimStart = 0.88f;  // of the disc's radius
// Facing the light more than the flat drink brightens by this much per unit of cosine; facing away darkens.
constexpr float kHighlight = 0.8f;
constexpr float kShadow = 0.5f;
constexpr float kVignette = 0.12f;

// A NaN fails the first comparison and comes out as 0.
float Saturate(float x) { return x > 0.0f ? (x < 1.0f ? x : 1.0f) : 0.0f; }

F4 Lerp(F4 a, F4 b, float t) { return a + (b - a) * Splat(t); }

// An unbound sampler counts as not grey, so its format is not asked for.
bool IsGrey(const Engine::TextureSampler& texture) { return texture && texture.format() == Engine::TextureFormat::R8; }

float Grey(const Engine::TextureSampler& texture, float u, float v) { return texture.SampleBilinearLanes(u, v)[0]; }

}  // namespace

SurfacePreviewKernel::SurfacePreviewKernel() {
    using Engine::Shader;
    ids.coffeeTexture = Shader::PropertyToID("_CoffeeTexture");
    ids.texture = Shader::PropertyToID("_Texture");
    ids.pixelMultiplier = Shader::PropertyToID("_PixelColorMultiplier");
    ids.normalMap = Shader::PropertyToID("_NormalMap");
    ids.lightDir = Shader::PropertyToID("_NormalMapLightDir");
    ids.normalEffect = Shader::PropertyToID("_MaskedNormalMapEffect");
    ids.specular = Shader::PropertyToID("_F_specular");
    ids.specBorder = Shader::PropertyToID("_SpecBorder");
    ids.specShininess = Shader::PropertyToID("_SpecShininess");
    ids.specIntensity = Shader::PropertyToID("_SpecIntensity");
    ids.perimeter = Shader::PropertyToID("_PerimeterCoeff");
    // Builds names such as "_LiquidColorR" and "_MaskR" once, so that drawing works with integer
    // ids and no strings.
    for (size_t c = 0; c < kChannels.size(); ++c) {
        ids.liquidColor[c] = Shader::PropertyToID(std::string("_LiquidColor") + kChannels[c]);
        ids.mask[c] = Shader::PropertyToID(std::string("_Mask") + kChannels[c]);
        ids.maskColor[c] = Shader::PropertyToID(std::string("_MaskColor") + kChannels[c]);
    }
}

void SurfacePreviewKernel::DeclareProperties(Engine::MaterialPropertyBag& defaults) const {
    for (int id : ids.liquidColor) defaults.SetColor(id, Color(1.0f, 1.0f, 1.0f, 1.0f));
    for (int id : ids.maskColor) defaults.SetColor(id, Color(0.0f, 0.0f, 0.0f, 1.0f));
    defaults.SetFloat(ids.pixelMultiplier, 1.0f);
    // A zero vector means no direction was given; ReadProperties then puts in its own slanted
    // light.
    defaults.SetVector(ids.lightDir, Engine::Vector4(0.0f, 0.0f, 0.0f, 0.0f));
    defaults.SetVector(ids.normalEffect, Engine::Vector4(0.0f, 0.0f, 0.0f, 0.0f));
    defaults.SetInt(ids.specular, 0);
    defaults.SetFloat(ids.specBorder, 0.0f);
    defaults.SetFloat(ids.specShininess, 0.5f);
    defaults.SetFloat(ids.specIntensity, 0.5f);
    defaults.SetFloat(ids.perimeter, 0.0f);
}

// Copies the material into members before the pixels are shaded. ShadeAt reads those members and
// never the context, so this has to run first, through Begin for a blit or BeginDraw for a mesh.
void SurfacePreviewKernel::ReadProperties(const Engine::KernelContext& context) {
    coffee = context.Sampler(ids.coffeeTexture);
    coffeeIsDetail = IsGrey(coffee);
    paint = context.Sampler(ids.texture);
    pixelMultiplier = context.GetFloat(ids.pixelMultiplier);
    for (size_t c = 0; c < kChannels.size(); ++c) {
        liquidColors[c] = Engine::PixelMath::ToLanes(context.GetColor(ids.liquidColor[c]));
        masks[c] = context.Sampler(ids.mask[c]);
        maskColors[c] = Engine::PixelMath::ToLanes(context.GetColor(ids.maskColor[c]));
    }
    normalMap = context.Sampler(ids.normalMap);
    normalIsHeight = IsGrey(normalMap);
    const Engine::Vector4 effect = context.GetVector(ids.normalEffect);
    normalEffect = {effect.x, effect.y, effect.z};

    // "_NormalMapLightDir" is the direction the light travels in world space (y up); u runs along world x and v
    // along world z.
    const Engine::Vector4 travel = context.GetVector(ids.lightDir);
    // Negated to point at the light, with y and z swapped into the surface frame: light travelling
    // straight down, (0, -1, 0), becomes (0, 0, 1).
    const Vector3 towardLight(-travel.x, -travel.z, -travel.y);
    toLight = towardLight.magnitude() > 1e-4f ? towardLight.normalized() : Vector3(-0.35f, 0.45f, 0.82f).normalized();
    // Keeps the light above the surface, because ShadeAt divides by toLight.z. A light exactly
    // from the side, (1, 0, 0), ends with z at about 0.148 after normalising.
    if (toLight.z < 0.15f) toLight = Vector3(toLight.x, toLight.y, 0.15f).normalized();
    halfway = Vector3(toLight.x, toLight.y, toLight.z + 1.0f).normalized();

    specular = context.GetInt(ids.specular) != 0;
    // Stopping short of 1 keeps the divisor 1 - specBorder in ShadeAt above zero.
    specBorder = std::clamp(context.GetFloat(ids.specBorder), 0.0f, 0.999f);
    // Shininess 0 to 1 maps to an exponent of 2 to 128; the default 0.5 gives 65.
    specExponent = 2.0f + 126.0f * Saturate(context.GetFloat(ids.specShininess));
    specIntensity = context.GetFloat(ids.specIntensity);
    // The preview's rim is given as the cup border below the drink (a negative coefficient): its size counts.
    rimSlope = std::min(std::fabs(context.GetFloat(ids.perimeter)) * kRimSlope, kRimMaxSlope);
}

// Takes the difference between the neighbours on both sides, so a height rising along u gives a
// positive x. The distance is not divided out; kHeightSlope scales the raw difference.
void SurfacePreviewKernel::HeightSlopes(float u, float v, float& x, float& y) const {
    const float du = 1.0f / static_cast<float>(normalMap.width());
    const float dv = 1.0f / static_cast<float>(normalMap.height());
    x = Grey(normalMap, u + du, v) - Grey(normalMap, u - du, v);
    y = Grey(normalMap, u, v + dv) - Grey(normalMap, u, v - dv);
}

Color SurfacePreviewKernel::ShadeAt(float u, float v) const {
    const float du = u - 0.5f;
    const float dv = v - 0.5f;
    const float centre = std::sqrt(du * du + dv * dv);
    // 0 in the middle, 1 on the disc's edge; the corners of the square are held at 1.
    const float r = std::min(1.0f, 2.0f * centre);

    F4 colour{kCoffeeR, kCoffeeG, kCoffeeB, 1.0f};
    if (coffee) {
        if (coffeeIsDetail) {
            // The factor runs from 0.75 for black to 1.25 for white, and a mid grey of 0.5 leaves
            // the brown as it is.
            colour = colour * Splat(0.75f + 0.5f * Grey(coffee, u, v));
        } else {
            colour = coffee.SampleLanes(u, v);
        }
    }

    // What covers the drink per channel: the paint of a finished drawing, then the picture's masks over it.
    std::array<float, 3> amount{};
    if (paint) {
        const F4 p = paint.SampleLanes(u, v);
        for (int c = 0; c < 3; ++c) {
            amount[c] = Saturate(p[c] * pixelMultiplier);
            // Each channel is laid over the result of the ones before, so where amounts overlap
            // the later liquid covers the earlier. The liquid's alpha limits how opaque it gets.
            colour = Lerp(colour, liquidColors[c], amount[c] * Saturate(liquidColors[c][3]));
        }
    }
    for (int c = 0; c < 3; ++c) {
        if (!masks[c]) continue;
        const float covered = Grey(masks[c], u, v);
        if (covered <= 0.0f) continue;
        colour = Lerp(colour, maskColors[c], covered * Saturate(maskColors[c][3]));
        // A mask counts as drink for the bumps below, so a picture shown through masks alone still
        // gets its relief.
        amount[c] = std::max(amount[c], covered);
    }

    float sx = 0.0f;
    float sy = 0.0f;
    const float strength = amount[0] * normalEffect[0] + amount[1] * normalEffect[1] + amount[2] * normalEffect[2];
    if (normalMap && strength != 0.0f) {
        if (normalIsHeight) {
            float hx = 0.0f;
            float hy = 0.0f;
            HeightSlopes(u, v, hx, hy);
            sx += hx * kHeightSlope * strength;
            sy += hy * kHeightSlope * strength;
        } else {
            const F4 n = normalMap.SampleLanes(u, v);
            // The stored 0 to 1 range is unpacked to -1 to 1. Dividing by z turns a normal into a
            // slope, and the floor of 0.1 keeps a nearly sideways normal from giving a huge one.
            const float nz = std::max(0.1f, n[2] * 2.0f - 1.0f);
            sx -= (n[0] * 2.0f - 1.0f) / nz * strength;
            sy -= (n[1] * 2.0f - 1.0f) / nz * strength;
        }
    }
    // The exact middle has no outward direction, and du / centre would divide by zero there.
    if (rimSlope > 0.0f && centre > 1e-5f && r > kRimStart) {
        const float t = Saturate((r - kRimStart) / (1.0f - kRimStart));
        // Smooth from 0 at the rim's start to the full slope at the edge: r = 0.94 gives t = 0.5
        // and half of rimSlope.
        const float rise = rimSlope * t * t * (3.0f - 2.0f * t);
        sx += rise * du / centre;
        sy += rise * dv / centre;
    }

    // The normal of a height field leans against its slope; with no slope it is straight up.
    const Vector3 n = Vector3(-sx, -sy, 1.0f).normalized();
    // Measured against the flat drink: an upright normal gives exactly toLight.z, so delta is 0
    // and the colour is left alone.
    const float delta = (std::max(0.0f, Vector3::Dot(n, toLight)) - toLight.z) / toLight.z;
    if (delta >= 0.0f) {
        colour = colour * Splat(1.0f + kHighlight * delta);
    } else {
        // The darkest factor is 0.5, for a slope turned fully away from the light.
        colour = colour * Splat(1.0f + std::max(-1.0f, delta) * kShadow);
    }
    if (specular) {
        const float cosine = std::max(0.0f, Vector3::Dot(n, halfway));
        // What lies above the border is stretched back to 0 to 1, so a higher border gives a
        // smaller highlight without dimming its peak.
        const float shine =
            Saturate((std::pow(cosine, specExponent) - specBorder) / (1.0f - specBorder)) * specIntensity;
        colour = colour + F4{shine, shine, shine, 0.0f};
    }
    const float r2 = r * r;
    // The fourth power keeps the darkening near the wall: 12% at the edge, under 1% at half the
    // radius.
    colour = colour * Splat(1.0f - kVignette * r2 * r2);
    Color out = Engine::PixelMath::ToColor(Saturate(colour));
    out.a = 1.0f;
    return out;
}

void SurfacePreviewKernel::Run(const Engine::KernelContext& /*context*/, const Engine::PixelBand& band) const {
    // Half the width is the disc's radius in pixels, so (1 - r) times this is the distance to the
    // edge in pixels. Coverage is 0.5 on the edge and goes from 0 to 1 over one pixel.
    const float edgeSoftness = 0.5f * static_cast<float>(band.targetWidth);
    band.ForEachPixel([&](int, int, float u, float v) {
        const float du = u - 0.5f;
        const float dv = v - 0.5f;
        const float coverage = Saturate((1.0f - 2.0f * std::sqrt(du * du + dv * dv)) * edgeSoftness + 0.5f);
        if (coverage <= 0.0f) return Color(0.0f, 0.0f, 0.0f, 0.0f);
        Color c = ShadeAt(u, v);
        // Replaces the opaque alpha from ShadeAt; the colour itself is not multiplied by coverage.
        c.a = coverage;
        return c;
    });
}

Color SurfacePreviewKernel::Shade(const Engine::KernelContext& /*context*/, const Engine::Fragment& fragment) const {
    // The mesh has its own outline, so no disc is cut out here and the result stays opaque.
    return ShadeAt(fragment.uv.x, fragment.uv.y);
}
