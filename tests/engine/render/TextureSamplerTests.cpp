// Tests of the sampler's fast paths against its plain ones: four-lane RGBA filtering against the channel-by-channel
// layouts, and the four-point sampling (anywhere, and along a row) against one point at a time, bit for bit, at
// edges and odd coordinates.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/render/TextureSampler.h"

using namespace Engine;

namespace {

// Builds textures of pseudo-random bytes, samples them by several routes and requires the results
// to agree. Single-point sampling is the usual reference, and SameColor compares raw bits. The
// noise and the coordinates come from fixed seeds, so a failure printed by an assertion comes back
// on the next run. The coordinate list opens with 16 chosen values, among them both zeros, both
// infinities and NaN, and adds 300 spread from -2 up to 3, so clamping and wrapping are met on
// either side of the unit range.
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
        // The top 24 bits of state fit a float exactly, so dividing by 2 to the 24th gives a
        // fraction from 0 to just under 1, which is stretched to the range from -2 up to 3. A
        // state of 0x80000000 gives the fraction 0.5 and the coordinate -2 + 2.5 = 0.5.
        values.push_back(-2.0f + 5.0f * static_cast<float>(state >> 8) / 16777216.0f);
    }
    return values;
}

// The seed is a by-value parameter advanced locally, so equal arguments give equal bytes and one
// call does not disturb another.
std::vector<uint8_t> NoiseBytes(size_t count, uint32_t seed) {
    std::vector<uint8_t> bytes(count);
    for (uint8_t& b : bytes) {
        seed = seed * 1664525u + 1013904223u;
        // Takes the top byte because the low bits of a generator that wraps at a power of two
        // repeat after short periods; the lowest one merely alternates, which would put a visible
        // pattern into the texture.
        b = static_cast<uint8_t>(seed >> 24);
    }
    return bytes;
}

// With ==, 0.0 and -0.0 would pass as equal and a NaN would differ from itself. Comparing the bits
// tells the zeros apart and accepts a NaN that has the same payload.
bool SameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

bool SameColor(Color a, Color b) {
    return SameBits(a.r, b.r) && SameBits(a.g, b.g) && SameBits(a.b, b.b) && SameBits(a.a, b.a);
}

// Seven columns are not a multiple of the four lanes, so groups of four do not line up with whole
// texture rows.
constexpr int kWidth = 7;
constexpr int kHeight = 5;

}  // namespace

TEST(TextureSampler, RgbaFilteringMatchesTheChannelByChannelLayoutsBitForBit) {
    const std::vector<uint8_t> rgba = NoiseBytes(kWidth * kHeight * 4, 11);
    std::vector<uint8_t> rgb, red;
    // Splits one noise texture into three that share their channel values: 140 RGBA bytes give 105
    // RGB bytes and 35 red ones. Texel 1 occupies bytes 4 to 7, so rgb receives bytes 4, 5 and 6
    // and red receives byte 4.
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
            // Pairs u with a v from elsewhere in the list. Because 7 shares no factor with the 316
            // entries, each entry serves as v exactly once; i = 0 pairs 0.0 with entry 3, which is
            // 0.5. A list length divisible by 7 would leave entries out.
            const float v = coordinates[(i * 7 + 3) % coordinates.size()];
            const Color c4 = four.SampleBilinear(u, v);
            const Color c3 = three.SampleBilinear(u, v);
            const Color c1 = one.SampleBilinear(u, v);
            // Alpha is not compared because RGB24 stores none, and the R8 result is checked for
            // red alone.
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
        // The sampler receives a bare pointer, so bytes has to hold width times height times the
        // format's pixel size, and it is declared first so that it outlives the sampler.
        const TextureSampler sampler(bytes.data(), kWidth, kHeight, c.format, c.filter, c.wrap);
        // Slides a window of four along the list, so an infinity or NaN shares its group with
        // ordinary values and passes through each lane in turn; a lane that affects its neighbour
        // would show. The bound i + 4 <= size keeps coordinates[i + k] in range and gives 313
        // windows for 316 entries.
        for (size_t i = 0; i + 4 <= coordinates.size(); ++i) {
            float u[4], v[4];
            for (size_t k = 0; k < 4; ++k) {
                u[k] = coordinates[i + k];
                // The four v values lie 11 entries apart, so the points of a group fall on
                // unrelated rows. The first group takes entries 0, 11, 22 and 33, which starts
                // with 0.0 and 3e9.
                v[k] = coordinates[(i * 5 + k * 11) % coordinates.size()];
            }
            PixelLanes::F4 colors[4];
            sampler.SampleLanes4(PixelLanes::F4::Load(u), PixelLanes::F4::Load(v), colors);
            for (int k = 0; k < 4; ++k) {
                // Sample follows the sampler's own filter mode, so the point and bilinear cases
                // can share this one check.
                ASSERT_TRUE(SameColor(PixelMath::ToColor(colors[k]), sampler.Sample(u[k], v[k])))
                    << TextureFormatName(c.format) << " at " << u[k] << ", " << v[k];
            }
        }
    }
}

TEST(TextureSampler, RowSamplingGivesEachPointsOwnSample) {
    struct Case {
        const char* name;
        int width;
        int height;
        TextureFormat format;
        FilterMode filter;
        TextureWrapMode wrap;
    };
    // Bilinear filtering blends two neighbouring texels in each direction, so the sizes of one and
    // two are the tightest: with one texel there is no second to read, and with two there is a
    // single pair. Width 8 is exactly two groups of four, and the odd widths leave a remainder.
    const Case cases[] = {
        {"odd width, clamped", 7, 5, TextureFormat::RGBA32, FilterMode::Bilinear, TextureWrapMode::Clamp},
        {"odd width, repeated", 7, 5, TextureFormat::RGBA32, FilterMode::Bilinear, TextureWrapMode::Repeat},
        {"width of two groups", 8, 3, TextureFormat::ARGB32, FilterMode::Bilinear, TextureWrapMode::Clamp},
        {"five texels, repeated", 5, 3, TextureFormat::RGBA32, FilterMode::Bilinear, TextureWrapMode::Repeat},
        {"one texel wide", 1, 4, TextureFormat::RGBA32, FilterMode::Bilinear, TextureWrapMode::Repeat},
        {"one texel high", 6, 1, TextureFormat::RGBA32, FilterMode::Bilinear, TextureWrapMode::Clamp},
        {"two by two", 2, 2, TextureFormat::RGBA32, FilterMode::Bilinear, TextureWrapMode::Clamp},
        {"point filter", 7, 5, TextureFormat::RGBA32, FilterMode::Point, TextureWrapMode::Repeat},
        {"three channels", 7, 5, TextureFormat::RGB24, FilterMode::Bilinear, TextureWrapMode::Clamp},
        {"one channel", 9, 5, TextureFormat::R8, FilterMode::Bilinear, TextureWrapMode::Repeat},
    };
    const std::vector<float> coordinates = Coordinates();
    for (const Case& c : cases) {
        const std::vector<uint8_t> bytes =
            NoiseBytes(static_cast<size_t>(c.width) * c.height * BytesPerPixel(c.format), 17);
        const TextureSampler sampler(bytes.data(), c.width, c.height, c.format, c.filter, c.wrap);
        const float texel = 1.0f / static_cast<float>(c.width);
        // Steps of a texel (one texel per point), of less (enlarged), of more (reduced), backwards and none; three
        // groups of four points after another along each row.
        for (float step : {texel, 0.4f * texel, 2.3f * texel, -texel, 0.0f}) {
            for (size_t i = 0; i < coordinates.size(); ++i) {
                const float v = coordinates[(i * 7 + 3) % coordinates.size()];
                // A row fixes v once for many groups of u. Samples through RowAt must match
                // Sample, which obeys the filter mode, while those through BilinearRowAt must
                // match SampleBilinear; the point filter case is where the two expectations can
                // part.
                const TextureSampler::RowSamples byModeRow = sampler.RowAt(v);
                const TextureSampler::RowSamples bilinearRow = sampler.BilinearRowAt(v);
                for (int group = 0; group < 3; ++group) {
                    // Each group starts four steps after the last one. With a width of 8, a step
                    // of one texel (0.125) and a coordinate of 0.5, group 1 starts at 1.0 and its
                    // lanes hold 1.0, 1.125, 1.25 and 1.375, already past the right edge.
                    const float start = coordinates[i] + static_cast<float>(4 * group) * step;
                    const PixelLanes::F4 u = PixelLanes::Splat(start) + PixelLanes::F4(0.0f, step, 2 * step, 3 * step);
                    PixelLanes::F4 byMode[4], bilinear[4], shared[4];
                    sampler.SampleLanes4(byModeRow, u, byMode);
                    sampler.SampleLanes4(bilinearRow, u, bilinear);
                    // The general four-point call with one v in all its lanes has to agree with
                    // the row route as well.
                    sampler.SampleLanes4(u, PixelLanes::Splat(v), shared);
                    for (int k = 0; k < 4; ++k) {
                        // Reads the coordinate back from the lane instead of working it out again,
                        // since another order of additions could round differently and a
                        // bit-for-bit comparison needs the very same float.
                        const Color expected = sampler.Sample(u[k], v);
                        ASSERT_TRUE(SameColor(PixelMath::ToColor(byMode[k]), expected))
                            << c.name << " at " << u[k] << ", " << v;
                        ASSERT_TRUE(SameColor(PixelMath::ToColor(shared[k]), expected))
                            << c.name << " at " << u[k] << ", " << v;
                        ASSERT_TRUE(SameColor(PixelMath::ToColor(bilinear[k]), sampler.SampleBilinear(u[k], v)))
                            << c.name << " at " << u[k] << ", " << v;
                    }
                }
            }
        }
    }
}

TEST(TextureSampler, RowsSampledThroughACacheGiveEachPointsOwnSample) {
    struct Case {
        const char* name;
        int width;
        int height;
        TextureWrapMode wrap;
        float rowStep;     // texel rows from one row of samples to the next
        float shiftEvery;  // every that many rows the columns shift by a fifth of a texel (0: never)
    };
    const Case cases[] = {
        {"same size", 37, 9, TextureWrapMode::Clamp, 1.0f, 0.0f},
        {"same size, repeated", 37, 9, TextureWrapMode::Repeat, 1.0f, 0.0f},
        {"enlarged rows", 21, 6, TextureWrapMode::Clamp, 0.3f, 0.0f},
        {"reduced rows", 21, 40, TextureWrapMode::Repeat, 2.5f, 0.0f},
        {"columns moving", 37, 9, TextureWrapMode::Clamp, 1.0f, 2.0f},
        {"wider than the cache's rows", 1500, 3, TextureWrapMode::Repeat, 1.0f, 0.0f},
        {"backwards", 37, 9, TextureWrapMode::Repeat, -1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> bytes = NoiseBytes(static_cast<size_t>(c.width) * c.height * 4, 23);
        const TextureSampler sampler(bytes.data(), c.width, c.height, TextureFormat::RGBA32, FilterMode::Bilinear,
                                     c.wrap);
        // Rows of one case share this cache, so what an earlier row left in it is there when a
        // later one asks. Each case gets a new cache because its texture differs. The reference
        // call below takes no cache, so a stale or misplaced row shows up as a mismatch.
        BilinearRowCache cache;
        const float texel = 1.0f / static_cast<float>(c.width);
        for (int r = -2; r < c.height + 3; ++r) {
            // Rows begin before the texture and run past its end: nine rows at a step of 1 take v
            // from -1.63 / 9 = -0.18 to 11.37 / 9 = 1.26. The offset 0.37 keeps the samples off
            // exact texel centres and borders at the steps used here.
            const float v = (static_cast<float>(r) * c.rowStep + 0.37f) / static_cast<float>(c.height);
            // When the shift is on, even rows move by 0.2 of a texel and odd rows do not, so
            // successive rows ask the same cache for different columns.
            const float shift = c.shiftEvery > 0.0f && r % 2 == 0 ? 0.2f * texel : 0.0f;
            const TextureSampler::RowSamples row = sampler.BilinearRowAt(v, &cache);
            // Starts one group left of the texture and ends beyond its right edge: for a width of
            // 37 the last group starts at 40 and covers columns 40 to 43.
            for (int x = -4; x < c.width + 4; x += 4) {
                const PixelLanes::F4 u =
                    (PixelLanes::F4(x, x + 1, x + 2, x + 3) + PixelLanes::Splat(0.29f)) * PixelLanes::Splat(texel) +
                    PixelLanes::Splat(shift);
                PixelLanes::F4 colors[4];
                sampler.SampleLanes4(row, u, colors);
                for (int k = 0; k < 4; ++k) {
                    ASSERT_TRUE(SameColor(PixelMath::ToColor(colors[k]), sampler.SampleBilinear(u[k], v)))
                        << c.name << " at " << u[k] << ", " << v;
                }
            }
        }
    }
}

// A sampler built from a colour alone has no pixels to read, so each route has to return that
// colour, for coordinates outside the unit range too. The four components are exact in binary,
// which leaves no rounding to allow for.
TEST(TextureSampler, NoTextureAnswersTheFallbackEverywhere) {
    const Color fallback(0.25f, 0.5f, 0.75f, 1.0f);
    const TextureSampler sampler(fallback);
    PixelLanes::F4 colors[4];
    sampler.SampleLanes4(PixelLanes::F4(0.1f, 0.9f, -3.0f, 7.0f), PixelLanes::Splat(0.5f), colors);
    for (const PixelLanes::F4& lanes : colors) EXPECT_EQ(PixelMath::ToColor(lanes), fallback);
    sampler.SampleLanes4(sampler.RowAt(0.5f), PixelLanes::F4(0.1f, 0.9f, -3.0f, 7.0f), colors);
    for (const PixelLanes::F4& lanes : colors) EXPECT_EQ(PixelMath::ToColor(lanes), fallback);
    EXPECT_EQ(sampler.SampleBilinear(0.3f, 0.3f), fallback);
}
