// The liquid data asset: lookups, liquid defaults and the remote liquid parameters.
#include <gtest/gtest.h>

#include "gameplay/LiquidData.h"
#include "tests/gameplay/GameplayTestSupport.h"

namespace {

using Engine::Ref;

// Milk carries explicit values, Coffee and Chocolate are empty records that show the defaults, and
// Honey has a value beyond its range. Other liquids have no record, which gives the tests a
// missing entry to ask for.
class LiquidDataAsset : public ::testing::Test {
protected:
    void SetUp() override {
        content.WriteAsset<LiquidData>("Data/Liquid/Data_Liquid.json", R"({"liquidsInfos": {
            "Milk": {"distParams": {"distortionInner": 0.5, "brushSize": 0.7}, "soundKey": "liquid_milk",
                     "resultColor": {"r": 1, "g": 1, "b": 1}},
            "Coffee": {}, "Chocolate": {}, "Honey": {"normalMapEffect": 3}}})");
        liquids = Engine::Resources::Load<LiquidData>("Data/Liquid/Data_Liquid");
        ASSERT_TRUE(liquids);
    }

    // Looks the liquid up again on each call and returns a copy, so a check sees the asset's state
    // at that moment. The liquid must have a record, since the lookup result is used without a
    // null check.
    LiquidInfo::LiquidDistortionParams Params(LiquidType type) const {
        return liquids->GetLiquidInfoByType(type)->DistortionParams();
    }

    // Declared before the asset handle, so the content root exists before SetUp loads from it and
    // is torn down after the handle is gone.
    GameplayTests::ContentWorld content;
    Ref<LiquidData> liquids;
};

TEST_F(LiquidDataAsset, ReadsItsLiquidsAndTheirDefaults) {
    auto milk = liquids->GetLiquidInfoByType(LiquidType::Milk);
    ASSERT_TRUE(milk);
    EXPECT_FLOAT_EQ(milk->DistortionInner(), 0.5f);
    EXPECT_FLOAT_EQ(milk->BrushScale(), 0.7f);
    EXPECT_FLOAT_EQ(milk->DistortionOuter(), 0.0f);
    EXPECT_EQ(milk->SoundKey(), "liquid_milk");
    EXPECT_EQ(milk->LoopSoundKey(), "liquid_color");
    // A colour given without alpha is opaque. A result colour left out altogether is transparent,
    // as Coffee shows below, while a missing shadow colour is opaque black.
    EXPECT_FLOAT_EQ(milk->ResultColor().a, 1.0f);

    auto coffee = liquids->GetLiquidInfoByType(LiquidType::Coffee);
    EXPECT_EQ(coffee->SoundKey(), "liquid_color");
    EXPECT_FLOAT_EQ(coffee->ShadowColor().a, 1.0f);
    EXPECT_FLOAT_EQ(coffee->ShadowColor().r, 0.0f);
    EXPECT_FLOAT_EQ(coffee->ResultColor().a, 0.0f);
    EXPECT_FALSE(coffee->AimTexture());
    EXPECT_FLOAT_EQ(liquids->GetLiquidInfoByType(LiquidType::Honey)->NormalMapEffect(), 1.0f);  // range 0..1
    // A liquid without a record gives null and not a default record, so callers have to check.
    EXPECT_EQ(liquids->GetLiquidInfoByType(LiquidType::DarkRed), nullptr);
    EXPECT_EQ(LiquidInfo::liquidsSoundKeys[3], "liquid_coffee_looped");
}

// The three texts are, in order, the default, the chocolate and the honey parameters. The default
// goes to every other liquid that has a record, here Milk and Coffee, and no record is created for
// a liquid without one.
TEST_F(LiquidDataAsset, HoneyAndChocolateGetTheirOwnRecordsAndTheRestTheDefault) {
    liquids->SetLiquidsParams(
        R"({"distortionInner": 0.98, "distortionOuter": 0.1, "distortionRadiusDecrease": 3, "distortionSpeed": 12,
            "brushSize": 0.5})",
        R"({"distortionInner": 0.9, "distortionOuter": 0.2, "distortionRadiusDecrease": 2, "distortionSpeed": 6,
            "brushSize": 0.4})",
        R"({"distortionInner": 0.7, "distortionOuter": 0.3, "distortionRadiusDecrease": 1, "distortionSpeed": 3,
            "brushSize": 0.2})");
    for (LiquidType type : {LiquidType::Milk, LiquidType::Coffee}) {
        EXPECT_FLOAT_EQ(Params(type).distortionInner, 0.98f);
        EXPECT_FLOAT_EQ(Params(type).distortionOuter, 0.1f);
        EXPECT_FLOAT_EQ(Params(type).distortionRadiusDecrease, 3.0f);
        EXPECT_FLOAT_EQ(Params(type).distortionSpeed, 12.0f);
        EXPECT_FLOAT_EQ(Params(type).brushSize, 0.5f);
    }
    EXPECT_FLOAT_EQ(Params(LiquidType::Chocolate).distortionInner, 0.9f);
    EXPECT_FLOAT_EQ(Params(LiquidType::Chocolate).brushSize, 0.4f);
    EXPECT_FLOAT_EQ(Params(LiquidType::Honey).distortionSpeed, 3.0f);
    EXPECT_FLOAT_EQ(Params(LiquidType::Honey).distortionOuter, 0.3f);
    EXPECT_EQ(liquids->GetLiquidInfoByType(LiquidType::FrostingRed), nullptr);
}

// A text replaces the whole parameter record and is not merged into it. Milk starts with an inner
// distortion of 0.5 and a brush size of 0.7, and both fall to 0 because the text names only the
// speed.
TEST_F(LiquidDataAsset, MissingKeysOfATextSetThoseParametersToZero) {
    liquids->SetLiquidsParams(R"({"distortionSpeed": 5})", "{}", R"({"brushSize": 0.25})");
    EXPECT_FLOAT_EQ(Params(LiquidType::Milk).distortionSpeed, 5.0f);
    EXPECT_FLOAT_EQ(Params(LiquidType::Milk).distortionInner, 0.0f);
    EXPECT_FLOAT_EQ(Params(LiquidType::Milk).brushSize, 0.0f);
    EXPECT_FLOAT_EQ(Params(LiquidType::Chocolate).distortionSpeed, 0.0f);
    EXPECT_FLOAT_EQ(Params(LiquidType::Honey).brushSize, 0.25f);
    EXPECT_FLOAT_EQ(Params(LiquidType::Honey).distortionSpeed, 0.0f);
}

// The three texts are accepted or refused together, so the liquids never end up with a mix of old
// and new parameters.
TEST_F(LiquidDataAsset, OneBadTextAmongTheThreeChangesNothing) {
    const std::string good = R"({"distortionInner": 0.1, "distortionOuter": 0.1, "distortionRadiusDecrease": 0.1,
                                 "distortionSpeed": 0.1, "brushSize": 0.1})";
    // The list has text that does not parse, documents that are not objects, and numbers given as
    // a string or a boolean.
    const char* bad[] = {"{\"distortionInner\": 0.3",  "[1, 2]", "{\"brushSize\": \"big\"}", "", "null",
                         "{\"distortionSpeed\": true}"};
    for (const char* text : bad) {
        // The bad text goes last and then first, to catch values stored before all the texts are
        // checked. Storing them one by one would leave Milk at 0.1 after the first call, or Honey
        // at 0.1 after the second.
        liquids->SetLiquidsParams(good, good, text);
        liquids->SetLiquidsParams(text, good, good);
        EXPECT_FLOAT_EQ(Params(LiquidType::Milk).distortionInner, 0.5f) << text;
        EXPECT_FLOAT_EQ(Params(LiquidType::Honey).distortionInner, 0.0f) << text;
        EXPECT_FLOAT_EQ(Params(LiquidType::Chocolate).brushSize, 0.0f) << text;
    }
}

// The lookup hands out the asset's own info, so a change made through one handle shows in the next
// lookup. The whole record is replaced here too, which takes Milk's inner distortion from 0.5 to
// 0.
TEST_F(LiquidDataAsset, AnInfoCanBeGivenNewParameters) {
    auto milk = liquids->GetLiquidInfoByType(LiquidType::Milk);
    LiquidInfo::LiquidDistortionParams params;
    params.distortionRadiusDecrease = 8.0f;
    milk->SetLiquidDistortionParams(params);
    EXPECT_FLOAT_EQ(liquids->GetLiquidInfoByType(LiquidType::Milk)->DistortionRadius(), 8.0f);
    EXPECT_FLOAT_EQ(milk->DistortionInner(), 0.0f);
}

}  // namespace
