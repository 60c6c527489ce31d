// Mask searches over 100 x 100 masks: sampled nearest point, the windowed nearest point, empty-pixel probes and the
// pixel index of a uv.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/objects/Object.h"
#include "engine/objects/World.h"
#include "engine/render/Texture2D.h"
#include "gameplay/NearestPointInTextureSearcher.h"

namespace {

using Engine::Ref;
using Engine::Texture2D;
using Engine::Vector2;
using Searcher = NearestPointInTextureSearcher;

// Builds small masks in memory and asks the searcher for points in them. A pixel's byte sits at
// column + row * 100, and bytes from the threshold up count as inside. Searches for inside pixels
// answer with column / 100, row / 100, while the empty-pixel search answers with the uv of its
// probe. The searches that return a bool also set their output to (-1, -1) on failure, which is
// why several tests fill it with other values first.
constexpr int Side = 100;

// An R8 mask whose byte at (column, row) is byteAt(column, row).
Ref<Texture2D> Mask(const std::function<uint8_t(int, int)>& byteAt) {
    auto texture = Engine::Object::Create<Texture2D>(Side, Side, Engine::TextureFormat::R8, false);
    std::vector<uint8_t> bytes(Side * Side);
    for (int row = 0; row < Side; ++row) {
        for (int column = 0; column < Side; ++column) bytes[column + row * Side] = byteAt(column, row);
    }
    texture->LoadRawTextureData(bytes);
    return texture;
}

// Inside (255) exactly at the listed pixels.
Ref<Texture2D> MaskWithPixels(const std::vector<std::pair<int, int>>& inside) {
    return Mask([&](int column, int row) -> uint8_t {
        for (auto [c, r] : inside) {
            if (c == column && r == row) return 255;
        }
        return 0;
    });
}

// The tolerance is a thousandth of a pixel's width of 0.01, so a neighbouring pixel never passes
// for the expected one.
void ExpectUV(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}

class MaskSearch : public ::testing::Test {
protected:
    Engine::TestWorld world;
};

// Pixel 64 is used because the search samples multiples of 32, so the byte's value alone decides.
// At 241 nothing is inside and the asked point comes back unchanged; at 242 the pixel is found.
TEST_F(MaskSearch, ThresholdIsTheFirstInsideByte) {
    EXPECT_EQ(Searcher::Threshold, 242);
    auto below = Mask([](int column, int row) -> uint8_t { return column == 64 && row == 0 ? 241 : 0; });
    auto at = Mask([](int column, int row) -> uint8_t { return column == 64 && row == 0 ? 242 : 0; });
    ExpectUV(Searcher::GetNearestUV(*below, Vector2(0.9f, 0.9f)), Vector2(0.9f, 0.9f));
    ExpectUV(Searcher::GetNearestUV(*at, Vector2(0.9f, 0.9f)), Vector2(0.64f, 0.0f));
}

// The step of 32 runs through the whole byte array and does not restart per row. Row 0 is sampled
// at columns 0, 32, 64 and 96, and row 1 starts at column 28, since 128 = 100 + 28. When no
// sampled pixel is inside, the asked point itself is the answer, so the caller cannot tell a miss
// from an exact hit.
TEST_F(MaskSearch, NearestUVLooksOnlyAtEvery32ndPixelInReadingOrder) {
    // Pixel 65 is right next to the asked point but is never sampled; pixel 3232 (column 32, row 32) is.
    auto mask = MaskWithPixels({{65, 0}, {32, 32}});
    ExpectUV(Searcher::GetNearestUV(*mask, Vector2(0.65f, 0.0f)), Vector2(0.32f, 0.32f));
    auto unsampled = MaskWithPixels({{65, 0}});
    ExpectUV(Searcher::GetNearestUV(*unsampled, Vector2(0.3f, 0.7f)), Vector2(0.3f, 0.7f));
}

// A later point replaces the best one only if it is strictly nearer, so reading order settles
// ties. Pixel (84, 99) is index 9984 = 312 * 32 and therefore sampled too.
TEST_F(MaskSearch, NearestUVKeepsTheFirstOfEquallyNearPoints) {
    // Pixels 0 and 64 (columns 0 and 64 of row 0) are both 0.32 from (0.32, 0).
    auto mask = MaskWithPixels({{0, 0}, {64, 0}, {84, 99}});
    ExpectUV(Searcher::GetNearestUV(*mask, Vector2(0.32f, 0.0f)), Vector2(0.0f, 0.0f));
    ExpectUV(Searcher::GetNearestUV(*mask, Vector2(0.9f, 0.9f)), Vector2(0.84f, 0.99f));
}

TEST_F(MaskSearch, NearestUVInAreaNearTheEdgeClipsTheWindowAndKeepsToTheCircle) {
    // The window around (0.02, 0.02) of side 0.2 is columns and rows 0..11; its corner pixel (11, 11) lies inside
    // the window but 0.127 away, farther than the half side 0.1.
    auto corner = MaskWithPixels({{11, 11}});
    Vector2 result(5.0f, 5.0f);
    EXPECT_FALSE(Searcher::GetNearestUVInArea(*corner, Vector2(0.02f, 0.02f), 0.2f, result));
    ExpectUV(result, Vector2(-1.0f, -1.0f));

    // From (0.02, 0.02), pixel (0, 0) is about 0.028 away, (6, 5) is 0.05 and (10, 2) is 0.08.
    // Moving the centre to (0.07, 0.05) puts (6, 5) at 0.01, so the order of the list plays no
    // part.
    auto several = MaskWithPixels({{11, 11}, {10, 2}, {6, 5}, {0, 0}});
    EXPECT_TRUE(Searcher::GetNearestUVInArea(*several, Vector2(0.02f, 0.02f), 0.2f, result));
    ExpectUV(result, Vector2(0.0f, 0.0f));
    EXPECT_TRUE(Searcher::GetNearestUVInArea(*several, Vector2(0.07f, 0.05f), 0.2f, result));
    ExpectUV(result, Vector2(0.06f, 0.05f));
}

// The size is the full side of the window, not its half: the pixel is 0.2 below the centre, beyond
// the 0.15 of a 0.3 window and within the 0.25 of a 0.5 one.
TEST_F(MaskSearch, NearestUVInAreaSeesNothingOutsideItsWindow) {
    auto mask = MaskWithPixels({{50, 30}});
    Vector2 result;
    EXPECT_FALSE(Searcher::GetNearestUVInArea(*mask, Vector2(0.5f, 0.5f), 0.3f, result));
    EXPECT_TRUE(Searcher::GetNearestUVInArea(*mask, Vector2(0.5f, 0.5f), 0.5f, result));
    ExpectUV(result, Vector2(0.5f, 0.3f));
    // A missed raycast's uv: the window is clipped to nothing.
    EXPECT_FALSE(Searcher::GetNearestUVInArea(*mask, Vector2(-1.0f, -1.0f), 0.5f, result));
    ExpectUV(result, Vector2(-1.0f, -1.0f));
}

// Here the distance is a radius, unlike the window's side above. Probes 0.1 from the centre all
// stay inside the disc of radius 0.4, and those at 0.45 are all outside it, so the first direction
// wins.
TEST_F(MaskSearch, FindEmptyPixelInsideALargeMaskFindsNothing) {
    auto disc = Mask([](int column, int row) -> uint8_t {
        const float du = column / 100.0f - 0.5f;
        const float dv = row / 100.0f - 0.5f;
        return du * du + dv * dv < 0.4f * 0.4f ? 255 : 0;
    });
    Vector2 result(3.0f, 3.0f);
    EXPECT_FALSE(Searcher::FindEmptyPixel(*disc, Vector2(0.5f, 0.5f), 0.1f, result));
    ExpectUV(result, Vector2(-1.0f, -1.0f));
    EXPECT_TRUE(Searcher::FindEmptyPixel(*disc, Vector2(0.5f, 0.5f), 0.45f, result));
    ExpectUV(result, Vector2(0.5f, 0.95f));  // the first probe points along +v
}

// Probes turn in steps of 45 degrees, and each mask leaves empty a region that the earlier probes
// miss. For "below", those at 0, 45 and 90 degrees fall on rows 59, 56 and 49; the one at 135
// degrees has v = 0.429, row 42, and is the first empty one.
TEST_F(MaskSearch, FindEmptyPixelProbesClockwiseFromPlusV) {
    const float s = 0.1f * std::sin(45.0f * 3.14159274f / 180.0f);
    struct Case {
        const char* emptyWhere;
        std::function<bool(int, int)> empty;
        Vector2 expected;
    };
    const Case cases[] = {
        {"above", [](int, int row) { return row >= 58; }, Vector2(0.5f, 0.6f)},
        {"right", [](int column, int) { return column >= 55; }, Vector2(0.5f + s, 0.5f + s)},
        {"below", [](int, int row) { return row <= 42; }, Vector2(0.5f + s, 0.5f - s)},
        {"left", [](int column, int) { return column <= 42; }, Vector2(0.5f - s, 0.5f - s)},
    };
    for (const auto& c : cases) {
        auto mask = Mask([&](int column, int row) -> uint8_t { return c.empty(column, row) ? 0 : 255; });
        Vector2 result;
        EXPECT_TRUE(Searcher::FindEmptyPixel(*mask, Vector2(0.5f, 0.5f), 0.1f, result)) << c.emptyWhere;
        ExpectUV(result, c.expected);
    }
}

TEST_F(MaskSearch, FindEmptyPixelClampsItsProbesToTheTexture) {
    // Only the last column is empty; the 45 degree probe from (0.98, 0.5) is clamped onto it.
    auto mask = Mask([](int column, int) -> uint8_t { return column == 99 ? 0 : 255; });
    Vector2 result;
    // The first probe, straight up, stays in column 98, which is filled. The next reaches u = 0.98
    // + 0.071 = 1.051 and is clamped to 1; the clamped uv is what comes back.
    EXPECT_TRUE(Searcher::FindEmptyPixel(*mask, Vector2(0.98f, 0.5f), 0.1f, result));
    ExpectUV(result, Vector2(1.0f, 0.5f + 0.1f * std::sin(45.0f * 3.14159274f / 180.0f)));
}

// The column is u * 100 cut to 99 and the row is v * 99, both rounded down. Without the cut, u = 1
// would give column 100, the first pixel of the next row. NaN counts as 0, so the index stays
// within the texture for it as well.
TEST_F(MaskSearch, PixelIndexOfAUV) {
    auto mask = MaskWithPixels({});
    struct Case {
        Vector2 uv;
        int expected;
    };
    const Case cases[] = {
        {{0.0f, 0.0f}, 0},
        {{1.0f, 0.0f}, 99},             // u = 1 stays in the last column of its row
        {{0.5f, 0.5f}, 50 + 49 * 100},  // rows scale by height - 1
        {{0.999f, 0.999f}, 99 + 98 * 100},
        {{1.0f, 1.0f}, 9999},
        {{-1.0f, -1.0f}, 0},  // outside the texture: the nearest edge pixel
        {{2.0f, 2.0f}, 9999},
        {{NAN, 0.5f}, 49 * 100},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Searcher::GetPixelIndexFromUV(*mask, c.uv), c.expected) << c.uv.x << ", " << c.uv.y;
    }
}

TEST_F(MaskSearch, AnotherLayoutIsJudgedByItsFirstChannel) {
    auto texture = Engine::Object::Create<Texture2D>(Side, Side);  // RGBA32
    // Red is the reverse of the other channels: 0 with the rest full everywhere, then 255 with the
    // rest 0 at pixel 64. Judging by green, blue or alpha would turn each answer round.
    std::vector<Engine::Color32> pixels(Side * Side, Engine::Color32(0, 255, 255, 255));
    pixels[64] = Engine::Color32(255, 0, 0, 0);
    texture->SetPixels32(pixels);
    ExpectUV(Searcher::GetNearestUV(*texture, Vector2(0.5f, 0.5f)), Vector2(0.64f, 0.0f));
    Vector2 result;
    EXPECT_TRUE(Searcher::GetNearestUVInArea(*texture, Vector2(0.64f, 0.02f), 0.1f, result));
    ExpectUV(result, Vector2(0.64f, 0.0f));
    // With a distance of 0 all probes fall on pixel 64 itself, which is inside, so there is
    // nothing empty to find.
    EXPECT_FALSE(Searcher::FindEmptyPixel(*texture, Vector2(0.64f, 0.0f), 0.0f, result));
}

// The mask is inside everywhere until Apply's second argument gives up its readable pixels. The
// searches then fail instead of throwing, and the unreadable pixels do not count as empty either.
TEST_F(MaskSearch, AnUnreadableTextureHasNoInsidePixels) {
    auto mask = Mask([](int, int) -> uint8_t { return 255; });
    mask->Apply(false, true);
    ExpectUV(Searcher::GetNearestUV(*mask, Vector2(0.3f, 0.4f)), Vector2(0.3f, 0.4f));
    Vector2 result;
    EXPECT_FALSE(Searcher::GetNearestUVInArea(*mask, Vector2(0.5f, 0.5f), 0.5f, result));
    EXPECT_FALSE(Searcher::FindEmptyPixel(*mask, Vector2(0.5f, 0.5f), 0.1f, result));
    ExpectUV(result, Vector2(-1.0f, -1.0f));
    // The index needs just the texture's size, so it still works without readable pixels.
    EXPECT_EQ(Searcher::GetPixelIndexFromUV(*mask, Vector2(1.0f, 0.0f)), 99);
}

}  // namespace
