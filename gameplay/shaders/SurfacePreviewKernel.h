// A drink shown still, on the preview cup and the take-away cup: the coffee base, the paint of "_Texture" in its
// liquids' colours ("_LiquidColorR/G/B"), each picture mask "_MaskR/G/B" filled with its "_MaskColorR/G/B", and
// the light of the picture's bumps (one strength per channel in "_MaskedNormalMapEffect"), the rim and a
// specular shine. A blit over the uv square and the surface mesh's fragment shader.
#pragma once

#include <array>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/MeshKernel.h"
#include "engine/render/PixelLanes.h"
#include "engine/render/ShaderKernel.h"

class SurfacePreviewKernel final : public Engine::ShaderKernel, public Engine::MeshKernel {
public:
    SurfacePreviewKernel();

    // No paint, no masks (mask colours black), liquid colours white, "_PixelColorMultiplier" 1, specular off
    // with border 0, shininess 0.5, intensity 0.5, a flat rim.
    void DeclareProperties(Engine::MaterialPropertyBag& defaults) const override;
    int costPerPixel() const override { return 16; }
    void Begin(const Engine::KernelContext& context) override { ReadProperties(context); }
    // Outside the unit disc of the uv square the blit is transparent.
    void Run(const Engine::KernelContext& context, const Engine::PixelBand& band) const override;

    void BeginDraw(const Engine::KernelContext& context) override { ReadProperties(context); }
    Engine::Color Shade(const Engine::KernelContext& context, const Engine::Fragment& fragment) const override;
    // Seen from above only.
    Engine::MeshCull cull(const Engine::KernelContext&) const override { return Engine::MeshCull::Off; }

private:
    struct Ids {
        int coffeeTexture, texture, pixelMultiplier, normalMap, lightDir, normalEffect, specular, specBorder,
            specShininess, specIntensity, perimeter;
        std::array<int, 3> liquidColor, mask, maskColor;  // R, G, B
    };

    void ReadProperties(const Engine::KernelContext& context);
    // The colour at a uv, the unit disc's inside; opaque.
    Engine::Color ShadeAt(float u, float v) const;
    // The grey height map's slopes across a texel at the uv.
    void HeightSlopes(float u, float v, float& x, float& y) const;

    Ids ids;
    Engine::TextureSampler coffee;
    bool coffeeIsDetail = false;  // a grey texture modulates the brown instead of replacing it
    Engine::TextureSampler paint;
    float pixelMultiplier = 1.0f;
    std::array<Engine::PixelLanes::F4, 3> liquidColors{};
    std::array<Engine::TextureSampler, 3> masks;
    std::array<Engine::PixelLanes::F4, 3> maskColors{};
    Engine::TextureSampler normalMap;
    bool normalIsHeight = false;
    std::array<float, 3> normalEffect{};
    Engine::Vector3 toLight;  // in the surface frame: x along u, y along v, z up
    Engine::Vector3 halfway;  // between the light and a viewer straight above
    bool specular = false;
    float specBorder = 0.0f;
    float specExponent = 1.0f;
    float specIntensity = 0.0f;
    float rimSlope = 0.0f;
};
