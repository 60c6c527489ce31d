// Every shipped stick path's gesture pattern: it loads, and a drawing of it anywhere at any size is recognised
// above the recognition score.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/gestures/PointCloudRecognizer.h"
#include "engine/resources/Resources.h"
#include "gameplay/AutoPitcherData.h"
#include "gameplay/GameplayDataAssets.h"
#include "tests/gameplay/GameplayTestSupport.h"
#include "ui/screens/GesturePattern.h"

namespace {

using Engine::Vector2;
using Engine::Gestures::GestureLine;
using Engine::Gestures::PointCloudRecognizer;

// Loads the nine numbered stick files and walks the paths of each one, handing the recogniser a
// moved and resized copy of a path's pattern with the untouched pattern as the only candidate. The
// content root has to be set before the first load. A separate small test parses a pattern from
// JSON text, so a reading error can be told from a recognition error.
TEST(GesturePattern, EveryShippedStickPathHasAPatternRecognisedShiftedAndScaled) {
    GameplayTests::ContentWorld content;
    Engine::Resources::SetContentRoot(std::string(BREWDOCK_ASSETS_DIR) + "/Resources");
    int patterns = 0;
    for (int stick = 1; stick <= 9; ++stick) {
        const std::string path = "Data/Pitchers/AutoPitcher_Stick" + std::to_string(stick);
        auto paths = Engine::Resources::Load<AutoPitcherData>(path);
        ASSERT_TRUE(paths) << path;
        for (int i = 0; i < paths->PathCount(); ++i) {
            SCOPED_TRACE(path + " path " + std::to_string(i));
            auto pattern = paths->GetGesture(i);
            ASSERT_TRUE(pattern);
            ASSERT_FALSE(pattern->Lines().empty());
            ++patterns;
            // The first placement is like a large drawing in screen pixels, the second a tiny one
            // partly at negative coordinates. A pattern point (0.5, 0.2) becomes (470, 620) in the
            // first and (-2.875, 9.05) in the second.
            for (const auto& [shift, scale] :
                 {std::pair{Vector2(120.0f, 480.0f), 700.0f}, std::pair{Vector2(-3.0f, 9.0f), 0.25f}}) {
                std::vector<GestureLine> drawn;
                for (const auto& line : pattern->Lines()) {
                    GestureLine copy;
                    for (Vector2 p : line) copy.points.push_back(p * scale + shift);
                    drawn.push_back(copy);
                }
                std::vector<Engine::Gestures::PatternLines> held = {pattern->Lines()};
                const auto match = PointCloudRecognizer::Recognize(drawn, held, true);
                EXPECT_EQ(match.patternIndex, 0);
                EXPECT_GT(match.score, 0.8f);
            }
        }
    }
    // The total catches a file that has lost a path, which the loops above would pass over without
    // a failure.
    EXPECT_EQ(patterns, 18);
}

TEST(GesturePattern, ReadsItsLinesOfPoints) {
    GesturePattern pattern;
    GesturePattern::FromJson(pattern, nlohmann::json::parse(R"({"lines": [[{"x": 0.1, "y": 0.9}, {"x": 0.5, "y": 0.2}],
                                                                         [{"x": 1, "y": 0}]]})"));
    ASSERT_EQ(pattern.Lines().size(), 2u);
    EXPECT_EQ(pattern.Lines()[0][1], Vector2(0.5f, 0.2f));
    EXPECT_EQ(pattern.Lines()[1].size(), 1u);
}

}  // namespace
