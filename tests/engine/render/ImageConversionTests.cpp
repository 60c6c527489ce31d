// Loading PNG / JPEG bytes into textures and encoding textures and render textures to PNG.
#include <gtest/gtest.h>
#include <stb_image.h>
#include <stb_image_write.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/loop/Debug.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/TemporaryFolder.h"

using namespace Engine;
using RenderTests::MakeTexture;
using RenderTests::RenderWorld;

namespace {

// A PNG written by stb itself, rows given top row first as image files store them.
std::vector<uint8_t> PngOf(int width, int height, int channels, const std::vector<uint8_t>& topRowFirst) {
    std::vector<uint8_t> png;
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            auto* out = static_cast<std::vector<uint8_t>*>(context);
            out->insert(out->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
        },
        &png, width, height, channels, topRowFirst.data(), width * channels);
    return png;
}

// The pixels of a PNG as the file stores them, top row first, as RGBA.
std::vector<uint8_t> FileRows(const std::vector<uint8_t>& png, int& width, int& height) {
    int channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &width, &height, &channels, 4);
    std::vector<uint8_t> rows(pixels, pixels + static_cast<size_t>(width) * height * 4);
    stbi_image_free(pixels);
    return rows;
}

std::vector<uint8_t> Raw(const Texture2D& texture) {
    auto raw = texture.GetRawTextureData();
    return {raw.begin(), raw.end()};
}

using TempDir = TestSupport::TemporaryFolder;

std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(ImageConversion, LoadImagePutsTheTopRowOfTheFileLast) {
    RenderWorld world;
    // Top row red, green; bottom row blue, white.
    auto png = PngOf(2, 2, 4, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255});
    auto texture = Object::Create<Texture2D>(4, 4);
    ASSERT_TRUE(texture->LoadImage(png));
    EXPECT_EQ(texture->width(), 2);
    EXPECT_EQ(texture->height(), 2);
    EXPECT_EQ(texture->format(), TextureFormat::RGBA32);
    EXPECT_EQ(texture->GetPixels32()[0], Color32(0, 0, 255, 255));  // (0, 0): bottom-left, v = 0
    EXPECT_EQ(texture->GetPixels32()[1], Color32(255, 255, 255, 255));
    EXPECT_EQ(texture->GetPixels32()[2], Color32(255, 0, 0, 255));  // (0, 1): top-left
    EXPECT_EQ(texture->GetPixels32()[3], Color32(0, 255, 0, 255));
    EXPECT_NEAR(texture->GetPixelBilinear(0.25f, 0.75f).r, 1.0f, 1e-6f);  // upper half is the file's top row
}

TEST(ImageConversion, LoadImageKeepsASingleChannelLayout) {
    RenderWorld world;
    auto png = PngOf(2, 2, 1, {10, 20, 30, 40});
    auto mask = Object::Create<Texture2D>(1, 1, TextureFormat::R8, false);
    ASSERT_TRUE(mask->LoadImage(png, true));
    EXPECT_EQ(mask->format(), TextureFormat::R8);
    EXPECT_FALSE(mask->isReadable());
    auto copy = Object::Create<Texture2D>(2, 2, TextureFormat::R8, false);
    Graphics::CopyTexture(mask, copy);
    EXPECT_EQ(Raw(*copy), (std::vector<uint8_t>{30, 40, 10, 20}));
}

TEST(ImageConversion, AJpegWhoseHuffmanTableHoldsTooManyCodesIsRefused) {
    RenderWorld world;
    // Start of image, then a table whose sixteen counts add up to 272 codes: one more list entry than stb holds.
    std::vector<uint8_t> jpeg = {0xFF, 0xD8, 0xFF, 0xC4};
    const std::size_t length = 2 + 1 + 16 + 272;
    jpeg.push_back(uint8_t(length >> 8));
    jpeg.push_back(uint8_t(length & 0xFF));
    jpeg.push_back(0x00);
    jpeg.insert(jpeg.end(), 16, 17);
    jpeg.insert(jpeg.end(), 272, 0x01);
    jpeg.insert(jpeg.end(), {0xFF, 0xD9});
    auto texture = MakeTexture(1, 1, TextureFormat::RGBA32, {1, 2, 3, 4});
    EXPECT_FALSE(texture->LoadImage(jpeg));
    EXPECT_EQ(Raw(*texture), (std::vector<uint8_t>{1, 2, 3, 4}));
}

// stb takes fill bytes before the start marker, reads a table cut off by the end of the file with zeros for its
// missing counts, and reads all sixteen counts even past a segment too short for them; each way still reaches its
// too-short list.
TEST(ImageConversion, AnOversizedHuffmanTableIsRefusedAfterFillBytesWhenCutOffAndPastItsSegment) {
    RenderWorld world;
    std::vector<uint8_t> cutOff = {0xFF, 0xFF, 0xFF, 0xD8, 0xFF, 0xC4, 0xFF, 0xF8, 0x00};
    cutOff.insert(cutOff.end(), 3, 0xFF);  // three counts of 255, then the file ends
    // A segment of length 4 holds one count (248); the next three bytes are read as counts too.
    const std::vector<uint8_t> pastSegment = {0xFF, 0xFF, 0xFF, 0xD8, 0xFF, 0xFF, 0xC4, 0x00, 0x04,
                                              0x00, 0xF8, 0x60, 0xB0, 0x52, 0x00, 0x00, 0x00};
    for (const auto& jpeg : {cutOff, pastSegment}) {
        auto texture = MakeTexture(1, 1, TextureFormat::RGBA32, {1, 2, 3, 4});
        EXPECT_FALSE(texture->LoadImage(jpeg));
        EXPECT_EQ(Raw(*texture), (std::vector<uint8_t>{1, 2, 3, 4}));
    }
}

TEST(ImageConversion, BytesThatAreNoImageLeaveTheTextureAsItWas) {
    RenderWorld world;
    auto texture = MakeTexture(1, 1, TextureFormat::RGBA32, {1, 2, 3, 4});
    EXPECT_FALSE(texture->LoadImage(std::vector<uint8_t>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(texture->LoadImage(std::vector<uint8_t>{}));
    EXPECT_EQ(texture->width(), 1);
    EXPECT_EQ(Raw(*texture), (std::vector<uint8_t>{1, 2, 3, 4}));
    EXPECT_TRUE(texture->isReadable());
}

TEST(ImageConversion, JpegLoadsToo) {
    RenderWorld world;
    std::vector<uint8_t> grey(8 * 8 * 3, 128);
    std::vector<uint8_t> jpeg;
    stbi_write_jpg_to_func(
        [](void* context, void* data, int size) {
            auto* out = static_cast<std::vector<uint8_t>*>(context);
            out->insert(out->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
        },
        &jpeg, 8, 8, 3, grey.data(), 90);
    auto texture = Object::Create<Texture2D>(1, 1, TextureFormat::RGB24, false);
    ASSERT_TRUE(texture->LoadImage(jpeg));
    EXPECT_EQ(texture->width(), 8);
    EXPECT_NEAR(texture->GetPixel(4, 4).g, 128.0f / 255.0f, 3.0f / 255.0f);
}

TEST(ImageConversion, EncodeToPNGWritesTheTopRowFirstAndRoundTrips) {
    RenderWorld world;
    const std::vector<uint8_t> bottomUp = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,  // row 0
                                           13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
    auto texture = MakeTexture(3, 2, TextureFormat::RGBA32, bottomUp);
    std::vector<uint8_t> png = texture->EncodeToPNG();
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rows = FileRows(png, width, height);
    EXPECT_EQ(width, 3);
    EXPECT_EQ(height, 2);
    EXPECT_EQ(std::vector<uint8_t>(rows.begin(), rows.begin() + 12),
              std::vector<uint8_t>(bottomUp.begin() + 12, bottomUp.end()));
    auto loaded = Object::Create<Texture2D>(1, 1);
    ASSERT_TRUE(loaded->LoadImage(png));
    EXPECT_EQ(Raw(*loaded), bottomUp);
}

// PNG allows empty data chunks; one before the first data must not change the picture (the decoder is spared it).
TEST(ImageConversion, APngWithEmptyDataChunksLoadsTheSamePixels) {
    RenderWorld world;
    const std::vector<uint8_t> pixels = {10, 20, 30, 255, 40, 50, 60, 255};
    auto texture = MakeTexture(2, 1, TextureFormat::RGBA32, pixels);
    std::vector<uint8_t> png = texture->EncodeToPNG();
    const std::vector<uint8_t> emptyData = {0, 0, 0, 0, 'I', 'D', 'A', 'T', 0x35, 0xAF, 0x06, 0x1E};
    const std::size_t afterHeader = 8 + 25;  // signature, then the 13-byte header chunk with its frame
    png.insert(png.begin() + afterHeader, emptyData.begin(), emptyData.end());
    png.insert(png.end() - 12, emptyData.begin(), emptyData.end());  // and one just before the end chunk
    auto loaded = Object::Create<Texture2D>(1, 1);
    ASSERT_TRUE(loaded->LoadImage(png));
    EXPECT_EQ(Raw(*loaded), pixels);
    // An empty data chunk cut off inside its checksum, right after the header: no image, and no fault.
    std::vector<uint8_t> cut(png.begin(), png.begin() + afterHeader + 10);
    EXPECT_FALSE(loaded->LoadImage(cut));
    EXPECT_EQ(Raw(*loaded), pixels);
}

TEST(ImageConversion, EveryLayoutRoundTripsThroughAFile) {
    RenderWorld world;
    TempDir dir;
    for (TextureFormat format : {TextureFormat::R8, TextureFormat::RGB24, TextureFormat::RGBA32}) {
        auto texture = Object::Create<Texture2D>(5, 3, format, false);
        texture->LoadRawTextureData(RenderTests::NoiseBytes(5 * 3 * BytesPerPixel(format), 7));
        const auto path = dir.path() / (std::string(TextureFormatName(format)) + ".png");
        ASSERT_TRUE(texture->WritePng(path.string()));
        auto loaded = Object::Create<Texture2D>(1, 1, format, false);
        ASSERT_TRUE(loaded->LoadImage(ReadFile(path)));
        EXPECT_EQ(Raw(*loaded), Raw(*texture)) << TextureFormatName(format);
    }
}

TEST(ImageConversion, FloatTexturesEncodeClampedToBytes) {
    RenderWorld world;
    auto texture = Object::Create<Texture2D>(1, 1, TextureFormat::RGBAFloat, false);
    texture->SetPixel(0, 0, Color(2.0f, -1.0f, 0.5f, 1.0f));
    auto loaded = Object::Create<Texture2D>(1, 1);
    ASSERT_TRUE(loaded->LoadImage(texture->EncodeToPNG()));
    EXPECT_EQ(loaded->GetPixels32()[0], Color32(255, 0, 128, 255));
}

TEST(ImageConversion, RenderTexturesWriteTheirColourBuffer) {
    RenderWorld world;
    TempDir dir;
    auto target = Object::Create<RenderTexture>(2, 2, 0);
    auto colourBytes = target->colorBuffer();
    const std::vector<uint8_t> bottomUp = RenderTests::NoiseBytes(16, 3);
    std::copy(bottomUp.begin(), bottomUp.end(), colourBytes.begin());
    const auto path = dir.path() / "target.png";
    ASSERT_TRUE(target->WritePng(path.string()));
    auto loaded = Object::Create<Texture2D>(1, 1);
    ASSERT_TRUE(loaded->LoadImage(ReadFile(path)));
    EXPECT_EQ(Raw(*loaded), bottomUp);
}

TEST(ImageConversion, AFileThatCannotBeWrittenIsReportedInTheLog) {
    RenderWorld world;
    TempDir dir;
    auto texture = Object::Create<Texture2D>(1, 1);
    LogCapture log;
    const std::string path = (dir.path() / "missing" / "out.png").string();
    EXPECT_FALSE(texture->WritePng(path));
    EXPECT_TRUE(log.Has(LogType::Error, "WritePng: could not write '" + path + "': cannot open the file for writing"));
}
