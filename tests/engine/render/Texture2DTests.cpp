// CPU textures: sampling rules, pixel access by layout, readability, shared textures and copies.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/errors/Exception.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace Engine;
using RenderTests::MakeTexture;
using RenderTests::RenderWorld;

namespace {

// Checks CPU textures from three sides: how uv coordinates turn into texels, how colours are
// stored in each layout, and who may touch the pixels. Most tests load known bytes, act through
// one access path and read back through another, so that an error in one does not hide in the
// other. Wrap mode, filter mode and readability are state of the texture and affect later calls,
// which makes the order of calls matter. Apply with a true second argument ends CPU access, so
// bytes must be loaded before it.
constexpr float kTolerance = 1e-6f;

// Converts a stored byte to the channel value it reads back as, for example 51 / 255 = 0.2.
float Byte(int b) { return static_cast<float>(b) / 255.0f; }

}  // namespace

// Texel centres sit at half steps, so the position in texels is u * width - 0.5. For u = 0.375 and
// width 4 that is 1.5 - 0.5 = 1, exactly texel 1, and a fraction blends the two neighbours.
TEST(Texture2D, BilinearSamplesTexelCentresBetweenThemAndAtTheEdges) {
    RenderWorld world;
    // Row 0: 0, 100, 200, 250; row 1: 40, 140, 240, 250.
    auto texture = MakeTexture(4, 2, TextureFormat::R8, {0, 100, 200, 250, 40, 140, 240, 250});
    struct Case {
        const char* what;
        float u;
        float v;
        TextureWrapMode wrap;
        float red;
    };
    // Worked cases: u = 0.1875 gives position 0.25, so 0 + 0.25 * 100 = 25. The centre of four
    // texels averages 100, 200, 140 and 240 to 170. With Repeat, u = 0 gives -0.5, half of texel 3
    // and half of texel 0, (250 + 0) / 2 = 125; u = 1.375 gives 5, which wraps to texel 1.
    const Case cases[] = {
        {"centre of texel (1, 0)", 0.375f, 0.25f, TextureWrapMode::Clamp, Byte(100)},
        {"centre of texel (2, 1)", 0.625f, 0.75f, TextureWrapMode::Clamp, Byte(240)},
        {"half way between texels 1 and 2", 0.5f, 0.25f, TextureWrapMode::Clamp, Byte(150)},
        {"a quarter of the way from texel 0 to 1", 0.1875f, 0.25f, TextureWrapMode::Clamp, Byte(25)},
        {"half way between the rows", 0.375f, 0.5f, TextureWrapMode::Clamp, Byte(120)},
        {"centre of four texels", 0.5f, 0.5f, TextureWrapMode::Clamp, Byte(170)},
        {"left edge clamps to texel 0", 0.0f, 0.25f, TextureWrapMode::Clamp, Byte(0)},
        {"right edge clamps to texel 3", 1.0f, 0.25f, TextureWrapMode::Clamp, Byte(250)},
        {"below the texture clamps to row 0", 0.375f, -3.0f, TextureWrapMode::Clamp, Byte(100)},
        {"above the texture clamps to row 1", 0.375f, 7.0f, TextureWrapMode::Clamp, Byte(140)},
        {"left edge repeats half of texel 3", 0.0f, 0.25f, TextureWrapMode::Repeat, Byte(125)},
        {"one whole repeat to the right", 1.375f, 0.25f, TextureWrapMode::Repeat, Byte(100)},
    };
    for (const Case& c : cases) {
        // The cases share one texture, so the wrap mode must be set for each or the previous one
        // would carry over.
        texture->SetWrapMode(c.wrap);
        Color sample = texture->GetPixelBilinear(c.u, c.v);
        EXPECT_NEAR(sample.r, c.red, kTolerance) << c.what;
        // R8 stores red alone; the absent green reads as 0 and the absent alpha as 1, after
        // filtering too.
        EXPECT_EQ(sample.g, 0.0f) << c.what;
        EXPECT_EQ(sample.a, 1.0f) << c.what;
    }
}

TEST(Texture2D, BilinearAtTexelCentresOfAnOddSizeGivesTheTexel) {
    RenderWorld world;
    auto texture = MakeTexture(3, 1, TextureFormat::RGBA32, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120});
    for (int i = 0; i < 3; ++i) {
        // Centres such as 0.5 / 3 have no exact float value, so a trace of the neighbouring texel
        // may blend in. The tolerance below is therefore wider than kTolerance.
        Color sample = texture->GetPixelBilinear((i + 0.5f) / 3.0f, 0.5f);
        EXPECT_NEAR(sample.r, Byte(10 + 40 * i), 1e-5f) << i;
        EXPECT_NEAR(sample.a, Byte(40 + 40 * i), 1e-5f) << i;
    }
}

TEST(Texture2D, PixelsReadBackInEveryLayout) {
    RenderWorld world;
    // These values fall on whole bytes, 51, 102, 153 and 204, so the byte layouts can be compared
    // exactly without rounding getting in the way.
    const Color written(0.2f, 0.4f, 0.6f, 0.8f);
    struct Case {
        TextureFormat format;
        Color expected;
        size_t rawBytes;
    };
    // Channels a layout lacks are dropped on writing: the alpha of 0.8 comes back as 1 from R8 and
    // RGB24. The float layout returns the written colour unchanged.
    const Case cases[] = {
        {TextureFormat::R8, Color(Byte(51), 0.0f, 0.0f, 1.0f), 1},
        {TextureFormat::RGB24, Color(Byte(51), Byte(102), Byte(153), 1.0f), 3},
        {TextureFormat::RGBA32, Color(Byte(51), Byte(102), Byte(153), Byte(204)), 4},
        {TextureFormat::ARGB32, Color(Byte(51), Byte(102), Byte(153), Byte(204)), 4},
        {TextureFormat::RGBAFloat, written, 16},
    };
    for (const Case& c : cases) {
        auto texture = Object::Create<Texture2D>(2, 2, c.format, false);
        texture->SetPixel(1, 1, written);
        EXPECT_TRUE(ExactlyEqual(texture->GetPixel(1, 1), c.expected)) << TextureFormatName(c.format);
        // Four pixels times the bytes per pixel, so rows carry no padding: RGB24 takes 12 bytes,
        // not 16.
        EXPECT_EQ(texture->GetRawTextureData().size(), 4 * c.rawBytes) << TextureFormatName(c.format);
    }
}

TEST(Texture2D, RawBytesOfFourChannelLayoutsAreRedFirst) {
    RenderWorld world;
    // Both layouts must give the same bytes, although the name ARGB32 suggests alpha first. Code
    // that handles raw data relies on this order.
    for (TextureFormat format : {TextureFormat::RGBA32, TextureFormat::ARGB32}) {
        auto texture = Object::Create<Texture2D>(1, 1, format, false);
        texture->SetPixels32(std::vector<Color32>{Color32(1, 2, 3, 4)});
        auto raw = texture->GetRawTextureData();
        EXPECT_EQ(std::vector<uint8_t>(raw.begin(), raw.end()), (std::vector<uint8_t>{1, 2, 3, 4}));
    }
}

TEST(Texture2D, GetPixelOutsideFollowsTheWrapModeAndSetPixelOutsideWritesNothing) {
    RenderWorld world;
    auto texture = MakeTexture(2, 1, TextureFormat::R8, {10, 20});
    EXPECT_NEAR(texture->GetPixel(5, 0).r, Byte(20), kTolerance);
    texture->SetWrapMode(TextureWrapMode::Repeat);
    // Negative coordinates wrap upwards: -1 becomes 1, where the plain % operator would leave -1.
    EXPECT_NEAR(texture->GetPixel(-1, 0).r, Byte(20), kTolerance);
    // Both axes wrap on their own: x = 2 becomes 0 in a width of 2, and y = 3 becomes 0 in a
    // height of 1.
    EXPECT_NEAR(texture->GetPixel(2, 3).r, Byte(10), kTolerance);
    // Repeat is still set, yet writes do not wrap. If they did, these two calls would turn both
    // texels white.
    texture->SetPixel(2, 0, Color::white);
    texture->SetPixel(-1, 0, Color::white);
    auto raw = texture->GetRawTextureData();
    EXPECT_EQ(std::vector<uint8_t>(raw.begin(), raw.end()), (std::vector<uint8_t>{10, 20}));
}

TEST(Texture2D, PointFilterSamplesTheTexelUnderTheUv) {
    RenderWorld world;
    auto texture = MakeTexture(4, 1, TextureFormat::R8, {0, 100, 200, 250});
    texture->SetFilterMode(FilterMode::Point);
    // Taken after the filter mode is set, so that it samples with Point.
    TextureSampler view = texture->sampler();
    // Point sampling takes the whole part of u * width: 0.26 * 4 = 1.04 is texel 1 and 0.74 * 4 =
    // 2.96 is texel 2, with no blending near the borders. At u = 1 the result is 4, one past the
    // end, and texel 3 is expected.
    EXPECT_NEAR(view.Sample(0.26f, 0.5f).r, Byte(100), kTolerance);
    EXPECT_NEAR(view.Sample(0.74f, 0.5f).r, Byte(200), kTolerance);
    EXPECT_NEAR(view.Sample(1.0f, 0.5f).r, Byte(250), kTolerance);
}

TEST(Texture2D, SetPixelsWithTheWrongCountNamesBothSizes) {
    RenderWorld world;
    auto texture = Object::Create<Texture2D>(2, 2);
    try {
        texture->SetPixels(std::vector<Color>(3));
        FAIL() << "no error";
    } catch (const Core::ArgumentException& error) {
        EXPECT_EQ(error.Message(), "The pixel array holds 3 colours; the block needs 2 x 2 = 4.");
        EXPECT_EQ(error.ParamName(), "colors");
    }
    // Raw data of a length that does not fit is refused as well, instead of being loaded in part.
    EXPECT_THROW(texture->LoadRawTextureData(std::vector<uint8_t>(15)), Core::ArgumentException);
}

TEST(Texture2D, SetPixelsFillsRowsFromTheBottom) {
    RenderWorld world;
    auto texture = Object::Create<Texture2D>(2, 2, TextureFormat::R8, false);
    // The array runs along row 0 first, so index 2 is pixel (0, 1), as the last check confirms.
    texture->SetPixels(
        std::vector<Color>{Color(0.0f, 0, 0), Color(Byte(1), 0, 0), Color(Byte(2), 0, 0), Color(Byte(3), 0, 0)});
    auto raw = texture->GetRawTextureData();
    EXPECT_EQ(std::vector<uint8_t>(raw.begin(), raw.end()), (std::vector<uint8_t>{0, 1, 2, 3}));
    EXPECT_NEAR(texture->GetPixel(0, 1).r, Byte(2), kTolerance);
}

TEST(Texture2D, EveryCpuAccessOfANonReadableTextureFailsWithItsName) {
    RenderWorld world;
    auto texture = MakeTexture(2, 2, TextureFormat::R8, {0, 255, 255, 0});
    texture->SetName("HeartMask");
    // The second argument gives up CPU access. The name is set beforehand because the error
    // message has to contain it.
    texture->Apply(false, true);
    ASSERT_FALSE(texture->isReadable());
    // The arguments are valid in themselves, such as four colours for 2 x 2 pixels, so readability
    // is the one reason left for a call to fail.
    const std::pair<const char*, std::function<void()>> calls[] = {
        {"GetPixelBilinear", [&] { texture->GetPixelBilinear(0.5f, 0.5f); }},
        {"GetPixel", [&] { texture->GetPixel(0, 0); }},
        {"GetPixels", [&] { texture->GetPixels(); }},
        {"GetPixels32", [&] { texture->GetPixels32(); }},
        {"GetRawTextureData", [&] { texture->GetRawTextureData(); }},
        {"SetPixel", [&] { texture->SetPixel(0, 0, Color::white); }},
        {"SetPixels32", [&] { texture->SetPixels32(std::vector<Color32>(4)); }},
        {"EncodeToPNG", [&] { texture->EncodeToPNG(); }},
    };
    for (const auto& [what, call] : calls) {
        try {
            call();
            // ADD_FAILURE records the miss and goes on, so one run reports every accessor that
            // lets the call through; FAIL would stop at the first.
            ADD_FAILURE() << what << " did not fail";
        } catch (const Core::InvalidOperationException& error) {
            EXPECT_EQ(error.Message(),
                      "Texture 'HeartMask' is not readable, the texture memory can not be accessed from code.")
                << what;
        }
    }
}

TEST(Texture2D, NonReadablePixelsStillReachTheDevice) {
    RenderWorld world;
    auto mask = MakeTexture(1, 1, TextureFormat::RGBA32, {9, 8, 7, 6});
    mask->Apply(false, true);
    auto target = Object::Create<RenderTexture>(1, 1, 0);
    // Blit reads the pixels by its own route, so giving up CPU access must not take them away from
    // drawing.
    Graphics::Blit(mask, target);
    EXPECT_EQ(RenderTests::Bytes(*target), (std::vector<uint8_t>{9, 8, 7, 6}));
}

TEST(Texture2D, BlackAndWhiteTexturesAreSharedAndComeBackAfterDestruction) {
    RenderWorld world;
    auto black = Texture2D::blackTexture();
    EXPECT_TRUE(Texture2D::blackTexture() == black);
    EXPECT_EQ(black->width(), 4);
    EXPECT_EQ(black->height(), 4);
    // The shared black is fully transparent, with alpha 0, while the shared white is opaque.
    EXPECT_TRUE(ExactlyEqual(black->GetPixel(3, 3), Color(0.0f, 0.0f, 0.0f, 0.0f)));
    EXPECT_TRUE(ExactlyEqual(Texture2D::whiteTexture()->GetPixel(0, 0), Color(1.0f, 1.0f, 1.0f, 1.0f)));
    // The shared texture can be destroyed like any other object; the next request must detect that
    // and create a new one, not return the dead reference.
    Object::DestroyImmediate(black);
    auto again = Texture2D::blackTexture();
    ASSERT_TRUE(again);
    EXPECT_FALSE(again == black);
}

TEST(Texture2D, CloneAndCopyTextureOwnTheirPixels) {
    RenderWorld world;
    auto original = MakeTexture(2, 1, TextureFormat::RGBA32, {1, 2, 3, 4, 5, 6, 7, 8});
    original->SetName("Picture");
    auto clone = original->Clone();
    auto copy = Object::Create<Texture2D>(2, 1, TextureFormat::R8, false);
    Graphics::CopyTexture(original, copy);
    // Changed after both copies were made: had either shared storage with the original, its first
    // pixel would now read 255.
    original->SetPixel(0, 0, Color::white);
    EXPECT_EQ(clone->name(), "Picture");
    EXPECT_EQ(clone->GetPixels32()[0], Color32(1, 2, 3, 4));
    auto raw = copy->GetRawTextureData();
    // CopyTexture converts between layouts: of the two RGBA pixels just the red bytes 1 and 5 fit
    // into R8.
    EXPECT_EQ(std::vector<uint8_t>(raw.begin(), raw.end()), (std::vector<uint8_t>{1, 5}));
}

TEST(Texture2D, CopyTextureNeedsOneSize) {
    RenderWorld world;
    auto small = Object::Create<Texture2D>(2, 2);
    auto large = Object::Create<Texture2D>(4, 4);
    try {
        // A copy does not scale, so differing sizes are an error and the message gives both.
        Graphics::CopyTexture(small, large);
        FAIL() << "no error";
    } catch (const Core::ArgumentException& error) {
        EXPECT_EQ(error.Message(),
                  "CopyTexture needs textures of one size: the source is 2 x 2, the destination 4 x 4.");
    }
}

TEST(Texture2D, SizesOutsideTheLimitsAreRejected) {
    RenderWorld world;
    try {
        Object::Create<Texture2D>(0, 4);
        FAIL() << "no error";
    } catch (const Core::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "width");
        EXPECT_EQ(error.Message(), "Texture width must be between 1 and 16384, got 0.");
    }
    // 16385 is one above the largest allowed size, and it is passed as the height to show that
    // both dimensions are checked.
    EXPECT_THROW(Object::Create<Texture2D>(4, 16385), Core::ArgumentOutOfRangeException);
}
