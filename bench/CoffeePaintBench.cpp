// The paint kernels over a 512 x 512 paint texture against memcpy of the same 1 MiB: one stroke frame of each
// pour form and of the stick, an idle frame (no contact), and an idle frame with wash-out on; each reports its
// time as a multiple of the memcpy's ("ratio_to_memcpy").
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/objects/World.h"
#include "engine/render/Graphics.h"
#include "engine/render/KernelRunner.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "gameplay/shaders/PaintShaders.h"
#include "bench/MemcpyBaseline.h"

namespace {

using Clock = std::chrono::steady_clock;

// A blit reads source and writes target, and nothing here paints source again after SetUp, so each
// iteration starts from the same half-painted picture and strokes do not add up. Paint turns a
// shader name into a material for either a stroke or an idle frame, which is then reused for the
// whole loop. Measure times that loop as a mean against the yardstick, which SetUp has taken
// beforehand. A benchmark that wants one thread sets it before measuring, and TearDown puts 0
// back.
constexpr int kSide = 512;
constexpr size_t kBytes = static_cast<size_t>(kSide) * kSide * 4;

class PaintFixture : public benchmark::Fixture {
public:
    void SetUp(benchmark::State&) override {
        BenchBaseline::MemcpySeconds();
        RegisterPaintShaders();
        // A half-painted surface: milk in a disc, a heart-sized full mask around it.
        source = Engine::Object::Create<Engine::RenderTexture>(kSide, kSide, 0);
        target = Engine::Object::Create<Engine::RenderTexture>(kSide, kSide, 0);
        source->Create();
        target->Create();
        uint8_t* p = source->colorBuffer().data();
        std::vector<uint8_t> maskBytes(static_cast<size_t>(kSide) * kSide);
        for (int y = 0; y < kSide; ++y) {
            // p moves on four bytes with each x and is not reset between rows, so it stays on
            // pixel (x, y) as long as the rows follow each other without gaps.
            for (int x = 0; x < kSide; ++x, p += 4) {
                const float d = std::hypot(x - 256.0f, y - 256.0f);
                // Inside radius 80 the first channel holds 220, elsewhere 0; since the mask below
                // reaches to 110, a ring 30 pixels wide is masked but still unpainted.
                p[0] = d < 80.0f ? 220 : 0;
                p[1] = p[2] = 0;
                p[3] = 255;
                maskBytes[static_cast<size_t>(y) * kSide + x] = d < 110.0f ? 255 : 0;
            }
        }
        fullMask = Engine::Object::Create<Engine::Texture2D>(kSide, kSide, Engine::TextureFormat::R8, false);
        fullMask->LoadRawTextureData(maskBytes);
    }
    void TearDown(benchmark::State&) override {
        Engine::KernelRunner::SetThreadCount(0);
        Engine::World::ResetForTests();
    }

    Engine::Ref<Engine::Material> Paint(const char* shader, bool stroke) {
        auto material = Engine::Object::Create<Engine::Material>(Engine::Shader::Find(shader));
        material->SetTexture("_FullMask", fullMask);
        material->SetTexture("_Mask", fullMask);
        material->SetColor("_Color", Engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
        material->SetInt("_IsDrawing", stroke ? 1 : 0);
        if (stroke) {
            // A 0.02 uv step at 60 fps, as a finger moves along a mask.
            material->SetVector("_DistOut0", Engine::Vector4(0.49f, 0.5f, 0.15f, 0.002f));
            // The two points differ by 0.51 - 0.49 = 0.02 in x, the same step _Following carries,
            // about 10 pixels of 512. Change one and the others have to follow to describe the
            // same movement.
            material->SetVector("_DistOut1", Engine::Vector4(0.51f, 0.5f, 0.15f, 0.002f));
            material->SetVector("_Following", Engine::Vector4(0.02f, 0.0f, 2.0f, 0.0f));
        }
        return material;
    }

    template <class Body>
    void Measure(benchmark::State& state, Body&& body) {
        const Clock::time_point start = Clock::now();
        for (auto _ : state) {
            body();
            benchmark::ClobberMemory();
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.counters["ratio_to_memcpy"] = seconds / static_cast<double>(state.iterations()) / BenchBaseline::MemcpySeconds();
        // Counts the picture's 1 MiB per iteration, not what a kernel really reads and writes, so
        // the throughput figure compares with the memcpy's. It needs the final iteration count and
        // so comes after the loop.
        state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kBytes));
    }

    void Blit(const Engine::Ref<Engine::Material>& material) { Engine::Graphics::Blit(source, target, material); }

    Engine::Ref<Engine::RenderTexture> source;
    Engine::Ref<Engine::RenderTexture> target;
    Engine::Ref<Engine::Texture2D> fullMask;
};

BENCHMARK_F(PaintFixture, Memcpy512)(benchmark::State& state) {
    std::vector<uint8_t> from(kBytes, 7);
    std::vector<uint8_t> to(kBytes);
    Measure(state, [&] {
        std::memcpy(to.data(), from.data(), kBytes);
        benchmark::DoNotOptimize(to.data());
    });
}

BENCHMARK_F(PaintFixture, StrokeFrameMilkClamped512)(benchmark::State& state) {
    auto material = Paint(PaintShaders::MilkClampedSpread, true);
    Measure(state, [&] { Blit(material); });
}

BENCHMARK_F(PaintFixture, StrokeFrameMilkUnhindered512)(benchmark::State& state) {
    auto material = Paint(PaintShaders::MilkUnhinderedSpread, true);
    Measure(state, [&] { Blit(material); });
}

BENCHMARK_F(PaintFixture, StrokeFrameCoffee512)(benchmark::State& state) {
    auto material = Paint(PaintShaders::Coffee, true);
    Measure(state, [&] { Blit(material); });
}

BENCHMARK_F(PaintFixture, StrokeFrameTwist512)(benchmark::State& state) {
    auto material = Paint(PaintShaders::Twist, true);
    Measure(state, [&] { Blit(material); });
}

BENCHMARK_F(PaintFixture, StrokeFrameMilkClampedOneThread512)(benchmark::State& state) {
    // Set ahead of the loop; otherwise this is the work of StrokeFrameMilkClamped512, so the two
    // results show what the threads bring.
    Engine::KernelRunner::SetThreadCount(1);
    auto material = Paint(PaintShaders::MilkClampedSpread, true);
    Measure(state, [&] { Blit(material); });
}

BENCHMARK_F(PaintFixture, IdleFrame512)(benchmark::State& state) {
    // The shader and masks of the clamped stroke with _IsDrawing at 0, so the difference from that
    // benchmark is the cost of the contact.
    auto material = Paint(PaintShaders::MilkClampedSpread, false);
    Measure(state, [&] { Blit(material); });
}

BENCHMARK_F(PaintFixture, IdleFrameWithWashOut512)(benchmark::State& state) {
    auto material = Paint(PaintShaders::MilkClampedSpread, false);
    // The one property that sets this apart from IdleFrame512.
    material->SetFloat("_WashOutSpeed", 0.5f);
    Measure(state, [&] { Blit(material); });
}

}  // namespace
