// The surface's running progress, the once-per-liquid fill events and the final score with its spill penalty.
#include <gtest/gtest.h>

#include <cmath>

#include "gameplay/CoffeeSurfaceFillMaskHandler.h"
#include "tests/gameplay/CoffeeSurfaceTestRig.h"

namespace {

using GameplayTests::MakeMask;
using GameplayTests::MaskInfo;
using GameplayTests::Paint;
using GameplayTests::SurfaceRig;

Engine::Ref<Engine::Texture2D> LeftHalf() {
    return MakeMask([](int x, int) { return x < 256 ? uint8_t{255} : uint8_t{0}; });
}

// Mask and full mask both the left half, the milk bound to red; the multiplier of the remote default.
struct ScoreRig : SurfaceRig {
    ScoreRig() {
        Data::CoffeeSurface()->UpdateProgressMultiplier(1.02f);
        coffee->SetCurrentLiquidType(LiquidType::Milk);
        controller->SetMask(Picture({MaskInfo(LiquidType::Milk, LeftHalf())}, LeftHalf()));
    }
    void PaintLeftHalf() { Paint(*controller->rt1, 0, [](int x, int) { return x < 256; }); }
    // 32 x 256 pixels outside the masks.
    void PaintStrip() { Paint(*controller->rt1, 0, [](int x, int y) { return x >= 256 && x < 288 && y < 256; }); }
};

TEST(CoffeeSurfaceScore, SpillingOutsideTheMaskCostsInProportionToTheLoseShare) {
    struct Case {
        const char* name;
        bool strip;
        bool loseZero;
        float expected;
    };
    // The strip is 8192 pixels against a reference area of 131072: 0.0625 of it, with lose 0.1 a penalty of 0.625.
    const Case cases[] = {
        {"strip", true, false, 0.395f},
        {"strip, lose 0", true, true, 1.0f},
        {"no strip", false, false, 1.0f},
    };
    for (const Case& c : cases) {
        ScoreRig rig;
        if (c.loseZero) {
            auto ua = Services::Ua();
            ua->SetSurfaceParameter(UaService::SurfaceParameter::LosePercent, 0.0f);
            ua->SetSurfaceParameterEnabled(UaService::SurfaceParameter::LosePercent, true);
        }
        rig.PaintLeftHalf();
        if (c.strip) rig.PaintStrip();
        EXPECT_NEAR(rig.controller->GetFinalProgress(), c.expected, 1e-4f) << c.name;
        // The score is taken once: it disposes the checkers and hides the masks.
        EXPECT_TRUE(rig.controller->ProgressCheckers().empty()) << c.name;
        EXPECT_EQ(rig.controller->ResultMaterialProperty()->GetTexture("_MaskR"), Engine::Texture2D::blackTexture());
    }
}

TEST(CoffeeSurfaceScore, IsZeroWithoutAPictureAndNeverNotANumber) {
    SurfaceRig rig;
    const float empty = rig.controller->GetFinalProgress();
    EXPECT_EQ(empty, 0.0f);
    // A mask with no pixel anywhere and a full mask covering everything: nothing to share, nothing to spill onto.
    auto none = MakeMask([](int, int) { return uint8_t{0}; });
    auto all = MakeMask([](int, int) { return uint8_t{255}; });
    rig.coffee->SetCurrentLiquidType(LiquidType::Milk);
    rig.controller->SetMask(rig.Picture({MaskInfo(LiquidType::Milk, none)}, all));
    Paint(*rig.controller->rt1, 0, [](int, int) { return true; });
    EXPECT_FALSE(std::isnan(rig.controller->GetTotalProgress()));
    const float score = rig.controller->GetFinalProgress();
    EXPECT_FALSE(std::isnan(score));
    EXPECT_EQ(score, 0.0f);
}

TEST(CoffeeSurfaceScore, TheTotalLagsOneReadingAndTheFillEventsFireOnce) {
    ScoreRig rig;
    std::vector<std::string> events;
    auto filled = CoffeeSurfaceFillMaskHandler::OnMaskFilled.Subscribe([&] { events.push_back("filled"); });
    auto almost = CoffeeSurfaceFillMaskHandler::OnAlmostFilled.Subscribe(
        [&](LiquidType liquid) { events.push_back(std::string("almost ") + std::string(Core::EnumName(liquid))); });
    rig.PaintLeftHalf();
    const float first = rig.controller->GetTotalProgress();
    const float second = rig.controller->GetTotalProgress();
    const auto afterSecond = events;
    rig.controller->GetTotalProgress();
    CoffeeSurfaceFillMaskHandler::OnMaskFilled.Unsubscribe(filled);
    CoffeeSurfaceFillMaskHandler::OnAlmostFilled.Unsubscribe(almost);

    EXPECT_FLOAT_EQ(first, 0.0f);
    EXPECT_NEAR(second, 1.02f, 1e-5f);
    EXPECT_EQ(afterSecond, (std::vector<std::string>{"filled", "almost Milk"}));
    EXPECT_EQ(events, afterSecond);
}

TEST(CoffeeSurfaceScore, SwitchingLiquidsKeepsTheOldLiquidsLastCount) {
    SurfaceRig rig;
    Data::CoffeeSurface()->UpdateProgressMultiplier(1.0f);
    auto right = MakeMask([](int x, int) { return x >= 256 ? uint8_t{255} : uint8_t{0}; });
    auto all = MakeMask([](int, int) { return uint8_t{255}; });
    rig.coffee->SetCurrentLiquidType(LiquidType::Milk);
    rig.controller->SetMask(
        rig.Picture({MaskInfo(LiquidType::Milk, LeftHalf()), MaskInfo(LiquidType::Coffee, right)}, all));
    Paint(*rig.controller->rt1, 0, [](int x, int) { return x < 256; });
    rig.controller->GetTotalProgress();
    EXPECT_NEAR(rig.controller->GetTotalProgress(), 0.5f, 1e-5f);

    rig.coffee->SetCurrentLiquidType(LiquidType::Coffee);
    Paint(*rig.controller->rt1, 1, [](int x, int y) { return x >= 256 && y < 256; });
    rig.controller->GetTotalProgress();  // the coffee checker's first reading is its pass from the load
    EXPECT_NEAR(rig.controller->GetTotalProgress(), 0.75f, 1e-5f);
}

}  // namespace
