// Tests of the sampler's fast paths against its plain ones: four-lane RGBA filtering against the channel-by-channel
// layouts, and the four-point sampling against one point at a time, bit for bit, at edges and odd coordinates.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/render/TextureSampler.h"

using namespace Engine;

namespace {

std::vector<float> Coordinates() {
    std::vector<float> values = {0.0f,
                                 -0.0f,
                                 1.0f,
                                 0.5f,
                                 1e-9f,
                                 0.999999f,
                                 1.000001f,
                                 -3.7f,
                                 5.2f,
                                 1e7f,
                                 -1e7f,
                                 3e9f,
                                 -3e9f,
                                 std::numeric_limits<float>::infinity(),
                                 -std::numeric_limits<float>::infinity(),
                                 std::numeric_limits<float>::quiet_NaN()};
    uint32_t state = 5;
    for (int i = 0; i < 300; ++i) {
        state = state * 1664525u + 1013904223u;
        values.push_back(-2.0f + 5.0f * static_cast<float>(state >> 8) / 16777216.0f);
    }
    return values;
}

std::vector<uint8_t> NoiseBytes(size_t count, uint32_t seed) {
    std::vector<uint8_t> bytes(count);
    for (uint8_t& b : bytes) {
        seed = seed * 1664525u + 1013904223u;
        b = static_cast<uint8_t>(seed >> 24);
    }
    return bytes;
}

bool SameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

constexpr int kWidth = 7;
constexpr int kHeight = 5;

}  // namespace

TEST(TextureSampler, RgbaFilteringMatchesTheChannelByChannelLayoutsBitForBit) {
    const std::vector<uint8_t> rgba = NoiseBytes(kWidth * kHeight * 4, 11);
    std::vector<uint8_t> rgb, red;
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgb.insert(rgb.end(), {rgba[i], rgba[i + 1], rgba[i + 2]});
        red.push_back(rgba[i]);
    }
    const std::vector<float> coordinates = Coordinates();
    for (TextureWrapMode wrap : {TextureWrapMode::Clamp, TextureWrapMode::Repeat}) {
        const TextureSampler four(rgba.data(), kWidth, kHeight, TextureFormat::RGBA32, FilterMode::Bilinear, wrap);
        const TextureSampler three(rgb.data(), kWidth, kHeight, TextureFormat::RGB24, FilterMode::Bilinear, wrap);
        const TextureSampler one(red.data(), kWidth, kHeight, TextureFormat::R8, FilterMode::Bilinear, wrap);
        for (size_t i = 0; i < coordinates.size(); ++i) {
            const float u = coordinates[i];
            const float v = coordinates[(i * 7 + 3) % coordinates.size()];
            const Color c4 = four.SampleBilinear(u, v);
            const Color c3 = three.SampleBilinear(u, v);
            const Color c1 = one.SampleBilinear(u, v);
            ASSERT_TRUE(SameBits(c4.r, c3.r) && SameBits(c4.g, c3.g) && SameBits(c4.b, c3.b)) << u << ", " << v;
            ASSERT_TRUE(SameBits(c4.r, c1.r)) << u << ", " << v;
        }
    }
}

TEST(TextureSampler, FourPointSamplingGivesEachPointsOwnSample) {
    struct Case {
        TextureFormat format;
        FilterMode filter;
        TextureWrapMode wrap;
    };
    const Case cases[] = {
        {TextureFormat::RGBA32, FilterMode::Bilinear, TextureWrapMode::Clamp},
        {TextureFormat::ARGB32, FilterMode::Bilinear, TextureWrapMode::Clamp},
        {TextureFormat::RGBA32, FilterMode::Bilinear, TextureWrapMode::Repeat},
        {TextureFormat::RGBA32, FilterMode::Point, TextureWrapMode::Clamp},
        {TextureFormat::RGB24, FilterMode::Bilinear, TextureWrapMode::Clamp},
        {TextureFormat::R8, FilterMode::Point, TextureWrapMode::Repeat},
    };
    const std::vector<float> coordinates = Coordinates();
    for (const Case& c : cases) {
        const std::vector<uint8_t> bytes =
            NoiseBytes(static_cast<size_t>(kWidth) * kHeight * BytesPerPixel(c.format), 3);
        const TextureSampler sampler(bytes.data(), kWidth, kHeight, c.format, c.filter, c.wrap);
        for (size_t i = 0; i + 4 <= coordinates.size(); ++i) {
            float u[4], v[4];
            for (size_t k = 0; k < 4; ++k) {
                u[k] = coordinates[i + k];
                v[k] = coordinates[(i * 5 + k * 11) % coordinates.size()];
            }
            PixelLanes::F4 colors[4];
            sampler.SampleLanes4(PixelLanes::F4::Load(u), PixelLanes::F4::Load(v), colors);
            for (int k = 0; k < 4; ++k) {
                const Color expected = sampler.Sample(u[k], v[k]);
                const Color actual = PixelMath::ToColor(colors[k]);
                ASSERT_TRUE(SameBits(actual.r, expected.r) && SameBits(actual.g, expected.g) &&
                            SameBits(actual.b, expected.b) && SameBits(actual.a, expected.a))
                    << TextureFormatName(c.format) << " at " << u[k] << ", " << v[k];
            }
        }
    }
}

TEST(TextureSampler, NoTextureAnswersTheFallbackEverywhere) {
    const Color fallback(0.25f, 0.5f, 0.75f, 1.0f);
    const TextureSampler sampler(fallback);
    PixelLanes::F4 colors[4];
    sampler.SampleLanes4(PixelLanes::F4(0.1f, 0.9f, -3.0f, 7.0f), PixelLanes::Splat(0.5f), colors);
    for (const PixelLanes::F4& lanes : colors) EXPECT_EQ(PixelMath::ToColor(lanes), fallback);
    EXPECT_EQ(sampler.SampleBilinear(0.3f, 0.3f), fallback);
}
