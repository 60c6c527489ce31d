// The gesture recogniser: a drawing scores by the shape of its ink, wherever and however large it is drawn, in
// whatever order and direction; other shapes score low; nothing to compare gives no pattern.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/gestures/PointCloudRecognizer.h"

namespace {

using Engine::Vector2;
using Engine::Gestures::GestureLine;
using Engine::Gestures::PatternLines;
using Engine::Gestures::PointCloudRecognizer;

// Draws patterns as gesture strokes, moved, resized or altered, and checks the score the
// recogniser gives them against one or more patterns. Drawn makes the strokes and Score runs a
// single comparison, so a test mostly states a shape and a bound. Bounds are used instead of exact
// scores: above 0.98 counts as the same shape and below 0.4 as a different one.
const PatternLines kHorizontal = {{{0.2f, 0.5f}, {0.8f, 0.5f}}};
const PatternLines kVertical = {{{0.5f, 0.2f}, {0.5f, 0.8f}}};
const PatternLines kCross = {{{0.2f, 0.5f}, {0.8f, 0.5f}}, {{0.5f, 0.2f}, {0.5f, 0.8f}}};
// The fourth point repeats the first, which closes the outline without any closed flag.
const PatternLines kTriangle = {{{0.1f, 0.1f}, {0.9f, 0.1f}, {0.5f, 0.9f}, {0.1f, 0.1f}}};

// Scales about the origin first and shifts afterwards, so the shift is not scaled: with 640 and
// (300, 900), the point (0.2, 0.5) lands at (428, 1220).
std::vector<GestureLine> Drawn(const PatternLines& pattern, Vector2 shift = Vector2::zero, float scale = 1.0f) {
    std::vector<GestureLine> lines;
    for (const auto& points : pattern) {
        GestureLine line;
        for (Vector2 p : points) line.points.push_back(p * scale + shift);
        lines.push_back(line);
    }
    return lines;
}

// Compares against one pattern alone, so the score belongs to that pattern and not to a better
// match elsewhere.
float Score(const std::vector<GestureLine>& drawn, const PatternLines& pattern, bool normalizeScale = true) {
    const auto match = PointCloudRecognizer::Recognize(drawn, {pattern}, normalizeScale);
    EXPECT_TRUE(match.HasPattern());
    return match.score;
}

TEST(PointCloudRecognizer, TheSameShapeScoresAboutOneWhereverAndHoweverLargeItIsDrawn) {
    struct Case {
        const char* name;
        Vector2 shift;
        float scale;
    };
    const Case cases[] = {{"as it is", Vector2::zero, 1.0f},
                          {"in screen pixels", Vector2(300.0f, 900.0f), 640.0f},
                          {"small and off to the side", Vector2(-40.0f, 7.0f), 0.05f}};
    for (const PatternLines* pattern : {&kHorizontal, &kCross, &kTriangle}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            EXPECT_GT(Score(Drawn(*pattern, c.shift, c.scale), *pattern), 0.98f);
        }
    }
}

TEST(PointCloudRecognizer, StrokeOrderAndDirectionDoNotCount) {
    std::vector<GestureLine> backwards = Drawn(kCross);
    std::swap(backwards[0], backwards[1]);
    // Only the stroke now in front, the vertical one, is reversed; the other keeps its direction.
    std::swap(backwards[0].points[0], backwards[0].points[1]);
    EXPECT_GT(Score(backwards, kCross), 0.98f);
}

TEST(PointCloudRecognizer, OtherShapesScoreLowAndATiltedLineLandsInBetween) {
    EXPECT_LT(Score(Drawn(kVertical), kHorizontal), 0.4f);
    EXPECT_LT(Score(Drawn(kHorizontal), kTriangle), 0.4f);
    // It rises 0.2 over a run of 0.6, about 18 degrees off level.
    const std::vector<GestureLine> tilted = {{{{0.2f, 0.4f}, {0.8f, 0.6f}}, false}};
    const float score = Score(tilted, kHorizontal);
    EXPECT_GT(score, 0.4f);
    EXPECT_LT(score, 0.8f);
}

TEST(PointCloudRecognizer, TheClosestOfSeveralPatternsIsTheAnswer) {
    const auto match =
        PointCloudRecognizer::Recognize(Drawn(kVertical, Vector2(5, 5), 3.0f), {kHorizontal, kVertical, kCross}, true);
    // The index is the place in the list passed in, where the vertical line comes second.
    EXPECT_EQ(match.patternIndex, 1);
    EXPECT_GT(match.score, 0.98f);
}

TEST(PointCloudRecognizer, AClosedLineRunsBackToItsStart) {
    // These are the triangle's three corners without the return to the first, so the closed flag
    // alone has to supply the third side.
    std::vector<GestureLine> open = {{{{0.1f, 0.1f}, {0.9f, 0.1f}, {0.5f, 0.9f}}, false}};
    std::vector<GestureLine> closed = open;
    closed[0].closed = true;
    EXPECT_GT(Score(closed, kTriangle), 0.98f);
    // Compared with the closed score by a margin, since two of three sides still resemble the
    // triangle.
    EXPECT_LT(Score(open, kTriangle), Score(closed, kTriangle) - 0.05f);
}

TEST(PointCloudRecognizer, WithoutScaleNormalisationSizeCounts) {
    // Corners at 0.1 and 0.9 move to 0.3 and 0.7, so the box stays centred on (0.5, 0.5) and size
    // is the only difference.
    const auto half = Drawn(kTriangle, Vector2(0.25f, 0.25f), 0.5f);
    EXPECT_GT(Score(half, kTriangle, true), 0.98f);
    EXPECT_LT(Score(half, kTriangle, false), 0.8f);
    EXPECT_GT(Score(Drawn(kTriangle, Vector2(0.3f, -0.2f)), kTriangle, false), 0.98f);  // a shift still does not
}

TEST(PointCloudRecognizer, NothingToCompareGivesNoPattern) {
    struct Case {
        const char* name;
        std::vector<GestureLine> drawn;
        std::vector<PatternLines> patterns;
    };
    // Emptiness is tried at each level: no strokes, strokes without points, no patterns, and
    // patterns with no stroke or only an empty one.
    const Case cases[] = {{"no lines", {}, {kHorizontal}},
                          {"empty lines", {GestureLine{}, GestureLine{}}, {kHorizontal}},
                          {"no patterns", Drawn(kHorizontal), {}},
                          {"patterns without points", Drawn(kHorizontal), {PatternLines{}, PatternLines{{}}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto match = PointCloudRecognizer::Recognize(c.drawn, c.patterns, true);
        EXPECT_FALSE(match.HasPattern());
        EXPECT_EQ(match.score, 0.0f);
    }
}

TEST(PointCloudRecognizer, ADrawingOfOnePlaceIsComparedAsADot) {
    // One stroke has a single point and the other repeats it, so both the ink length and the
    // bounding box are zero and neither can be divided by.
    const std::vector<GestureLine> dot = {{{{40.0f, 40.0f}}, false}, {{{40.0f, 40.0f}, {40.0f, 40.0f}}, false}};
    const auto cloud = PointCloudRecognizer::Normalize(dot, true);
    ASSERT_EQ(cloud.size(), static_cast<std::size_t>(PointCloudRecognizer::SampleCount));
    for (Vector2 p : cloud) EXPECT_EQ(p, Vector2::zero);
    const auto match = PointCloudRecognizer::Recognize(dot, {kHorizontal}, true);
    // A dot is still a drawing, so it gets a pattern with a low score, unlike empty input, which
    // gets none.
    EXPECT_TRUE(match.HasPattern());
    EXPECT_LT(match.score, 0.4f);
}

TEST(PointCloudRecognizer, ANormalisedCloudIsCentredAndItsLargerSideIsOne) {
    const auto cloud = PointCloudRecognizer::Normalize(Drawn(kTriangle, Vector2(100, 50), 200.0f), true);
    // Must hold before cloud[0] is read below.
    ASSERT_EQ(cloud.size(), static_cast<std::size_t>(PointCloudRecognizer::SampleCount));
    Vector2 sum = Vector2::zero, min = cloud[0], max = cloud[0];
    for (Vector2 p : cloud) {
        sum += p;
        min = Vector2::Min(min, p);
        max = Vector2::Max(max, p);
    }
    // A zero sum puts the mean of the points at the origin. For a triangle that differs from the
    // middle of its box, since more of the ink lies near the base.
    EXPECT_NEAR(sum.x, 0.0f, 1e-4f);
    EXPECT_NEAR(sum.y, 0.0f, 1e-4f);
    // The triangle spans 0.8 * 200 = 160 units each way before this scaling.
    EXPECT_NEAR(std::max(max.x - min.x, max.y - min.y), 1.0f, 1e-4f);
}

}  // namespace
