// The fill events: the progress multiplier, the two thresholds, once per liquid, and the reset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "gameplay/CoffeeSurfaceFillMaskHandler.h"
#include "tests/gameplay/GameplayTestSupport.h"

namespace {

using Engine::Ref;

// The handler's events are static and outlive a single test, so the fixture clears them before and
// after each one. One journal takes all three events, so a single comparison checks order, liquid
// and repeats.
class FillEvents : public ::testing::Test {
protected:
    void SetUp() override {
        CoffeeSurfaceFillMaskHandler::ResetEventsForTests();
        // The fixture keeps its own reference to the installed data, so a test can change the
        // multiplier while the handler is in use.
        data = Engine::ScriptableObject::CreateInstance<CoffeeSurfaceData>();
        Data::SetCoffeeSurface(data);
        CoffeeSurfaceFillMaskHandler::OnMaskFilled.Subscribe([this] { journal.push_back("filled"); });
        CoffeeSurfaceFillMaskHandler::OnAlmostFilled.Subscribe(
            [this](LiquidType liquid) { journal.push_back("almost " + std::string(Core::EnumName(liquid))); });
        CoffeeSurfaceFillMaskHandler::OnReset.Subscribe([this] { journal.push_back("reset"); });
    }
    // The subscribed lambdas hold this fixture's address and must be gone before it is destroyed.
    void TearDown() override { CoffeeSurfaceFillMaskHandler::ResetEventsForTests(); }

    GameplayTests::ContentWorld content;
    Ref<CoffeeSurfaceData> data;
    Ref<CoffeeSurfaceFillMaskHandler> handler =
        Engine::GameObject::Create("Surface")->AddComponent<CoffeeSurfaceFillMaskHandler>();
    std::vector<std::string> journal;
};

TEST_F(FillEvents, TheMultipliedCoverageCrossesAlmostThenFull) {
    ASSERT_FLOAT_EQ(data->ProgressMultiplier(), 1.025f);
    handler->HandleCurrentFillMask(LiquidType::Milk, 0.9f);  // 0.9225
    EXPECT_TRUE(journal.empty());
    // The product lands on 0.95 up to rounding, and reaching the threshold already counts as
    // almost filled.
    handler->HandleCurrentFillMask(LiquidType::Milk, 0.95f / 1.025f);
    EXPECT_EQ(journal, (std::vector<std::string>{"almost Milk"}));
    handler->HandleCurrentFillMask(LiquidType::Milk, 0.97f);  // 0.99425: not yet approximately 1
    EXPECT_EQ(journal.size(), 1u);
    // The product is 1 up to rounding. The earlier "almost Milk" must not come again.
    handler->HandleCurrentFillMask(LiquidType::Milk, 1.0f / 1.025f);
    EXPECT_EQ(journal, (std::vector<std::string>{"almost Milk", "filled"}));
}

TEST_F(FillEvents, BothOnOneMeasurementFilledComesFirstAndEachFiresOncePerLiquid) {
    // 1.0 times 1.025 passes both thresholds at once; the identical second call must add nothing.
    handler->HandleCurrentFillMask(LiquidType::Coffee, 1.0f);
    handler->HandleCurrentFillMask(LiquidType::Coffee, 1.0f);
    handler->HandleCurrentFillMask(LiquidType::Milk, 0.99f);  // 1.01475 clamps to 1
    EXPECT_EQ(journal, (std::vector<std::string>{"filled", "almost Coffee", "filled", "almost Milk"}));
    EXPECT_EQ(handler->FullFilledMasks(), (std::vector<LiquidType>{LiquidType::Coffee, LiquidType::Milk}));
}

TEST_F(FillEvents, TheDataMultiplierIsReadAtEachMeasurement) {
    data->UpdateProgressMultiplier(1.0f);
    // 0.99 times 1.0 stays between the thresholds, whereas the default 1.025 would have filled the
    // mask.
    handler->HandleCurrentFillMask(LiquidType::Milk, 0.99f);
    EXPECT_EQ(journal, (std::vector<std::string>{"almost Milk"}));
    data->UpdateProgressMultiplier(2.0f);
    // 0.5 times 2.0 is 1, so a lower raw coverage than before now fills the mask.
    handler->HandleCurrentFillMask(LiquidType::Milk, 0.5f);
    EXPECT_EQ(journal, (std::vector<std::string>{"almost Milk", "filled"}));
}

TEST_F(FillEvents, ResetLetsEveryLiquidFireAgain) {
    handler->HandleCurrentFillMask(LiquidType::Milk, 1.0f);
    handler->ResetLiquids();
    EXPECT_TRUE(handler->FullFilledMasks().empty());
    EXPECT_TRUE(handler->TriggeredAlmostFillLiquids().empty());
    handler->HandleCurrentFillMask(LiquidType::Milk, 1.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"filled", "almost Milk", "reset", "filled", "almost Milk"}));
}

}  // namespace
