// The earlier painter's kernels: the pours over the history of stroke points (idle, deposit by freshness, milk
// and coffee, clamping at the mask unless milk may blow out) and the twist reading the history's newest points.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "gameplay/shaders/HistoryPaintKernel.h"
#include "gameplay/shaders/PaintShaders.h"
#include "tests/gameplay/shaders/PaintTestSupport.h"

namespace {

using namespace PaintTests;

// The history with its first count points at (u, v), each of strength w, and no following.
void SetHistory(Engine::Material& material, std::initializer_list<Engine::Vector4> points) {
    std::array<Engine::Vector4, HistoryPaintKernel::MaxEntries> distortion{};
    std::array<Engine::Vector4, HistoryPaintKernel::MaxEntries> following{};
    size_t i = 0;
    for (const Engine::Vector4& point : points) distortion[i++] = point;
    material.SetInt("_DistIndex", static_cast<int>(points.size()));
    material.SetVectorArray("_DistOut", distortion);
    material.SetVectorArray("_Following", following);
}

Engine::Vector4 Fresh(float u, float v) { return {u, v, 0.15f, HistoryPaintKernel::kFreshStrength}; }

// The source texel of a moderately varied pattern, grey in all three channels.
uint8_t Stripes(int x, int) { return static_cast<uint8_t>((x / 4) % 2 == 0 ? 40 : 200); }

}  // namespace

TEST(HistoryPaintKernel, WithoutEntriesThePictureStaysByteForByte) {
    for (const char* name : {PaintShaders::HistoryMilk, PaintShaders::HistoryCoffee}) {
        PaintSurface surface;
        Noise(surface);
        const auto before = surface.Pixels();
        auto material = surface.Material(name);
        SetHistory(*material, {Fresh(0.5f, 0.5f)});
        material->SetInt("_DistIndex", 0);
        surface.Frame(material);
        EXPECT_EQ(surface.Pixels(), before) << name;
    }
}

TEST(HistoryPaintKernel, MilkLightensAndCoffeeDarkensAtAFreshPointAndAStalePointPaintsLess) {
    struct Case {
        const char* shader;
        uint8_t start;
        float strength;
        int expectedCentre;  // +- 2
    };
    // One frame at 60 fps moves the centre by 1 - exp(-20 / 60) = 0.283 of the way, times the freshness.
    const Case cases[] = {
        {PaintShaders::HistoryMilk, 0, HistoryPaintKernel::kFreshStrength, 72},
        {PaintShaders::HistoryMilk, 0, HistoryPaintKernel::kFreshStrength / 2.0f, 36},
        {PaintShaders::HistoryCoffee, 255, HistoryPaintKernel::kFreshStrength, 183},
    };
    for (const Case& c : cases) {
        PaintSurface surface;
        surface.Paint([&](int, int, uint8_t* p) { p[0] = p[1] = p[2] = c.start, p[3] = 255; });
        auto material = surface.Material(c.shader);
        SetHistory(*material, {Engine::Vector4(Centre(256), Centre(256), 0.15f, c.strength)});
        surface.Frame(material);
        const uint8_t* centre = surface.At(256, 256);
        EXPECT_NEAR(centre[0], c.expectedCentre, 2) << c.shader << " " << c.strength;
        EXPECT_EQ(centre[0], centre[2]) << c.shader;
        EXPECT_EQ(surface.At(10, 10)[0], c.start) << c.shader;  // out of reach
    }
}

TEST(HistoryPaintKernel, OutsideTheMaskMilkPushesOnlyWhenItMayBlowOut) {
    for (int blowOut : {0, 1}) {
        PaintSurface surface;
        surface.Paint([](int x, int y, uint8_t* p) { p[0] = p[1] = p[2] = Stripes(x, y), p[3] = 255; });
        const auto before = surface.Pixels();
        auto material = surface.Material(PaintShaders::HistoryMilk);
        material->SetTexture("_Mask", Mask([](int, int) { return false; }));
        material->SetInt("_MilkCanBlowOut", blowOut);
        material->SetFloat("_DistortionSpeed", 60.0f);
        // Strong old points: they push hard and deposit little.
        SetHistory(*material, {Engine::Vector4(Centre(256), Centre(256), 0.15f, 0.02f)});
        surface.Frame(material);
        // 30 pixels out: beyond the 19-pixel brush, inside the 77-pixel reach.
        const int x = 286;
        const bool changed = surface.At(x, 256)[0] != before[(static_cast<size_t>(256) * kSide + x) * 4] ||
                             surface.At(x + 2, 256)[0] != before[(static_cast<size_t>(256) * kSide + x + 2) * 4];
        EXPECT_EQ(changed, blowOut == 1) << "blow out " << blowOut;
    }
}

TEST(HistoryPaintKernel, TheTwistSwirlsAroundTheHistorysNewestPoints) {
    PaintSurface surface;
    surface.Paint([](int x, int y, uint8_t* p) { p[0] = p[1] = p[2] = Stripes(x, y), p[3] = 255; });
    const auto before = surface.Pixels();
    auto material = surface.Material(PaintShaders::Twist);
    SetHistory(*material, {Fresh(Centre(256), Centre(256)), Fresh(Centre(250), Centre(256))});
    surface.Frame(material);
    EXPECT_NE(surface.Pixels(), before);
    EXPECT_EQ(surface.At(10, 10)[0], before[(static_cast<size_t>(10) * kSide + 10) * 4]);

    PaintSurface idle;
    idle.Paint([](int x, int y, uint8_t* p) { p[0] = p[1] = p[2] = Stripes(x, y), p[3] = 255; });
    auto none = idle.Material(PaintShaders::Twist);
    SetHistory(*none, {});
    idle.Frame(none);
    EXPECT_EQ(idle.Pixels(), before);
}
