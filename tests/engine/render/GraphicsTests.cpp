// Blits through kernels: copies, self-blits, regions, passes, values seen by kernels, and threaded runs.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/errors/Exception.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShaderRegistry.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace Engine;
using RenderTests::Bytes;
using RenderTests::MakeTexture;
using RenderTests::NoiseBytes;
using RenderTests::RenderWorld;

namespace {

// Each pixel takes its left neighbour's colour (the edge pixel repeats).
class ShiftRightKernel : public ShaderKernel {
public:
    // Begin comes before Run and fetches what the pixels need. Run is const, so a kernel cannot
    // set its ordinary members from there.
    void Begin(const KernelContext& context) override { source = context.mainTexture(); }
    void Run(const KernelContext&, const PixelBand& band) const override {
        // At x = 0 this asks for column -1, and the sampler's clamping returns the edge pixel.
        band.ForEachPixel([&](int x, int y, float, float) { return source.Load(x - 1, y); });
    }

private:
    TextureSampler source;
};

// Paints "_Color" inside the pixel rectangle "_Box" (x, y, width, height) only.
class BoxKernel : public ShaderKernel {
public:
    void Begin(const KernelContext& context) override {
        box = context.GetVector(Shader::PropertyToID("_Box"));
        color = context.GetColor(Shader::PropertyToID("_Color"));
    }
    // The vector's floats are cut to whole pixels. The rectangle may reach past the target, since
    // the blit clips it.
    PixelRect Region(const KernelContext&) const override {
        return {static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.z), static_cast<int>(box.w)};
    }
    void Run(const KernelContext&, const PixelBand& band) const override {
        // No test against the box is needed, because the bands handed to Run cover just the
        // region.
        band.ForEachPixel([&](int, int, float, float) { return color; });
    }

private:
    Vector4 box;
    Color color;
};

// Pass p adds 0.25 to channel p of the source.
class ChannelPassesKernel : public ShaderKernel {
public:
    int passCount() const override { return 2; }
    // The pass number is read here and selects the channel: pass 0 raises red, pass 1 green. One
    // step of 0.25 is 63.75 of 255, stored as 64.
    void Begin(const KernelContext& context) override {
        source = context.mainTexture();
        channel = context.pass();
    }
    void Run(const KernelContext&, const PixelBand& band) const override {
        band.ForEachPixel([&](int x, int y, float, float) {
            Color c = source.Load(x, y);
            c[channel] += 0.25f;
            return c;
        });
    }

private:
    TextureSampler source;
    int channel = 0;
};

// Bilinear sample of "_MainTex" through a wavy distortion of the uv: every pixel reads between texels.
class WavyKernel : public ShaderKernel {
public:
    int costPerPixel() const override { return 4; }
    void Begin(const KernelContext& context) override { source = context.mainTexture(); }
    void Run(const KernelContext&, const PixelBand& band) const override {
        band.ForEachPixel([&](int, int, float u, float v) {
            // The distortion depends on u and v alone and not on the band, so the result must be
            // the same however the rows are divided among threads.
            return source.SampleBilinear(u + 0.013f * std::sin(v * 40.0f), v + 0.007f * std::cos(u * 25.0f));
        });
    }

private:
    TextureSampler source;
};

// "_MainTex" by its filter a little off each pixel centre, inside the pixel rectangle "_Box": four pixels per
// sampling call (Quad), or one.
template <bool Quad>
class OffsetSampleKernel : public ShaderKernel {
public:
    void Begin(const KernelContext& context) override {
        source = context.mainTexture();
        box = context.GetVector(Shader::PropertyToID("_Box"));
    }
    PixelRect Region(const KernelContext&) const override {
        return {static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.z), static_cast<int>(box.w)};
    }
    void Run(const KernelContext&, const PixelBand& band) const override {
        // On the 7 x 5 source used below, the shift is about 0.15 texel in x and 0.07 in y. Both
        // branches must use the same shift, or their bytes could not be compared.
        constexpr float kDu = 0.021f, kDv = -0.013f;
        if constexpr (Quad) {
            // Local to Run, so each band has its own cache and concurrent bands do not share
            // writable state.
            BilinearRowCache cache;
            // The outer function runs once per row and returns the one that does the pixels, so
            // the work for v is done once and not for every four pixels.
            band.ForEachQuad([&](int, float v) {
                // The row is captured by value because the returned function outlives the outer
                // call that computed it. The cache can be held by address, as it lives until Run
                // ends.
                return [&, row = source.RowAt(v + kDv, &cache)](int, PixelLanes::F4 u, PixelLanes::F4(&colors)[4]) {
                    source.SampleLanes4(row, u + PixelLanes::Splat(kDu), colors);
                };
            });
        } else {
            band.ForEachPixel([&](int, int, float u, float v) { return source.Sample(u + kDu, v + kDv); });
        }
    }

private:
    TextureSampler source;
    Vector4 box;
};

// Reports what the kernel context answered, as pixel (0, 0).
class ProbeKernel : public ShaderKernel {
public:
    void Begin(const KernelContext& context) override {
        speed = context.GetFloat(Shader::PropertyToID("_Speed"));
        time = context.GetVector(Shader::PropertyToID("_Time"));
        // The colour is the fallback for a mask that is not set. Its green of 1 tells it apart
        // from a black texture.
        mask = context.Sampler(Shader::PropertyToID("_Mask"), Color(0.0f, 1.0f, 0.0f, 1.0f));
        // True just for a value set on the material itself; a global of the same name does not
        // count.
        own = context.HasProperty(Shader::PropertyToID("_Speed"));
    }
    void Run(const KernelContext&, const PixelBand& band) const override {
        // Each answer gets its own channel: red the speed, green the y of the time, blue the green
        // of the mask, and alpha 1 or 0.5 for whether the speed is the material's own.
        band.ForEachPixel(
            [&](int, int, float, float) { return Color(speed, time.y, mask.Load(0, 0).g, own ? 1.0f : 0.5f); });
    }

private:
    float speed = 0.0f;
    Vector4 time;
    TextureSampler mask;
    bool own = false;
};

// Fails in the band that holds row 100, with yEnd exclusive, so exactly one band throws however
// the rows are split. The target must be more than 100 rows high for that to happen.
class ThrowingKernel : public ShaderKernel {
public:
    int costPerPixel() const override { return 1000; }
    void Run(const KernelContext&, const PixelBand& band) const override {
        if (band.yBegin <= 100 && 100 < band.yEnd) throw std::runtime_error("kernel failed on row 100");
    }
};

// Registers the kernel under the name on first use, since several tests ask for the same one. A
// name must stay with one kernel type: a second type under a name already taken would be ignored
// and the first one would run.
template <class Kernel>
Ref<Material> MaterialOf(const char* name) {
    if (!ShaderRegistry::IsRegistered(name)) {
        ShaderRegistry::Register(name, [] { return std::make_unique<Kernel>(); });
    }
    return Object::Create<Material>(Shader::Find(name));
}

// Fills the target by writing straight to its bytes, without a blit. The bytes must not exceed
// width * height * 4, as std::copy does not check the room.
Ref<RenderTexture> TargetWith(int width, int height, const std::vector<uint8_t>& bytes) {
    auto target = Object::Create<RenderTexture>(width, height, 0);
    auto view = target->colorBuffer();
    std::copy(bytes.begin(), bytes.end(), view.begin());
    return target;
}

}  // namespace

TEST(Graphics, BlitWithoutMaterialCopiesTheBytes) {
    RenderWorld world;
    const auto bytes = NoiseBytes(8 * 4 * 4, 1);
    auto source = MakeTexture(8, 4, TextureFormat::RGBA32, bytes);
    auto target = Object::Create<RenderTexture>(8, 4, 0);
    Graphics::Blit(source, target);
    EXPECT_EQ(Bytes(*target), bytes);
    // The blit leaves its target as the active render texture, which callers can observe
    // afterwards.
    EXPECT_TRUE(RenderTexture::active() == target);
}

TEST(Graphics, BlitConvertsOtherLayoutsAndSizes) {
    RenderWorld world;
    auto mask = MakeTexture(2, 1, TextureFormat::R8, {0, 255});
    auto same = Object::Create<RenderTexture>(2, 1, 0);
    Graphics::Blit(mask, same);
    // A one-channel texture reads as red, with green and blue 0 and alpha full.
    EXPECT_EQ(Bytes(*same), (std::vector<uint8_t>{0, 0, 0, 255, 255, 0, 0, 255}));
    auto wide = Object::Create<RenderTexture>(4, 1, 0);
    Graphics::Blit(mask, wide);  // bilinear: centres at 1/8, 3/8, 5/8, 7/8 of the two texels
    auto bytes = Bytes(*wide);
    EXPECT_EQ(bytes[0], 0);
    // The pixel centre 3/8 lies at 3/8 * 2 - 0.5 = 0.25 between the texels, so 0.25 * 255 = 63.75
    // becomes 64. The next one is at 0.75, which gives 191. The outer two fall beyond the texel
    // centres and clamp to 0 and 255.
    EXPECT_EQ(bytes[4], 64);
    EXPECT_EQ(bytes[8], 191);
    EXPECT_EQ(bytes[12], 255);
}

TEST(Graphics, SelfBlitReadsThePictureAsItWasBeforeThePass) {
    RenderWorld world;
    // One row of four pixels with red 10, 20, 30, 40.
    auto target = TargetWith(4, 1, {10, 0, 0, 255, 20, 0, 0, 255, 30, 0, 0, 255, 40, 0, 0, 255});
    auto shift = MaterialOf<ShiftRightKernel>("Test/ShiftRight");
    Graphics::Blit(target, target, shift);
    // Reading from the picture while it is being overwritten from left to right would smear the
    // first 10 over the whole row. The expected 10, 10, 20, 30 needs the state from before the
    // pass.
    EXPECT_EQ(Bytes(*target), (std::vector<uint8_t>{10, 0, 0, 255, 10, 0, 0, 255, 20, 0, 0, 255, 30, 0, 0, 255}));
    Graphics::Blit(target, target, shift);
    EXPECT_EQ(Bytes(*target), (std::vector<uint8_t>{10, 0, 0, 255, 10, 0, 0, 255, 10, 0, 0, 255, 20, 0, 0, 255}));
}

TEST(Graphics, PingPongBlitsAlternateSourceAndTarget) {
    RenderWorld world;
    auto rt1 = TargetWith(4, 1, {10, 0, 0, 255, 20, 0, 0, 255, 30, 0, 0, 255, 40, 0, 0, 255});
    auto rt2 = Object::Create<RenderTexture>(4, 1, 0);
    auto shift = MaterialOf<ShiftRightKernel>("Test/ShiftRight");
    Graphics::Blit(rt1, rt2, shift);
    Graphics::Blit(rt2, rt1, shift);
    // The first blit leaves 10, 10, 20, 30 in rt2, and the second shifts that once more into rt1.
    // The result equals two self-blits.
    EXPECT_EQ(Bytes(*rt1), (std::vector<uint8_t>{10, 0, 0, 255, 10, 0, 0, 255, 10, 0, 0, 255, 20, 0, 0, 255}));
    // The material keeps the source of its last blit as its main texture.
    EXPECT_TRUE(shift->mainTexture() == rt2);
}

TEST(Graphics, OutsideTheKernelsRegionTheSourceIsCopied) {
    RenderWorld world;
    const auto sourceBytes = NoiseBytes(6 * 5 * 4, 9);
    auto source = MakeTexture(6, 5, TextureFormat::RGBA32, sourceBytes);
    // Prefilled with 77 so that a pixel the blit failed to write would show up: outside the box
    // the old target must be replaced by the source.
    auto target = TargetWith(6, 5, std::vector<uint8_t>(6 * 5 * 4, 77));
    auto box = MaterialOf<BoxKernel>("Test/Box");
    box->SetVector("_Box", Vector4(1, 2, 3, 2));  // x 1..3, y 2..3
    box->SetColor("_Color", Color::white);
    Graphics::Blit(source, target, box);
    auto bytes = Bytes(*target);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 6; ++x) {
            const bool inside = x >= 1 && x < 4 && y >= 2 && y < 4;
            for (int c = 0; c < 4; ++c) {
                // Byte index of channel c, with y counted in rows of 6 pixels. The source has the
                // same size and layout, so the same index serves both.
                const size_t i = (y * 6 + x) * 4 + c;
                EXPECT_EQ(bytes[i], inside ? 255 : sourceBytes[i]) << x << ", " << y;
            }
        }
    }
}

TEST(Graphics, FourPixelKernelsWriteWhatOnePixelKernelsWrite) {
    struct Case {
        int x;
        int width;  // of the region; the band's rows end inside a group of four unless a multiple of 4
        FilterMode filter;
        TextureWrapMode wrap;
    };
    // The widths leave 1, 2, 3 or no pixels after the last full group of four: 13 = 3 * 4 + 1 and
    // 11 = 2 * 4 + 3. Start columns other than multiples of 4 are included too, and 5 + 8 and 2 +
    // 11 end exactly at the target's right edge of 13.
    const Case cases[] = {
        {0, 1, FilterMode::Bilinear, TextureWrapMode::Clamp},  {1, 2, FilterMode::Bilinear, TextureWrapMode::Repeat},
        {2, 3, FilterMode::Bilinear, TextureWrapMode::Clamp},  {3, 5, FilterMode::Bilinear, TextureWrapMode::Repeat},
        {0, 8, FilterMode::Bilinear, TextureWrapMode::Clamp},  {5, 8, FilterMode::Point, TextureWrapMode::Repeat},
        {0, 13, FilterMode::Bilinear, TextureWrapMode::Clamp}, {2, 11, FilterMode::Point, TextureWrapMode::Clamp},
    };
    RenderWorld world;
    auto quad = MaterialOf<OffsetSampleKernel<true>>("Test/OffsetSampleQuad");
    auto single = MaterialOf<OffsetSampleKernel<false>>("Test/OffsetSample");
    for (const Case& c : cases) {
        auto source = MakeTexture(7, 5, TextureFormat::RGBA32, NoiseBytes(7 * 5 * 4, 21));
        source->SetFilterMode(c.filter);
        source->SetWrapMode(c.wrap);
        // Both targets start with the same bytes, so any difference afterwards comes from the
        // kernels.
        const auto before = NoiseBytes(13 * 6 * 4, 4);
        auto byQuads = TargetWith(13, 6, before);
        auto byPixels = TargetWith(13, 6, before);
        // Rows 1 to 4 of 6, which leaves a row above and below the region where the plain source
        // copy is compared as well.
        for (const auto& material : {quad, single}) material->SetVector("_Box", Vector4(c.x, 1, c.width, 4));
        Graphics::Blit(source, byQuads, quad);
        Graphics::Blit(source, byPixels, single);
        EXPECT_EQ(Bytes(*byQuads), Bytes(*byPixels)) << "x " << c.x << ", width " << c.width;
    }
}

TEST(Graphics, ASelfBlitWithARegionKeepsTheRest) {
    RenderWorld world;
    const auto before = NoiseBytes(4 * 4 * 4, 5);
    auto target = TargetWith(4, 4, before);
    auto box = MaterialOf<BoxKernel>("Test/Box");
    // From x = -3 a width of 5 ends before x = 2, and from y = 3 a height of 9 runs past the last
    // row, so two pixels remain.
    box->SetVector("_Box", Vector4(-3, 3, 5, 9));  // clipped to x 0..1, y 3
    box->SetColor("_Color", Color(0.0f, 0.0f, 0.0f, 0.0f));
    Graphics::Blit(target, target, box);
    auto bytes = Bytes(*target);
    for (size_t i = 0; i < bytes.size(); ++i) {
        const size_t pixel = i / 4;
        // Those are 3 * 4 + 0 = 12 and 3 * 4 + 1 = 13. As source and target are one picture, all
        // others must keep their old bytes.
        const bool inside = pixel == 12 || pixel == 13;
        EXPECT_EQ(bytes[i], inside ? 0 : before[i]) << pixel;
    }
}

TEST(Graphics, ClearFillsWithTheColour) {
    RenderWorld world;
    auto target = TargetWith(3, 3, NoiseBytes(36, 2));
    auto clear = Object::Create<Material>(Shader::Find(BuiltinShaders::Clear));
    Graphics::Blit(target, target, clear);
    // With no "_Color" set the fill is transparent black, so alpha is 0 as well.
    EXPECT_EQ(Bytes(*target), std::vector<uint8_t>(36, 0));
    clear->SetColor("_Color", Color(1.0f, 0.0f, 1.0f, 0.5f));
    // With a material the source may be null, as the kernel need not read one.
    Graphics::Blit({}, target, clear);
    const auto bytes = Bytes(*target);
    // The last pixel stands for the fill; an alpha of 0.5 is 127.5 and rounds up to 128.
    EXPECT_EQ(std::vector<uint8_t>(bytes.end() - 4, bytes.end()), (std::vector<uint8_t>{255, 0, 255, 128}));
}

TEST(Graphics, PassMinusOneRunsEveryPassInOrder) {
    RenderWorld world;
    auto source = MakeTexture(1, 1, TextureFormat::RGBA32, {0, 0, 0, 0});
    auto target = Object::Create<RenderTexture>(1, 1, 0);
    auto passes = MaterialOf<ChannelPassesKernel>("Test/ChannelPasses");
    // Pass 1 on its own, so just green is raised.
    Graphics::Blit(source, target, passes, 1);
    EXPECT_EQ(Bytes(*target), (std::vector<uint8_t>{0, 64, 0, 0}));
    // Without a pass argument both run. Pass 0 writes 64 to red, but pass 1 starts from the
    // untouched source and overwrites it with red 0 and green 64.
    Graphics::Blit(source, target, passes);  // each pass from the source: the last one wins
    EXPECT_EQ(Bytes(*target), (std::vector<uint8_t>{0, 64, 0, 0}));
    // Pass 0 turns 0, 64 into 64, 64, and pass 1 reads that result and adds 63.75 to green, which
    // gives 128.
    Graphics::Blit(target, target, passes);  // from itself: the passes build on each other
    EXPECT_EQ(Bytes(*target), (std::vector<uint8_t>{64, 128, 0, 0}));
    try {
        // With two passes the valid numbers are 0 and 1, besides -1 for all of them.
        Graphics::Blit(source, target, passes, 2);
        FAIL() << "no error";
    } catch (const Core::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "pass");
        EXPECT_EQ(error.Message(), "Shader 'Test/ChannelPasses' has 2 passes; pass 2 does not exist.");
    }
}

TEST(Graphics, KernelsReadMaterialValuesThenGlobalsThenFallbacks) {
    RenderWorld world;
    auto target = Object::Create<RenderTexture>(1, 1, 0);
    auto probe = MaterialOf<ProbeKernel>("Test/Probe");
    // Set globally and not on the material, so the probe sees the value while HasProperty answers
    // false.
    Shader::SetGlobalFloat("_Speed", 0.5f);
    Shader::SetGlobalVector("_Time", Vector4(0.0f, 0.25f, 0.0f, 0.0f));
    Graphics::Blit({}, target, probe);
    // The global speed, the global time, no mask (its fallback green), the speed not the material's own.
    EXPECT_EQ(Bytes(*target), (std::vector<uint8_t>{128, 64, 255, 128}));
    // The material's own value now hides the global 0.5, so red becomes 255 and alpha reports
    // ownership. The time is still global and stays 64, and the black mask replaces the green
    // fallback with 0.
    probe->SetFloat("_Speed", 1.0f);
    probe->SetTexture("_Mask", Texture2D::blackTexture());
    Graphics::Blit({}, target, probe);
    EXPECT_EQ(Bytes(*target), (std::vector<uint8_t>{255, 64, 0, 255}));
}

TEST(Graphics, BlitRejectsMissingArguments) {
    RenderWorld world;
    auto target = Object::Create<RenderTexture>(1, 1, 0);
    auto texture = Object::Create<Texture2D>(1, 1);
    EXPECT_THROW(Graphics::Blit(texture, {}), Core::ArgumentNullException);
    // A null source is refused here because a blit without a material has nothing else to draw.
    EXPECT_THROW(Graphics::Blit({}, target), Core::ArgumentNullException);
    // Passing a null material is an error and does not fall back to the plain copy of the call
    // without one.
    EXPECT_THROW(Graphics::Blit(texture, target, {}), Core::ArgumentNullException);
    auto material = Object::Create<Material>(Shader::Find(BuiltinShaders::Copy));
    // Named because the error message identifies the material by name.
    material->SetName("Orphan");
    // The material still exists but its shader is gone, which is a wrong state of a given argument
    // and so a different exception from the null cases above.
    Object::DestroyImmediate(material->shader());
    try {
        Graphics::Blit(texture, target, material);
        FAIL() << "no error";
    } catch (const Core::InvalidOperationException& error) {
        EXPECT_EQ(error.Message(), "Material 'Orphan' has no shader to blit with.");
    }
}

TEST(Graphics, ThreadedBlitsGiveTheSameBytesAsSingleThreadedOnes) {
    RenderWorld world;
    auto source = MakeTexture(512, 512, TextureFormat::RGBA32, NoiseBytes(512 * 512 * 4, 42));
    auto wavy = MaterialOf<WavyKernel>("Test/Wavy");
    auto single = Object::Create<RenderTexture>(512, 512, 0);
    auto threaded = Object::Create<RenderTexture>(512, 512, 0);
    // One thread gives the reference picture; the same blit on eight must match it byte for byte.
    KernelRunner::SetThreadCount(1);
    Graphics::Blit(source, single, wavy);
    KernelRunner::SetThreadCount(8);
    Graphics::Blit(source, threaded, wavy);
    EXPECT_EQ(Bytes(*threaded), Bytes(*single));
    // And a threaded self-blit equals the single-threaded blit of the same picture elsewhere.
    Graphics::Blit(threaded, threaded, wavy);
    KernelRunner::SetThreadCount(1);
    // Builds the reference for the self-blit: the kernel applied to the picture in "single" on one
    // thread and written to a different texture, so source and target cannot interfere.
    Graphics::Blit(single, threaded, wavy);
    auto expected = Bytes(*threaded);
    // Renders the same picture into "single" again, so the self-blit starts from the input the
    // reference was made from.
    Graphics::Blit(source, single, wavy);
    KernelRunner::SetThreadCount(8);
    // Eight threads now read and write one texture. Matching the reference shows that no band saw
    // rows another band had already changed.
    Graphics::Blit(single, single, wavy);
    EXPECT_EQ(Bytes(*single), expected);
}

TEST(Graphics, AKernelErrorReachesTheCallerOnEveryThreadCount) {
    RenderWorld world;
    auto target = Object::Create<RenderTexture>(256, 256, 0);
    auto failing = MaterialOf<ThrowingKernel>("Test/Throwing");
    // With one thread the error can pass straight up, while with eight it may arise on a worker
    // and has to be carried over to the calling thread with its type kept.
    for (int threads : {1, 8}) {
        KernelRunner::SetThreadCount(threads);
        EXPECT_THROW(Graphics::Blit({}, target, failing), std::runtime_error) << threads;
    }
}
