// Render targets: buffers and their byte order, the active target, and reading them back with ReadPixels.
#include <gtest/gtest.h>

#include <vector>

#include "core/errors/Exception.h"
#include "engine/loop/Debug.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace Engine;
using RenderTests::Bytes;
using RenderTests::RenderWorld;

namespace {

// Checks render textures by putting known bytes into them and comparing what comes back, either
// straight from the colour and depth buffers or through Texture2D::ReadPixels. ReadPixels takes no
// source argument: it reads the target last given to RenderTexture::SetActive, so a test has to
// set that shared state before reading. The RenderWorld at the top of each test clears the active
// target, the globals and the registered shaders on both ends, so no test depends on the one
// before it. Raw and Gradient supply the byte copy and a source whose pixels tell their own
// position.
std::vector<uint8_t> Raw(const Texture2D& texture) {
    auto raw = texture.GetRawTextureData();
    return {raw.begin(), raw.end()};
}

// A render texture whose pixel (x, y) holds bytes (x, y, 10 * x + y, 200).
Ref<RenderTexture> Gradient(int width, int height) {
    auto target = Object::Create<RenderTexture>(width, height, 0);
    // Asking for the buffer is enough to create it, so no Create call is needed before writing.
    auto bytes = target->colorBuffer();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Rows are packed without padding, four bytes a pixel: in a 4 x 3 target pixel (1, 1)
            // starts at byte (1 * 4 + 1) * 4 = 20.
            uint8_t* p = bytes.data() + (y * width + x) * 4;
            p[0] = static_cast<uint8_t>(x);
            p[1] = static_cast<uint8_t>(y);
            p[2] = static_cast<uint8_t>(10 * x + y);
            p[3] = 200;
        }
    }
    return target;
}

}  // namespace

TEST(RenderTexture, BuffersExistFromCreateToRelease) {
    RenderWorld world;
    auto target = Object::Create<RenderTexture>(3, 2, 24);
    EXPECT_FALSE(target->IsCreated());
    EXPECT_TRUE(target->Create());
    EXPECT_TRUE(target->IsCreated());
    EXPECT_EQ(target->colorBuffer().size(), 3u * 2u * 4u);
    // Depth holds one float per pixel, 3 * 2 = 6. This has to be an ASSERT because the next line
    // indexes element 5.
    ASSERT_EQ(target->depthBuffer().size(), 6u);
    EXPECT_EQ(target->depthBuffer()[5], 1.0f);
    target->colorBuffer()[0] = 7;
    target->Release();
    EXPECT_FALSE(target->IsCreated());
    EXPECT_EQ(target->colorBuffer()[0], 0);  // used again: created again, cleared
    EXPECT_TRUE(Object::Create<RenderTexture>(2, 2, 0)->depthBuffer().empty());
}

TEST(RenderTexture, OnlyKnownDepthsAreAccepted) {
    RenderWorld world;
    try {
        Object::Create<RenderTexture>(2, 2, 8);
        // FAIL returns from the test rather than throwing, so the catch below sees just the
        // constructor's exception.
        FAIL() << "no error";
    } catch (const Core::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "depth");
        EXPECT_EQ(error.Message(), "Render texture depth must be 0, 16, 24 or 32 bits, got 8.");
    }
}

TEST(RenderTexture, ClearWritesColourBytesInRgbaOrderAndDepth) {
    RenderWorld world;
    auto target = Object::Create<RenderTexture>(1, 1, 16);
    target->Clear(true, true, Color(1.0f, 0.5f, 0.25f, 0.0f), 0.3f);
    // Channels are rounded, not cut: 0.5 * 255 = 127.5 becomes 128 and 0.25 * 255 = 63.75 becomes
    // 64.
    EXPECT_EQ(Bytes(*target), (std::vector<uint8_t>{255, 128, 64, 0}));
    EXPECT_EQ(target->depthBuffer()[0], 0.3f);
}

TEST(RenderTexture, ActiveTargetTurnsNoneWhenDestroyed) {
    RenderWorld world;
    auto target = Object::Create<RenderTexture>(2, 2, 0);
    RenderTexture::SetActive(target);
    EXPECT_TRUE(RenderTexture::active() == target);
    // Nothing has touched the buffers yet, so it is SetActive that created them.
    EXPECT_TRUE(target->IsCreated());
    Object::DestroyImmediate(target);
    EXPECT_FALSE(RenderTexture::active());
}

TEST(RenderTexture, ReadPixelsCopiesRgbaBytesInOrder) {
    RenderWorld world;
    auto target = Object::Create<RenderTexture>(16, 16, 0);
    auto clear = Object::Create<Material>(Shader::Find(BuiltinShaders::Clear));
    clear->SetColor("_Color", Color(1.0f, 0.5f, 0.25f, 0.0f));
    // The empty source is fine here because the clear shader takes its colour from the material's
    // _Color.
    Graphics::Blit({}, target, clear);
    auto result = Object::Create<Texture2D>(16, 16, TextureFormat::ARGB32, false);
    RenderTexture::SetActive(target);
    result->ReadPixels(Rect(0, 0, 16, 16), 0, 0);
    result->Apply();
    RenderTexture::SetActive({});
    auto raw = result->GetRawTextureData();
    EXPECT_EQ(std::vector<uint8_t>(raw.begin(), raw.begin() + 4), (std::vector<uint8_t>{255, 128, 64, 0}));
    EXPECT_EQ(std::vector<uint8_t>(raw.end() - 4, raw.end()), (std::vector<uint8_t>{255, 128, 64, 0}));
}

TEST(RenderTexture, ReadPixelsPlacesARectangleAndConvertsTheLayout) {
    RenderWorld world;
    auto source = Gradient(4, 3);
    RenderTexture::SetActive(source);
    auto result = Object::Create<Texture2D>(3, 3, TextureFormat::R8, false);
    result->ReadPixels(Rect(1, 1, 2, 2), 1, 0);  // source pixels x 1..2, y 1..2 to x 1..2, y 0..1
    // Red holds the source x, so both copied rows read 1, 2. Column 0 and row 2 lie outside the
    // destination block and keep their zeros.
    EXPECT_EQ(Raw(*result), (std::vector<uint8_t>{0, 1, 2, 0, 1, 2, 0, 0, 0}));
    auto rgba = Object::Create<Texture2D>(1, 1, TextureFormat::RGBA32, false);
    rgba->ReadPixels(Rect(3, 2, 1, 1), 0, 0);
    EXPECT_EQ(Raw(*rgba), (std::vector<uint8_t>{3, 2, 32, 200}));
}

TEST(RenderTexture, ReadPixelsOutsideLogsAndCopiesThePartInside) {
    RenderWorld world;
    auto source = Gradient(2, 2);
    RenderTexture::SetActive(source);
    auto result = Object::Create<Texture2D>(2, 2, TextureFormat::R8, false);
    result->SetName("Result");
    // The capture must exist before the call whose message it is to record.
    LogCapture log;
    result->ReadPixels(Rect(1, 0, 2, 2), 0, 0);
    // The rectangle covers source columns 1 and 2, but the source ends at column 1. That column
    // lands in destination column 0, and column 1 stays 0.
    EXPECT_EQ(Raw(*result), (std::vector<uint8_t>{1, 0, 1, 0}));
    EXPECT_TRUE(log.Has(LogType::Error,
                        "ReadPixels: the rectangle (1, 0, 2, 2) to (0, 0) reaches outside the 2 x 2 render texture or "
                        "the 2 x 2 texture 'Result'; only the part inside is read."));
}

TEST(RenderTexture, ReadPixelsWithoutAnActiveTargetFails) {
    RenderWorld world;
    auto result = Object::Create<Texture2D>(2, 2);
    try {
        result->ReadPixels(Rect(0, 0, 2, 2), 0, 0);
        FAIL() << "no error";
    } catch (const Core::InvalidOperationException& error) {
        EXPECT_EQ(error.Message(), "ReadPixels needs an active render texture; set RenderTexture::active first.");
    }
}
