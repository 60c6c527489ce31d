// The button scale animations: one per kind, read from the scales asset.
#include <gtest/gtest.h>

#include "game/presentation/ScalesData.h"
#include "tests/gameplay/GameplayTestSupport.h"

namespace {

// Writes a scales document, loads it through Resources and asks for the animation of each kind.
// RegisterAsset comes before the load in both tests, and a kind without an entry gives a result
// that tests false.
TEST(ScalesData, EachKindHasItsScaleAndAKindWithoutOneHasNone) {
    GameplayTests::ContentWorld content;
    ScalesData::RegisterAsset();
    content.WriteAsset<ScalesData>("Data/Scales/Data_Scales.json", R"({"scalesData": {
        "ButtonPointerDown": {"ease": 6, "duration": 0.08, "scale": {"x": 0.9, "y": 0.85}},
        "ButtonPointerUp": {"duration": 9}}})");
    // ButtonPointerUp sets only a duration, so its scale must come out as the default of 1 by 1,
    // while its 9 s are cut to 5.
    auto scales = Engine::Resources::Load<ScalesData>("Data/Scales/Data_Scales");
    ASSERT_TRUE(scales);
    auto down = scales->GetScaleData(ScaleType::ButtonPointerDown);
    ASSERT_TRUE(down);
    EXPECT_EQ(down->ease, Engine::Ease::OutQuad);
    EXPECT_FLOAT_EQ(down->duration, 0.08f);
    EXPECT_EQ(down->scale, Engine::Vector2(0.9f, 0.85f));
    auto up = scales->GetScaleData(ScaleType::ButtonPointerUp);
    ASSERT_TRUE(up);
    EXPECT_FLOAT_EQ(up->duration, 5.0f);  // at most 5 s
    EXPECT_EQ(up->scale, Engine::Vector2(1.0f, 1.0f));
    EXPECT_FALSE(scales->GetScaleData(ScaleType::None));
}

TEST(ScalesData, AnUnknownKindDropsTheAssetWithOneErrorLine) {
    GameplayTests::ContentWorld content;
    ScalesData::RegisterAsset();
    content.WriteAsset<ScalesData>("Data/Scales/Data_Scales.json", R"({"scalesData": {"ButtonHover": {}}})");
    Engine::LogCapture log;
    // One unknown name rejects the whole asset, not just its entry.
    EXPECT_FALSE(Engine::Resources::Load<ScalesData>("Data/Scales/Data_Scales"));
    EXPECT_EQ(log.Entries(Engine::LogType::Error).size(), 1u);
}

}  // namespace
