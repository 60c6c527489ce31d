// Tests of the coverage reduction: the four shares per cell, the thresholds, the rounding, the channels.
#include <gtest/gtest.h>

#include <vector>

#include "core/errors/Exception.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "gameplay/shaders/ProgressCheckerKernel.h"
#include "tests/gameplay/shaders/SurfaceShaderTestSupport.h"

using namespace SurfaceShaderTests;

namespace {

// Reduces a paint picture and two masks to 16 x 16 cells and checks the four bytes of a cell,
// where 255 stands for the whole cell. They are the shares inside the mask, painted inside the
// mask, painted outside the mask, and outside the full mask. Inputs are bound to the material
// before the blit. Run blits anew for the one cell it returns, so tests that look at many cells
// blit once and read the result directly.
struct Reduction {
    Engine::Ref<Engine::Material> material;
    Engine::Ref<Engine::RenderTexture> result;

    explicit Reduction(const char* shader)
        : material(Engine::Object::Create<Engine::Material>(Engine::Shader::Find(shader))),
          result(Engine::Object::Create<Engine::RenderTexture>(16, 16, 0)) {}

    // Replaces all three textures, so nothing is left over from an earlier case. An empty
    // reference stands for a missing texture, which the tests expect to read as zero bytes.
    void Bind(Engine::Ref<Engine::Texture> paint, Engine::Ref<Engine::Texture> mask,
              Engine::Ref<Engine::Texture> fullMask) const {
        material->SetTexture("_CurrentStateTexture", paint);
        material->SetTexture("_MaskTexture", mask);
        material->SetTexture("_FullMaskTexture", fullMask);
    }
    // The four shares of cell (i, j).
    std::vector<uint8_t> Run(int i, int j) const {
        // The result doubles as the blit's source; the pictures to be measured come from the
        // material instead.
        Engine::Graphics::Blit(result, result, material);
        return PixelAt(*result, i, j);
    }
};

// At 512 pixels a side, each of the 16 x 16 cells covers 32 x 32 = 1024 pixels.
Engine::Ref<Engine::Texture2D> Uniform(uint8_t value) {
    return MakeMask(512, 512, [value](int, int) { return value; });
}

}  // namespace

TEST(ProgressCheckerKernel, SharesOfTheLeftHalfPicture) {
    ShaderWorld world;
    // Mask and full mask: x < 256. Paint (red): that half, plus x 256..287 for y < 256.
    auto half = MakeMask(512, 512, [](int x, int) { return static_cast<uint8_t>(x < 256 ? 255 : 0); });
    auto paint = MakePaint(512, 512, [](int x, int y, int c) {
        const bool painted = x < 256 || (x < 288 && y < 256);
        return static_cast<uint8_t>(c == 0 && painted ? 255 : 0);
    });
    Reduction reduction(SurfaceShaders::ProgressCheckerRed);
    reduction.Bind(paint, half, half);
    Engine::Graphics::Blit(reduction.result, reduction.result, reduction.material);
    for (int j = 0; j < 16; ++j) {
        for (int i = 0; i < 16; ++i) {
            // Every edge falls on a cell border, so a share is either 0 or 255: x < 256 is columns
            // 0 to 7, and the strip x 256..287, y < 256 is column 8 in rows 0 to 7.
            const bool inMask = i < 8;
            const bool strip = i == 8 && j < 8;
            const std::vector<uint8_t> expected = {
                inMask ? uint8_t{255} : uint8_t{0}, inMask ? uint8_t{255} : uint8_t{0},
                strip ? uint8_t{255} : uint8_t{0}, inMask ? uint8_t{0} : uint8_t{255}};
            // ASSERT stops at the first wrong cell instead of reporting up to 256 of them.
            ASSERT_EQ(PixelAt(*reduction.result, i, j), expected) << "cell " << i << ", " << j;
        }
    }
}

TEST(ProgressCheckerKernel, MaskByte242IsOutsideAnd243Inside) {
    ShaderWorld world;
    auto paint = MakePaint(512, 512, [](int, int, int) { return static_cast<uint8_t>(255); });
    Reduction reduction(SurfaceShaders::ProgressCheckerRed);
    reduction.Bind(paint, Uniform(242), Uniform(242));
    // Everything is painted, so with nothing inside the mask all paint counts as outside it. One
    // step up in the mask byte moves all four shares to the opposite end.
    EXPECT_EQ(reduction.Run(3, 5), (std::vector<uint8_t>{0, 0, 255, 255}));
    reduction.Bind(paint, Uniform(243), Uniform(243));
    EXPECT_EQ(reduction.Run(3, 5), (std::vector<uint8_t>{255, 255, 0, 0}));
}

TEST(ProgressCheckerKernel, ShareIsTheCountRoundedHalfUp) {
    struct Case {
        int pixels;  // inside the mask, in cell (0, 0) only
        uint8_t share;
    };
    // The share is count * 255 / 1024, rounded: 2 pixels give 0.498 and so 0, 3 give 0.747 and so
    // 1. 512 pixels give exactly 127.5, the tie that must go up to 128, and 1022 give 254.502, so
    // 255 is reached before the cell is full.
    const Case cases[] = {{0, 0},     {1, 0},      {2, 0},      {3, 1},     {512, 128},
                          {514, 128}, {1020, 254}, {1022, 255}, {1024, 255}};
    ShaderWorld world;
    Reduction reduction(SurfaceShaders::ProgressCheckerRed);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pixels);
        // The first c.pixels pixels of the cell, row after row.
        auto mask = MakeMask(512, 512, [&](int x, int y) {
            // 514 pixels, for instance, are 16 full rows and 2 pixels of the next. The bounds on x
            // and y keep the neighbouring cells empty.
            return static_cast<uint8_t>(x < 32 && y < 32 && y * 32 + x < c.pixels ? 255 : 0);
        });
        // Only the first share is checked, which needs neither paint nor a full mask.
        reduction.Bind({}, mask, {});
        EXPECT_EQ(reduction.Run(0, 0)[0], c.share);
    }
}

TEST(ProgressCheckerKernel, PaintedNeedsTheScaledChannelToReachTheBorder) {
    struct Case {
        uint8_t value;
        float multiplier;
        float border;  // negative: the declared default
        bool painted;
    };
    // The test is value / 255 * multiplier >= border. 128 gives 0.502 and passes the default
    // border, 127 gives 0.498 and fails; 230 gives 0.902 against 0.9. Equality counts as painted,
    // so value 0 passes a border of 0.
    const Case cases[] = {
        {128, 1.0f, -1.0f, true}, {127, 1.0f, -1.0f, false}, {64, 2.0f, -1.0f, true},   {63, 2.0f, -1.0f, false},
        {230, 1.0f, 0.9f, true},  {229, 1.0f, 0.9f, false},  {255, 0.0f, -1.0f, false}, {1, 1.0f, 0.0f, true},
        {0, 1.0f, 0.0f, true},    {255, 4.0f, 1.0f, true},
    };
    ShaderWorld world;
    auto inside = Uniform(255);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << int{c.value} << " x " << c.multiplier << " >= " << c.border);
        auto paint = MakePaint(512, 512, [&](int, int, int ch) { return ch == 1 ? c.value : uint8_t{0}; });
        // A new material for each case: a negative border leaves the property unset, so a border
        // set by an earlier case must not linger.
        Reduction reduction(SurfaceShaders::ProgressCheckerGreen);
        reduction.Bind(paint, inside, inside);
        reduction.material->SetFloat("_CurrentPixelMultiplier", c.multiplier);
        if (c.border >= 0.0f) reduction.material->SetFloat("_PixelAlphaBorderValue", c.border);
        // The mask covers everything, so the second share is the whole cell or nothing.
        EXPECT_EQ(reduction.Run(15, 15)[1], c.painted ? 255 : 0);
    }
}

TEST(ProgressCheckerKernel, EachShaderReadsItsOwnChannel) {
    ShaderWorld world;
    // Red everywhere, green on the left half, blue nowhere; nothing in the mask.
    auto paint = MakePaint(
        512, 512, [](int x, int, int c) { return static_cast<uint8_t>(c == 0 || (c == 1 && x < 256) ? 255 : 0); });
    const struct {
        const char* shader;
        uint8_t leftOut, rightOut;
    } cases[] = {{SurfaceShaders::ProgressCheckerRed, 255, 255},
                 {SurfaceShaders::ProgressCheckerGreen, 255, 0},
                 {SurfaceShaders::ProgressCheckerBlue, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shader);
        Reduction reduction(c.shader);
        // With an empty mask and a full full mask, paint can only appear in the third share and
        // the other three stay 0.
        reduction.Bind(paint, Uniform(0), Uniform(255));
        EXPECT_EQ(reduction.Run(0, 0), (std::vector<uint8_t>{0, 0, c.leftOut, 0}));
        // Reads the picture that Run has just drawn; column 15 covers x 480..511, in the half
        // without green.
        EXPECT_EQ(PixelAt(*reduction.result, 15, 0), (std::vector<uint8_t>{0, 0, c.rightOut, 0}));
    }
}

TEST(ProgressCheckerKernel, MissingTexturesCountAsZeroBytes) {
    ShaderWorld world;
    // Bind is not called before the first run, so the material's textures are still unset.
    Reduction reduction(SurfaceShaders::ProgressCheckerBlue);
    // No mask, no full mask, no paint: nothing inside, nothing painted, everything outside the full mask.
    EXPECT_EQ(reduction.Run(7, 9), (std::vector<uint8_t>{0, 0, 0, 255}));
    reduction.Bind({}, Uniform(255), Uniform(255));
    EXPECT_EQ(reduction.Run(7, 9), (std::vector<uint8_t>{255, 0, 0, 0}));
}

TEST(ProgressCheckerKernel, SameSharesOnOneThreadAndMany) {
    ShaderWorld world;
    uint32_t state = 99;
    auto next = [&] {
        state = state * 1664525u + 1013904223u;
        // Takes the top byte because the low bits of such a generator repeat after short periods.
        // The fixed seed gives the same pictures in every run.
        return static_cast<uint8_t>(state >> 24);
    };
    auto paint = MakePaint(512, 512, [&](int, int, int) { return next(); });
    auto mask = MakeMask(512, 512, [&](int, int) { return next(); });
    auto full = MakeMask(512, 512, [&](int, int) { return next(); });
    Reduction reduction(SurfaceShaders::ProgressCheckerRed);
    reduction.Bind(paint, mask, full);
    Engine::KernelRunner::SetThreadCount(1);
    Engine::Graphics::Blit(reduction.result, reduction.result, reduction.material);
    // Taken before the second blit, which draws into the same result.
    const auto single = Bytes(*reduction.result);
    Engine::KernelRunner::SetThreadCount(8);
    Engine::Graphics::Blit(reduction.result, reduction.result, reduction.material);
    EXPECT_EQ(Bytes(*reduction.result), single);
    // Noise: bytes above 242 are 13 in 256, so about that share of each cell is inside.
    EXPECT_NEAR(single[0], 255 * 13 / 256, 6);
}

TEST(ProgressCheckerKernel, ChannelNoneHasNoKernel) {
    // The constructor itself must refuse the value, before there is anything to draw.
    EXPECT_THROW(ProgressCheckerKernel(RGBChannelType::None), Core::ArgumentException);
}

TEST(ProgressCheckerKernel, CellsOfAnyWidthAreCounted) {
    ShaderWorld world;
    // 48 x 48 paint: cells of 3 x 3 pixels. Mask x < 24; paint (blue) x < 27 in the lower half.
    auto mask = MakeMask(48, 48, [](int x, int) { return static_cast<uint8_t>(x < 24 ? 255 : 0); });
    auto paint = MakePaint(
        48, 48, [](int x, int y, int c) { return static_cast<uint8_t>(c == 2 && x < 27 && y < 24 ? 255 : 0); });
    Reduction reduction(SurfaceShaders::ProgressCheckerBlue);
    reduction.Bind(paint, mask, mask);
    Engine::Graphics::Blit(reduction.result, reduction.result, reduction.material);
    for (int j = 0; j < 16; ++j) {
        for (int i = 0; i < 16; ++i) {
            const bool inMask = i < 8;
            const bool painted = i < 9 && j < 8;
            // A full cell has only 9 pixels here and must still give 255; dividing by a fixed 1024
            // would give 2. Column 8 in rows 0 to 7 is painted outside both masks: 0, 0, 255, 255.
            const std::vector<uint8_t> expected = {
                inMask ? uint8_t{255} : uint8_t{0}, inMask && painted ? uint8_t{255} : uint8_t{0},
                !inMask && painted ? uint8_t{255} : uint8_t{0}, inMask ? uint8_t{0} : uint8_t{255}};
            ASSERT_EQ(PixelAt(*reduction.result, i, j), expected) << "cell " << i << ", " << j;
        }
    }
}
