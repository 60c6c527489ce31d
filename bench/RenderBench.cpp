// Blit throughput over a 512 x 512 target against memcpy of the same bytes: the copy blit, and a kernel that
// samples bilinearly between texels (four pixels per call, and one), each with its time as a multiple of the
// memcpy's ("ratio_to_memcpy").
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "bench/MemcpyBaseline.h"
#include "engine/objects/World.h"
#include "engine/render/Graphics.h"
#include "engine/render/KernelRunner.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShaderRegistry.h"
#include "engine/render/Texture2D.h"

namespace {

// SetUp fills a source with fixed noise and readies two materials over the same bilinear kernel,
// one sampling four pixels per call and one a single pixel; the benchmarks blit through one of
// them or by a copy. Measure passes the body to the shared yardstick code, which reports the
// median and the fastest iteration. The kernel registrations outlast a benchmark, while the
// textures and materials are made anew in each SetUp.
constexpr int kSide = 512;
constexpr size_t kBytes = static_cast<size_t>(kSide) * kSide * 4;

// Reads "_MainTex" a third of a texel off every centre, so each sample blends four texels: four pixels per
// sampling call, or (PixelByPixel) one.
template <bool PixelByPixel>
class BilinearKernel : public Engine::ShaderKernel {
public:
    int costPerPixel() const override { return 4; }
    void Begin(const Engine::KernelContext& context) override { source = context.mainTexture(); }
    void Run(const Engine::KernelContext&, const Engine::PixelBand& band) const override {
        // With source and target both 512 wide, 0.33 / 512 is a third of a source texel, and dv a
        // quarter. The four weights are then about 0.50, 0.25, 0.17 and 0.08, so none of the four
        // texels can be skipped.
        const float du = 0.33f / static_cast<float>(band.targetWidth);
        const float dv = 0.25f / static_cast<float>(band.targetHeight);
        if constexpr (PixelByPixel) {
            band.ForEachPixel([&](int, int, float u, float v) { return source.SampleBilinear(u + du, v + dv); });
        } else {
            using Engine::PixelLanes::F4;
            // Only u differs between the four lanes; v is shared by a row, so dv goes in once
            // where the row is fetched.
            const F4 offset = Engine::PixelLanes::Splat(du);
            Engine::BilinearRowCache cache;
            band.ForEachQuad([&](int, float v) {
                // The outer function runs once per row, the inner one per four pixels. The inner
                // one is returned and outlives the outer call, so row is held by value, while
                // offset, held by reference, lives in Run.
                return [&, row = source.BilinearRowAt(v + dv, &cache)](int, F4 u, F4(&colors)[4]) {
                    source.SampleLanes4(row, u + offset, colors);
                };
            });
        }
    }

private:
    Engine::TextureSampler source;
};

class RenderFixture : public benchmark::Fixture {
public:
    void SetUp(benchmark::State&) override {
        BenchBaseline::MemcpySeconds();
        // TearDown leaves the registry alone, so from the second SetUp on both names are present;
        // one check covers them as they are registered together.
        if (!Engine::ShaderRegistry::IsRegistered("Bench/Bilinear")) {
            Engine::ShaderRegistry::Register("Bench/Bilinear",
                                             [] { return std::make_unique<BilinearKernel<false>>(); });
            Engine::ShaderRegistry::Register("Bench/BilinearPixelByPixel",
                                             [] { return std::make_unique<BilinearKernel<true>>(); });
        }
        std::vector<uint8_t> noise(kBytes);
        uint32_t state = 12345;
        for (uint8_t& b : noise) {
            state = state * 1664525u + 1013904223u;
            b = static_cast<uint8_t>(state >> 24);
        }
        source = Engine::Object::Create<Engine::Texture2D>(kSide, kSide, Engine::TextureFormat::ARGB32, false);
        source->LoadRawTextureData(noise);
        target = Engine::Object::Create<Engine::RenderTexture>(kSide, kSide, 0);
        target->Create();
        bilinear = Engine::Object::Create<Engine::Material>(Engine::Shader::Find("Bench/Bilinear"));
        bilinearPixelByPixel =
            Engine::Object::Create<Engine::Material>(Engine::Shader::Find("Bench/BilinearPixelByPixel"));
    }
    void TearDown(benchmark::State&) override {
        Engine::KernelRunner::SetThreadCount(0);
        Engine::World::ResetForTests();
    }

    template <class Body>
    void Measure(benchmark::State& state, Body&& body) {
        BenchBaseline::MeasureAgainstMemcpy(state, body);
        state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kBytes));
    }

    Engine::Ref<Engine::Texture2D> source;
    Engine::Ref<Engine::RenderTexture> target;
    Engine::Ref<Engine::Material> bilinear;
    Engine::Ref<Engine::Material> bilinearPixelByPixel;
};

BENCHMARK_F(RenderFixture, Memcpy512)(benchmark::State& state) {
    std::vector<uint8_t> from(kBytes, 7);
    std::vector<uint8_t> to(kBytes);
    Measure(state, [&] {
        std::memcpy(to.data(), from.data(), kBytes);
        benchmark::DoNotOptimize(to.data());
    });
}

BENCHMARK_F(RenderFixture, CopyBlit512)(benchmark::State& state) {
    Measure(state, [&] { Engine::Graphics::Blit(source, target); });
}

BENCHMARK_F(RenderFixture, CopyBlitThroughMaterial512)(benchmark::State& state) {
    // Passes the copy shader as a material where CopyBlit512 passes none, so the gap between the
    // two is what that path costs.
    auto copy = Engine::Object::Create<Engine::Material>(Engine::Shader::Find(Engine::BuiltinShaders::Copy));
    Measure(state, [&] { Engine::Graphics::Blit(source, target, copy); });
}

BENCHMARK_F(RenderFixture, BilinearKernel512)(benchmark::State& state) {
    Measure(state, [&] { Engine::Graphics::Blit(source, target, bilinear); });
}

BENCHMARK_F(RenderFixture, BilinearKernel512SingleThread)(benchmark::State& state) {
    Engine::KernelRunner::SetThreadCount(1);
    Measure(state, [&] { Engine::Graphics::Blit(source, target, bilinear); });
}

BENCHMARK_F(RenderFixture, BilinearKernel512SingleThreadPixelByPixel)(benchmark::State& state) {
    // Differs from the previous benchmark only in the kernel variant, so the two ratios show the
    // gain of sampling four pixels at once.
    Engine::KernelRunner::SetThreadCount(1);
    Measure(state, [&] { Engine::Graphics::Blit(source, target, bilinearPixelByPixel); });
}

BENCHMARK_F(RenderFixture, BilinearSelfBlit512)(benchmark::State& state) {
    // Gives target the noise first. After that each iteration reads what the one before it wrote,
    // so the picture shifts and blurs on while the number of samples stays the same.
    Engine::Graphics::Blit(source, target);
    Measure(state, [&] { Engine::Graphics::Blit(target, target, bilinear); });
}

}  // namespace
