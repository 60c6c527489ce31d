// The drink surface's per-measurement and per-frame shader costs at 512 x 512: one coverage pass of a checker
// (reduction blit, 16 x 16 read-back and decode) and one display render of the result material, each with its
// time as a multiple of a memcpy of the same 1 MiB measured in the same run ("ratio_to_memcpy").
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/objects/World.h"
#include "engine/render/Graphics.h"
#include "engine/render/KernelRunner.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShaderRegistry.h"
#include "engine/render/Texture2D.h"
#include "gameplay/ProgressChecker.h"
#include "gameplay/shaders/SurfaceShaders.h"
#include "bench/MemcpyBaseline.h"

namespace {

using Clock = std::chrono::steady_clock;

// Each benchmark runs between a SetUp that builds the masks and the noise paint and a TearDown
// that resets the engine's world and shader registry, so no run inherits another's scene. The
// objects under test are built first, then Measure times the loop alone and divides the mean
// iteration by the memcpy yardstick. SetUp takes that yardstick before building anything, which
// keeps its copying out of the timed loop. A thread count set at the head of a benchmark lasts
// until TearDown puts 0 back.
constexpr int kSide = 512;
constexpr size_t kBytes = static_cast<size_t>(kSide) * kSide * 4;  // 1 MiB

// A disc mask of the given radius in pixels around the centre.
Engine::Ref<Engine::Texture2D> Disc(float radius) {
    std::vector<uint8_t> bytes(static_cast<size_t>(kSide) * kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // The indices run from 0 to 511, so 255.5 is their middle: columns 255 and 256 both
            // lie 0.5 away and the disc is symmetric.
            const float d = std::hypot(static_cast<float>(x) - 255.5f, static_cast<float>(y) - 255.5f);
            bytes[static_cast<size_t>(y) * kSide + x] = d < radius ? 255 : 0;
        }
    }
    auto texture = Engine::Object::Create<Engine::Texture2D>(kSide, kSide, Engine::TextureFormat::R8, false);
    texture->LoadRawTextureData(bytes);
    return texture;
}

class CoverageFixture : public benchmark::Fixture {
public:
    void SetUp(benchmark::State&) override {
        BenchBaseline::MemcpySeconds();
        RegisterSurfaceShaders();
        // The smaller disc lies wholly inside the larger, leaving a ring 50 pixels wide that
        // belongs to fullMask alone; both stay clear of the picture's edge.
        mask = Disc(150.0f);
        fullMask = Disc(200.0f);
        paint = Engine::Object::Create<Engine::RenderTexture>(kSide, kSide, 0);
        auto pixels = paint->colorBuffer();
        uint32_t state = 12345;
        for (uint8_t& b : pixels) {
            // The fixed seed gives the same bytes on each run, and the arithmetic wraps modulo
            // 2^32. The byte is taken from the top because the low bits of such a generator repeat
            // quickly: bit 0 merely alternates. The first step gives 87628868, whose top byte is
            // 5.
            state = state * 1664525u + 1013904223u;
            b = static_cast<uint8_t>(state >> 24);
        }
    }
    void TearDown(benchmark::State&) override {
        // Undoes the single-thread setting, which is held by KernelRunner and not by the fixture,
        // so it would carry over into the next benchmark.
        Engine::KernelRunner::SetThreadCount(0);
        Engine::World::ResetForTests();
        Engine::ShaderRegistry::ResetForTests();
    }

    template <class Body>
    void Measure(benchmark::State& state, Body&& body) {
        const Clock::time_point start = Clock::now();
        for (auto _ : state) {
            body();
            benchmark::ClobberMemory();
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        // A mean over the whole loop, so pauses of the machine count in it. With 1000 iterations
        // in 0.5 s and a yardstick of 0.05 ms, the ratio is 0.0005 / 0.00005 = 10.
        state.counters["ratio_to_memcpy"] = seconds / static_cast<double>(state.iterations()) / BenchBaseline::MemcpySeconds();
    }

    // The result material as a drawing configures it: paint, three liquid colours, the current mask shown, a
    // grey surface texture and height map with effect on every liquid, a raised rim, five live waves, specular.
    Engine::Ref<Engine::Material> DisplayMaterial() const {
        auto material = Engine::Object::Create<Engine::Material>(Engine::Shader::Find(SurfaceShaders::SurfaceResult));
        material->SetTexture("_Texture", paint);
        material->SetColor("_LiquidColorR", Engine::Color(0.98f, 0.95f, 0.9f, 1.0f));
        material->SetColor("_LiquidColorG", Engine::Color(0.42f, 0.26f, 0.15f, 1.0f));
        material->SetColor("_LiquidColorB", Engine::Color(0.3f, 0.17f, 0.1f, 1.0f));
        material->SetTexture("_MaskR", mask);
        material->SetTexture("_MaskG", Engine::Texture2D::blackTexture());
        material->SetTexture("_MaskB", Engine::Texture2D::blackTexture());
        material->SetColor("_MaskColor", Engine::Color(0.45f, 0.28f, 0.16f, 1.0f));
        auto grey = Engine::Object::Create<Engine::Texture2D>(64, 64, Engine::TextureFormat::R8, false);
        std::vector<uint8_t> noise(64 * 64);
        // Bits 24 to 31 of the product scatter neighbouring indices: 1 gives 158 and 2 gives 60,
        // so the texture varies from texel to texel yet is the same on each run.
        for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<uint8_t>((i * 2654435761u) >> 24);
        grey->LoadRawTextureData(noise);
        material->SetTexture("_CoffeeTexture", grey);
        material->SetTexture("_NormalMap", grey);
        material->SetVector("_MaskedNormalMapEffect", Engine::Vector4(0.5f, 0.5f, 0.5f, 0.0f));
        material->SetVector("_NormalMapLightDir", Engine::Vector4(0.4f, -0.8f, 0.45f, 0.0f));
        material->SetFloat("_PerimeterCoeff", 2.0f);
        std::vector<Engine::Vector4> waves;
        for (int i = 0; i < 5; ++i) waves.emplace_back(0.3f + 0.1f * i, 0.5f, 2.5f - 0.4f * i, 4.0f);
        material->SetVectorArray("_Wave", waves);
        material->SetInt("_F_specular", 1);
        material->SetFloat("_SpecBorder", 0.3f);
        material->SetFloat("_SpecShininess", 0.6f);
        material->SetFloat("_SpecIntensity", 0.4f);
        return material;
    }

    Engine::Ref<Engine::Texture2D> mask;
    Engine::Ref<Engine::Texture2D> fullMask;
    Engine::Ref<Engine::RenderTexture> paint;
};

BENCHMARK_F(CoverageFixture, Memcpy1MiB)(benchmark::State& state) {
    std::vector<uint8_t> from(kBytes, 7);
    std::vector<uint8_t> to(kBytes);
    Measure(state, [&] {
        std::memcpy(to.data(), from.data(), kBytes);
        // Makes the destination visible outside, so that together with ClobberMemory in Measure
        // the compiler must keep the copy.
        benchmark::DoNotOptimize(to.data());
    });
}

BENCHMARK_F(CoverageFixture, CoveragePass512)(benchmark::State& state) {
    // Built before Measure, so its construction stays out of the time.
    ProgressChecker checker(paint, mask, fullMask, RGBChannelType::G);
    int m = 0, in = 0, out = 0, outOut = 0;
    Measure(state, [&] { benchmark::DoNotOptimize(checker.GetFinalProgress(m, in, out, outOut)); });
}

BENCHMARK_F(CoverageFixture, CoveragePass512SingleThread)(benchmark::State& state) {
    Engine::KernelRunner::SetThreadCount(1);
    ProgressChecker checker(paint, mask, fullMask, RGBChannelType::G);
    int m = 0, in = 0, out = 0, outOut = 0;
    Measure(state, [&] { benchmark::DoNotOptimize(checker.GetFinalProgress(m, in, out, outOut)); });
}

BENCHMARK_F(CoverageFixture, DisplayRender512)(benchmark::State& state) {
    auto material = DisplayMaterial();
    auto target = Engine::Object::Create<Engine::RenderTexture>(kSide, kSide, 0);
    // The blit's source is plain black because the paint reaches the material through _Texture.
    Measure(state, [&] { Engine::Graphics::Blit(Engine::Texture2D::blackTexture(), target, material); });
}

BENCHMARK_F(CoverageFixture, DisplayRender512SingleThread)(benchmark::State& state) {
    Engine::KernelRunner::SetThreadCount(1);
    auto material = DisplayMaterial();
    auto target = Engine::Object::Create<Engine::RenderTexture>(kSide, kSide, 0);
    Measure(state, [&] { Engine::Graphics::Blit(Engine::Texture2D::blackTexture(), target, material); });
}

}  // namespace
