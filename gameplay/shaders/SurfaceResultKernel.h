// The drink's look, as a blit over the uv square and as the surface mesh's fragment shader: a coffee base,
// each channel of "_Texture" blended in as its liquid's colour, the current liquid's mask tinted in where that
// liquid is still missing, and soft light from bumps (normal map per liquid, the waves of "_Wave", the rim of
// "_PerimeterCoeff").
#pragma once

#include <array>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/MeshKernel.h"
#include "engine/render/ShaderKernel.h"

class SurfaceResultKernel final : public Engine::ShaderKernel, public Engine::MeshKernel {
public:
    static constexpr int kWaveCount = 5;
    // The base where no "_CoffeeTexture" is bound: a warm crema brown.
    static constexpr float kCoffeeR = 0.40f;
    static constexpr float kCoffeeG = 0.24f;
    static constexpr float kCoffeeB = 0.13f;

    SurfaceResultKernel();

    // Liquid colours white (the reset look), "_PixelColorMultiplier" 1, "_MaskColor" white, "_MaskIntensity" 1,
    // "_NormalShadowColor" black, specular off with border 0, shininess 0.5, intensity 0.5, flat rim, no waves.
    void DeclareProperties(Engine::MaterialPropertyBag& defaults) const override;
    int costPerPixel() const override { return 16; }
    void Begin(const Engine::KernelContext& context) override;
    // Outside the unit disc of the uv square the blit is transparent (with a one-pixel soft edge).
    void Run(const Engine::KernelContext& context, const Engine::PixelBand& band) const override;

    void BeginDraw(const Engine::KernelContext& context) override;
    Engine::Color Shade(const Engine::KernelContext& context, const Engine::Fragment& fragment) const override;
    // The surface is seen from above only; drawing both faces spares the mesh's winding from mattering.
    Engine::MeshCull cull(const Engine::KernelContext&) const override { return Engine::MeshCull::Off; }

private:
    struct Ids {
        int texture, pixelMultiplier, maskColor, maskIntensity, coffeeTexture, normalMap, lightDir, normalEffect,
            shadowColor, specular, specBorder, specShininess, specIntensity, perimeter, wave;
        std::array<int, 4> liquidColor;  // None, R, G, B
        std::array<int, 4> mask;
    };
    struct Wave {
        float u, v, life, power;
    };
    // One axis of a bilinear read: the texel pair around a pixel centre (after the wrap mode) and the weight of
    // the second.
    struct Tap {
        int first, second;
        float weight;
    };
    // A grey texture's bilinear taps for every column and row of the blit target, so a pixel's read is four
    // loads and three lerps; empty when the texture is not read that way.
    struct GreyTaps {
        std::vector<Tap> columns, rows;
    };
    // How the blit reads a mask: a texel of a target-sized grey mask, a filtered grey read from the taps, or
    // the general sampler call.
    enum class MaskRead { Texel, Taps, General };

    void ReadProperties(const Engine::KernelContext& context);
    void BuildHeightSlopes();
    void BuildShineTable();
    // The taps of a w x h texture with this wrap mode over the blit target's columns and rows.
    void BuildTaps(GreyTaps& taps, int w, int h, bool repeat) const;
    // The highlight added at a cosine between the normal and the halfway vector; ShineFast reads it from a
    // table within a hundredth of a byte.
    float Shine(float cosine) const;
    float ShineFast(float cosine) const;
    // The filtered height slopes at a uv (x, y), the height map's wrap mode at its edges.
    void SampleHeightSlopes(float u, float v, float& x, float& y) const;
    // The colour at a uv; normal is the geometric normal in surface space (x along u, y along v, z up). A blit
    // passes its pixel (x, y), a mesh fragment -1.
    Engine::Color ShadeAt(float u, float v, Engine::Vector3 normal, int x = -1, int y = -1) const;
    // The blit's rows, with everything that depends only on the row or the column taken out of the pixel loop.
    void RunRows(const Engine::PixelBand& band) const;

    Ids ids;

    // Set by the Begin calls, read while shading.
    Engine::TextureSampler paint;
    float pixelMultiplier = 1.0f;
    std::array<Engine::Color, 4> liquidColors;
    std::array<Engine::TextureSampler, 4> masks;
    std::array<int, 4> maskChannels{};  // 0 None, 1..3 the liquid channel whose paint covers the mask
    int maskCount = 0;                  // the masks that can show anything, packed at the front
    Engine::Color maskColor;
    float maskIntensity = 1.0f;
    Engine::TextureSampler coffee;
    bool coffeeIsDetail = false;  // a grey texture modulates the brown instead of replacing it
    Engine::TextureSampler normalMap;
    bool normalIsHeight = false;  // a grey normal map is read as heights
    // For a height map: per texel the height differences across its two neighbours in x and in y, so a pixel
    // needs one filtered read of slopes instead of four of heights. Rebuilt by every Begin.
    std::vector<float> heightSlopes;
    float specCutoff = 0.0f;  // below this cosine the highlight rounds to nothing
    float flatShine = 0.0f;   // the highlight of a level patch
    Engine::Vector3 toLight;
    Engine::Vector3 halfway;   // between the light and the viewer straight above
    float inverseFlat = 1.0f;  // 1 / the flat surface's light cosine
    std::array<float, 3> normalEffect{};
    Engine::Color shadowColor;
    bool specular = false;
    float specBorder = 0.0f;
    float inverseSpecRange = 1.0f;  // 1 / (1 - specBorder)
    float specExponent = 1.0f;
    float specIntensity = 0.0f;
    float rimSlope = 0.0f;
    std::array<Wave, kWaveCount> waves{};
    int waveCount = 0;
    float edgeSoftness = 256.0f;  // half the blit target's width: a one-pixel edge
    int targetWidth = 0;
    int targetHeight = 0;
    // Blit-only lookups, rebuilt by every Begin.
    GreyTaps coffeeTaps;
    GreyTaps normalTaps;
    std::array<GreyTaps, 4> maskTaps;
    std::array<MaskRead, 4> maskReads{};
    bool paintIsTexel = false;  // a target-sized bilinear RGBA paint: each pixel reads exactly its texel
    static constexpr int kShineSteps = 1024;
    std::array<float, kShineSteps + 2> shineTable{};
    float shineScale = 0.0f;  // table steps per unit of cosine above specCutoff
};
