// The cup, topping and theme assets: lookups, their failures and the topping sequence of a level.
#include <gtest/gtest.h>

#include "core/errors/Exception.h"
#include "game/levels/LevelInfo.h"
#include "gameplay/CupData.h"
#include "gameplay/SprinkleData.h"
#include "gameplay/ThemesData.h"
#include "tests/gameplay/GameplayTestSupport.h"

namespace {

using Engine::Ref;
using Engine::Resources;

// Writes one asset of each kind as JSON, loads them through Resources, and queries the loaded
// objects. The data is deliberately uneven: a cup listed twice, a cup without a picture, a topping
// without icons. The tests use these gaps to pin down how each lookup fails, which differs between
// them: an empty path, an empty reference, a null pointer or an exception. The fixture is set up
// afresh for each test.
class ObjectData : public ::testing::Test {
protected:
    void SetUp() override {
        content.WriteTexture("Icons/cup");
        content.WriteTexture("Icons/cup2");
        content.WriteTexture("Icons/rim");
        content.WriteAsset<CupData>("Data/CupData/Data_Cup.json", R"({"cupInfos": [
            {"CupType": "Cat", "path": "Templates/Cups/Cat", "cupImage": "Icons/cup"},
            {"CupType": "Lego", "path": "Templates/Cups/Lego"},
            {"CupType": "Cat", "path": "Templates/Cups/CatAgain", "cupImage": "Icons/cup2"}],
            "surfaceDownOffset": -0.4, "borderCoffee": 0.2, "speedFill": 0.12})");
        content.WriteAsset<SprinkleData>("Data/Sprinkle/Data_Sprinkle.json", R"({
            "sprinklesIcons": {"Cinnamon": {"mainImage": "Icons/cup", "rimImage": "Icons/rim"}},
            "sprinkles": {"Cinnamon": {"path": "Templates/Sprinkles/Cinnamon", "vibrationFrequency": 0.1},
                          "Donut": {"path": "Templates/Sprinkles/Donut", "sprinkleActionType": "Animated",
                                    "isStatic": false}},
            "sprinklingTime": 2, "vibrationDelay": 0.3})");
        content.WriteAsset<ThemesData>("Data/Themes/Data_Themes.json", R"({"themesSettings": {"Seven": {
            "backgroundColor": {"r": 1, "g": 0, "b": 0}, "backgroundShadowColor": {"r": 0, "g": 0, "b": 1}}}})");
        cups = Resources::Load<CupData>("Data/CupData/Data_Cup");
        sprinkles = Resources::Load<SprinkleData>("Data/Sprinkle/Data_Sprinkle");
        themes = Resources::Load<ThemesData>("Data/Themes/Data_Themes");
        // A failed assertion in SetUp makes the test framework skip the test body, so no test goes
        // on to use an empty reference.
        ASSERT_TRUE(cups && sprinkles && themes);
    }

    GameplayTests::ContentWorld content;
    Ref<CupData> cups;
    Ref<SprinkleData> sprinkles;
    Ref<ThemesData> themes;
};

// The second Cat entry has its own path and icon, and neither may show through. Lego is listed
// without a picture, which gives an empty icon and no exception.
TEST_F(ObjectData, ACupListedTwiceAnswersWithItsFirstEntry) {
    EXPECT_EQ(cups->GetCupByType(CupType::Cat), "Templates/Cups/Cat");
    EXPECT_EQ(cups->GetCupIcon(CupType::Cat)->name(), "cup");
    EXPECT_EQ(cups->GetCupByType(CupType::Lego), "Templates/Cups/Lego");
    EXPECT_FALSE(cups->GetCupIcon(CupType::Lego));
}

// The two lookups treat an unlisted cup differently: the path is empty, while the icon throws. A
// caller that checks for an empty icon therefore covers a cup without a picture but not an unknown
// cup.
TEST_F(ObjectData, AMissingCupHasAnEmptyPathAndNoIcon) {
    EXPECT_EQ(cups->GetCupByType(CupType::Vampire), "");
    EXPECT_THROW(cups->GetCupIcon(CupType::Vampire), Core::KeyNotFoundException);
    EXPECT_FLOAT_EQ(cups->SurfaceDownOffset(), -0.4f);
    EXPECT_FLOAT_EQ(cups->BorderCoffee(), 0.2f);
    EXPECT_FLOAT_EQ(cups->SpeedFill(), 0.12f);
}

TEST_F(ObjectData, ToppingLookupsAndTheirFailures) {
    EXPECT_EQ(sprinkles->GetIcon(SprinkleType::Cinnamon)->name(), "cup");
    EXPECT_EQ(sprinkles->GetIconWithRim(SprinkleType::Cinnamon)->name(), "rim");
    // Donut is listed as a topping but has no icon entry. Icons and toppings are separate tables,
    // so being in one does not make the other lookup succeed.
    EXPECT_THROW(sprinkles->GetIcon(SprinkleType::Donut), Core::KeyNotFoundException);
    EXPECT_THROW(sprinkles->GetIconWithRim(SprinkleType::Oreo), Core::KeyNotFoundException);
    auto donut = sprinkles->GetSprinkleInfoByType(SprinkleType::Donut);
    EXPECT_EQ(donut->sprinkleActionType, SprinkleData::SprinkleActionType::Animated);
    EXPECT_FALSE(donut->isStatic);
    // Cinnamon's entry leaves out the action type and isStatic, so these are the defaults: a
    // particle system, and static. Donut sets both to something else.
    auto cinnamon = sprinkles->GetSprinkleInfoByType(SprinkleType::Cinnamon);
    EXPECT_EQ(cinnamon->sprinkleActionType, SprinkleData::SprinkleActionType::ParticleSystem);
    EXPECT_TRUE(cinnamon->isStatic);
    EXPECT_FLOAT_EQ(cinnamon->vibrationFrequency, 0.1f);
    // Written out as try and catch because the message is checked too, which EXPECT_THROW cannot
    // do. FAIL is reached when nothing was thrown.
    try {
        sprinkles->GetSprinkleInfoByType(SprinkleType::Spiders);
        FAIL() << "no exception";
    } catch (const Core::Exception& error) {
        EXPECT_EQ(error.Message(), "No sprinkle with such type");
    }
    EXPECT_FLOAT_EQ(sprinkles->SprinklingTime(), 2.0f);
    EXPECT_FLOAT_EQ(sprinkles->VibrationDelay(), 0.3f);
}

// None has no entry in the asset either, yet gives an empty sequence, so it must be handled before
// the lookup. An unlisted topping such as webCookie goes through the lookup and passes its
// exception on.
TEST_F(ObjectData, ALevelsToppingSequenceIsEmptyForNoneElseItsOneTopping) {
    LevelInfo level;
    level.sprinkleType = SprinkleType::None;
    EXPECT_TRUE(sprinkles->GetSprinklesSequenceByLevelInfo(level).empty());
    level.sprinkleType = SprinkleType::Donut;
    auto sequence = sprinkles->GetSprinklesSequenceByLevelInfo(level);
    ASSERT_EQ(sequence.size(), 1u);
    EXPECT_EQ(sequence[0], sprinkles->GetSprinkleInfoByType(SprinkleType::Donut));
    level.sprinkleType = SprinkleType::webCookie;
    EXPECT_THROW(sprinkles->GetSprinklesSequenceByLevelInfo(level), Core::Exception);
}

// The background is pure red and its shadow pure blue, so swapped colours would be noticed. An
// unlisted theme answers with a null pointer, not an exception, and callers have to check for it.
TEST_F(ObjectData, ThemesAnswerTheirColoursOrNone) {
    auto seven = themes->GetThemeInfoByType(ThemeType::Seven);
    ASSERT_TRUE(seven);
    EXPECT_FLOAT_EQ(seven->backgroundColor.r, 1.0f);
    EXPECT_FLOAT_EQ(seven->backgroundShadowColor.b, 1.0f);
    EXPECT_EQ(themes->GetThemeInfoByType(ThemeType::First), nullptr);
}

}  // namespace
