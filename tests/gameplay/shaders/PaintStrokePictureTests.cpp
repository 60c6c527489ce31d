// Scripted strokes over the shipped Heart picture, scored like the coverage pass (a pixel counts as painted at
// half strength): a path along the mask must score high, a scribble beside it low. With BREWDOCK_PAINT_PNGS set
// to a folder the results are written there as pictures (milk over coffee, the mask's edge in red).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Color32.h"
#include "gameplay/shaders/PaintShaders.h"
#include "tests/gameplay/shaders/PaintTestSupport.h"

namespace {

using namespace PaintTests;
using Path = std::vector<std::pair<float, float>>;

// Pours scripted paths over the Heart picture and scores the result against its masks. The fixture
// loads both masks and prepares a clamped milk material; RasterInside and HeartOutline derive
// paths from the mask, and Pour turns a path into frames. ScoreOf then reads the surface, and
// WritePicture saves it on request. Paint stays on the surface between pours, so the order of
// pouring, scoring and clearing matters. A mask that cannot be decoded comes back as an empty Ref,
// which the fixture checks.
Engine::Ref<Engine::Texture2D> LoadMask(const std::string& name) {
    const std::string file = std::string(BREWDOCK_ASSETS_DIR) + "/Resources/Data/CoffeeSurface/Pictures/" + name;
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto mask = Engine::Object::Create<Engine::Texture2D>(2, 2, Engine::TextureFormat::R8, false);
    if (!mask->LoadImage(bytes)) return {};
    return mask;
}

// inShare is the painted part of the liquid mask and penalty the cost of paint elsewhere, capped
// at 1. The value joins them: 0.9 and 0.05 give 0.9 * 1.025 - 0.05 = 0.8725.
struct Score {
    float inShare;
    float penalty;
    float value;
};

// Painted = channel >= 0.5; penalty = painted outside / (a tenth of the pixels outside the picture).
Score ScoreOf(const PaintSurface& surface, const Engine::Texture2D& mask, const Engine::Texture2D& fullMask) {
    const auto liquid = mask.GetRawTextureData();
    const auto full = fullMask.GetRawTextureData();
    int maskPixels = 0, inPainted = 0, outPainted = 0, outside = 0;
    // One index walks the surface and both masks, so each mask must have kSide by kSide texels of
    // one byte.
    for (int i = 0; i < kSide * kSide; ++i) {
        // Reads the first channel alone, so the liquid being scored has to be poured with a red
        // _Color.
        const bool painted = surface.At(i % kSide, i / kSide)[0] >= 128;
        const bool inMask = liquid[i] > 127;
        maskPixels += inMask;
        inPainted += inMask && painted;
        outPainted += !inMask && painted;
        // Counted against the full mask, while stray paint is counted against the liquid mask.
        // Paint between the two therefore costs score without being part of this area.
        outside += full[i] <= 127;
    }
    // The liquid mask must have at least one texel above 127, or this divides by zero.
    const float inShare = static_cast<float>(inPainted) / static_cast<float>(maskPixels);
    // With 100,000 pixels outside, 2,000 stray ones cost 2,000 / 10,000 = 0.2, and 10,000 or more
    // cost the full 1.
    const float penalty = std::min(static_cast<float>(outPainted) / (static_cast<float>(outside) * 0.1f), 1.0f);
    // The factor gives full marks from a share of about 0.976 when nothing is spilled.
    return {inShare, penalty, std::clamp(inShare * 1.025f - penalty, 0.0f, 1.0f)};
}

void WritePicture(const PaintSurface& surface, const Engine::Texture2D& mask, const std::string& name) {
    const char* folder = std::getenv("BREWDOCK_PAINT_PNGS");
    if (!folder) return;
    const auto bytes = mask.GetRawTextureData();
    auto picture = Engine::Object::Create<Engine::Texture2D>(kSide, kSide);
    std::vector<Engine::Color32> colors(static_cast<size_t>(kSide) * kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const uint8_t* p = surface.At(x, y);
            const float milk = p[0] / 255.0f, coffee = p[2] / 255.0f, other = p[1] / 255.0f;
            float r = 0.30f + (0.98f - 0.30f) * milk + 0.2f * coffee;
            float g = 0.18f + (0.95f - 0.18f) * milk + 0.5f * other;
            float b = 0.10f + (0.90f - 0.10f) * milk;
            // An edge pixel has a mask value on the other side of 127 from its left neighbour or
            // from the row before. The tests for x and y above 0 keep both lookups inside the
            // buffer.
            const int i = y * kSide + x;
            const bool edge =
                x > 0 && y > 0 &&
                ((bytes[i] > 127) != (bytes[i - 1] > 127) || (bytes[i] > 127) != (bytes[i - kSide] > 127));
            if (edge) r = 1.0f, g = 0.0f, b = 0.0f;
            // Milk and coffee together can take red to 1.18; without the cap the conversion to a
            // byte would overflow.
            colors[static_cast<size_t>(i)] = Engine::Color32(static_cast<uint8_t>(std::min(r, 1.0f) * 255.0f),
                                                             static_cast<uint8_t>(std::min(g, 1.0f) * 255.0f),
                                                             static_cast<uint8_t>(std::min(b, 1.0f) * 255.0f), 255);
        }
    }
    picture->SetPixels32(colors);
    picture->WritePng(std::string(folder) + "/k2-" + name + ".png");
}

// Drives the kernel the way the surface does: the first contact frame only starts the stroke, each later one
// sends the step from the previous point, the frame after the last contact resets the vectors.
void Pour(PaintSurface& surface, Engine::Material& material, const Path& path) {
    material.SetInt("_IsDrawing", 1);
    ResetStroke(material);
    surface.Frame(Engine::Ref<Engine::Material>(&material));
    // Starts at 1 because a stroke needs a previous point: n points give n - 1 strokes. An empty
    // path skips the loop and leaves just the two reset frames.
    for (size_t i = 1; i < path.size(); ++i) {
        SetStroke(material, path[i - 1].first, path[i - 1].second, path[i].first, path[i].second);
        surface.Frame(Engine::Ref<Engine::Material>(&material));
    }
    material.SetInt("_IsDrawing", 0);
    ResetStroke(material);
    surface.Frame(Engine::Ref<Engine::Material>(&material));
}

// Back and forth along rows of the mask 0.05 uv apart, stepping `step` uv per frame, a brush radius inside.
Path RasterInside(const Engine::Texture2D& mask, float step) {
    const auto bytes = mask.GetRawTextureData();
    Path path;
    bool leftToRight = true;
    // About 15 pixels, taken off both ends of a row so the brush does not reach far past the mask.
    const float inset = 0.03f;
    for (float v = 0.05f; v < 0.95f; v += 0.05f) {
        const int y = static_cast<int>(v * kSide);
        // Only the outermost texels of the row are kept, so a gap in the middle, as between the
        // lobes of a heart, is poured across.
        int first = -1, last = -1;
        for (int x = 0; x < kSide; ++x) {
            if (bytes[static_cast<size_t>(y) * kSide + x] > 127) {
                if (first < 0) first = x;
                last = x;
            }
        }
        if (first < 0) continue;
        float u0 = Centre(first) + inset, u1 = Centre(last) - inset;
        // A row less than about 31 pixels wide would turn inside out after the inset, so it
        // shrinks to its middle.
        if (u1 < u0) u0 = u1 = (u0 + u1) * 0.5f;
        if (!leftToRight) std::swap(u0, u1);
        // Rounding up keeps each move within the step: a span of 0.31 at 0.02 gives 16 moves and
        // 17 points. The minimum of 1 avoids a division by zero for a row shrunk to one point.
        const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(u1 - u0) / step)));
        for (int i = 0; i <= steps; ++i) path.emplace_back(u0 + (u1 - u0) * i / steps, v);
        // Flipped only after a row that was poured, so the next row starts near the end of this
        // one and the joining stroke stays short.
        leftToRight = !leftToRight;
    }
    return path;
}

// The classic heart curve fitted inside the heart mask's bounding box, shrunk by `shrink` around its centre.
Path HeartOutline(const Engine::Texture2D& mask, float shrink, int points) {
    const auto bytes = mask.GetRawTextureData();
    // The bounds start inside out, so the first mask texel sets all four.
    int x0 = kSide, x1 = 0, y0 = kSide, y1 = 0;
    for (int i = 0; i < kSide * kSide; ++i) {
        if (bytes[i] <= 127) continue;
        x0 = std::min(x0, i % kSide), x1 = std::max(x1, i % kSide);
        y0 = std::min(y0, i / kSide), y1 = std::max(y1, i / kSide);
    }
    const float cu = Centre((x0 + x1) / 2), cv = Centre((y0 + y1) / 2);
    // Half the box's width and height in uv, shrunk so that the brush stays inside the mask.
    const float hu = (x1 - x0) / 2.0f / kSide * shrink, hv = (y1 - y0) / 2.0f / kSide * shrink;
    Path path;
    // Includes the last index so that the curve closes: t = 0 and a full turn give the same point.
    for (int i = 0; i <= points; ++i) {
        const float t = 6.2831853f * static_cast<float>(i) / static_cast<float>(points);
        const float s = std::sin(t);
        const float x = 16.0f * s * s * s / 16.0f;
        // At t = 0 this is 5, the notch between the lobes; at half a turn it is -17, the tip,
        // which lands on cv - hv.
        const float y = (13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) - std::cos(4 * t));
        // y spans about -17 .. 12: map to -1 .. 1 around its middle.
        path.emplace_back(cu + x * hu, cv + (y + 2.5f) / 14.5f * hv);
    }
    return path;
}

// GoogleTest builds a new fixture for each test, so each one starts with an unpainted surface.
class HeartPicture : public ::testing::Test {
protected:
    void SetUp() override {
        mask = LoadMask("Picture_Heart_Milk.png");
        fullMask = LoadMask("Picture_Heart_FullMask.png");
        // A fatal failure in SetUp keeps the test body from running, so the tests can dereference
        // both masks without checking.
        ASSERT_TRUE(mask && fullMask);
        material = surface.Material(PaintShaders::MilkClampedSpread);
        material->SetTexture("_Mask", mask);
        material->SetTexture("_FullMask", fullMask);
        material->SetColor("_Color", Engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    }

    // Declared first, so it exists before the textures and material and is destroyed after them.
    PaintSurface surface;
    Engine::Ref<Engine::Texture2D> mask;
    Engine::Ref<Engine::Texture2D> fullMask;
    Engine::Ref<Engine::Material> material;
};

}  // namespace

TEST_F(HeartPicture, PathAlongTheMaskScoresHigh) {
    for (float step : {0.02f, 0.03f}) {
        SCOPED_TRACE(step);
        // Both steps share the surface, so the first fill has to be erased or the second would
        // score on its paint.
        surface.Paint([](int, int, uint8_t* p) { p[0] = p[1] = p[2] = p[3] = 0; });
        Pour(surface, *material, RasterInside(*mask, step));
        const Score score = ScoreOf(surface, *mask, *fullMask);
        RecordProperty("score_" + std::to_string(step), std::to_string(score.value));
        std::printf("raster step %.2f: in %.3f penalty %.3f score %.3f\n", step, score.inShare, score.penalty,
                    score.value);
        // Even without a penalty this takes a share of more than 0.78 of the mask.
        EXPECT_GT(score.value, 0.8f);
        WritePicture(surface, *mask, "heart-fill-" + std::to_string(static_cast<int>(step * 100)));
    }
}

TEST_F(HeartPicture, OutlineStaysAlongTheCurve) {
    Pour(surface, *material, HeartOutline(*mask, 0.75f, 120));
    const Score score = ScoreOf(surface, *mask, *fullMask);
    std::printf("outline: in %.3f penalty %.3f score %.3f\n", score.inShare, score.penalty, score.value);
    // Allows stray paint on less than 2 percent of the area outside the picture, as the penalty is
    // full at 10 percent.
    EXPECT_LT(score.penalty, 0.2f);
    EXPECT_GT(score.inShare, 0.3f);
    WritePicture(surface, *mask, "heart-outline");

    // The stick through the middle afterwards swirls the outline without adding milk.
    auto twist = surface.Material(PaintShaders::Twist);
    twist->SetTexture("_FullMask", fullMask);
    Path stir;
    // A wavy line from u 0.35 to 0.65, with v swinging between 0.42 and 0.58. The score above is
    // taken before this stir moves the paint.
    for (int i = 0; i <= 40; ++i) stir.emplace_back(0.35f + 0.3f * i / 40.0f, 0.5f + 0.08f * std::sin(i * 0.3f));
    Pour(surface, *twist, stir);
    WritePicture(surface, *mask, "heart-twist");
}

TEST_F(HeartPicture, ScribbleBesideThePictureScoresLow) {
    Path path;
    for (int i = 0; i < 120; ++i) {
        const float t = static_cast<float>(i) * 0.02f;
        // Swings sideways between u 0.08 and 0.28 while v climbs from 0.08 to about 0.87.
        path.emplace_back(0.08f + 0.2f * (0.5f + 0.5f * std::sin(t * 7.0f)), 0.08f + 0.8f * t / 2.4f);
    }
    Pour(surface, *material, path);
    const Score score = ScoreOf(surface, *mask, *fullMask);
    std::printf("scribble: in %.3f penalty %.3f score %.3f\n", score.inShare, score.penalty, score.value);
    EXPECT_LT(score.value, 0.2f);
    WritePicture(surface, *mask, "scribble");
}

// Unclamped milk may cross the picture's edge, but only by its spread of a few pixels per frame.
TEST_F(HeartPicture, UnhinderedOutlineSpillsLittle) {
    auto milk = surface.Material(PaintShaders::MilkUnhinderedSpread);
    milk->SetTexture("_FullMask", fullMask);
    milk->SetColor("_Color", Engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    Pour(surface, *milk, HeartOutline(*mask, 0.75f, 120));
    const Score score = ScoreOf(surface, *mask, *fullMask);
    std::printf("unhindered outline: in %.3f penalty %.3f score %.3f\n", score.inShare, score.penalty, score.value);
    // Looser than the 0.2 allowed for clamped milk on the same outline, since nothing holds this
    // form at the edge.
    EXPECT_LT(score.penalty, 0.3f);
    WritePicture(surface, *mask, "heart-outline-unhindered");
}
