// The liquid-button row: its blinking hint moves to the first liquid not yet almost filled and a reset clears it;
// a button's blink lightens and swells it and gives back its colour and size when it stops; the buttons appear
// one after another.
#include <gtest/gtest.h>

#include <vector>

#include "gameplay/CoffeeSurfaceFillMaskHandler.h"
#include "tests/ui/screens/HudRig.h"
#include "ui/kit/DynamicElement.h"

namespace {

using HudTests::HudRig;

// The row is Milk, Coffee, Chocolate, and the expected blink rows use the same order. The tests
// raise the fill handler's static events by hand in place of real pouring. Which button blinks is
// settled by the time Raise returns, whereas colours and sizes are animated and need Seconds to
// pass before they are read.
class LiquidRow : public HudRig {
protected:
    void SetUp() override {
        // The base set-up comes first, because the screen is used right after it.
        HudRig::SetUp();
        screen->Initialize({LiquidType::Milk, LiquidType::Coffee, LiquidType::Chocolate}, LiquidType::Milk);
    }
    // One flag per button in row order, so a single comparison also catches a second button
    // blinking by mistake.
    std::vector<bool> Blinking() const {
        std::vector<bool> blinking;
        for (const auto& button : screen->buttonsController->Buttons()) blinking.push_back(button->IsBlinking());
        return blinking;
    }
    const std::vector<Engine::Ref<LiquidButton>>& Buttons() const { return screen->buttonsController->Buttons(); }
};

TEST_F(LiquidRow, AnAlmostFilledLiquidMovesTheBlinkToTheFirstLiquidNotAlmostFilled) {
    using Row = std::vector<bool>;
    EXPECT_EQ(Blinking(), (Row{false, false, false}));
    CoffeeSurfaceFillMaskHandler::OnAlmostFilled.Raise(LiquidType::Milk);
    // Milk is done, so the search from the left stops at Coffee, index 1.
    EXPECT_EQ(Blinking(), (Row{false, true, false}));
    CoffeeSurfaceFillMaskHandler::OnAlmostFilled.Raise(LiquidType::Coffee);
    // Milk is remembered as done, so the hint goes on to index 2 and not back to 0.
    EXPECT_EQ(Blinking(), (Row{false, false, true}));
    // The last one almost filled: nobody is left to suggest.
    CoffeeSurfaceFillMaskHandler::OnAlmostFilled.Raise(LiquidType::Chocolate);
    EXPECT_EQ(Blinking(), (Row{false, false, false}));
    CoffeeSurfaceFillMaskHandler::OnReset.Raise();
    EXPECT_EQ(Blinking(), (Row{false, false, false}));
    // The reset lights nothing by itself; it makes the three almost filled buttons eligible again.
    for (const auto& button : Buttons()) EXPECT_TRUE(button->CanBlinked());
    // After the reset the first liquid can be suggested again.
    CoffeeSurfaceFillMaskHandler::OnAlmostFilled.Raise(LiquidType::Coffee);
    EXPECT_EQ(Blinking(), (Row{true, false, false}));
}

TEST_F(LiquidRow, AnAlmostFilledLiquidOutsideTheRowSuggestsTheFirstButton) {
    CoffeeSurfaceFillMaskHandler::OnAlmostFilled.Raise(LiquidType::Honey);
    // Honey matches no button, so none of the three is ruled out and index 0 is the first free
    // one.
    EXPECT_EQ(Blinking(), (std::vector<bool>{true, false, false}));
}

TEST_F(LiquidRow, ABlinkLightensAndSwellsTheButtonAndStoppingGivesBackItsColourAndSize) {
    auto button = Buttons()[1];
    // Read before the blink starts, because the image's colour moves away from it afterwards.
    const Engine::Color rest = button->CachedColor();
    button->SetBlink(true);
    EXPECT_TRUE(Shown(button->shineRoot));
    Seconds(1.0f);
    const Engine::Color lit = button->liquidColorImage->color();
    // After one second the colour has gone a tenth of the way to white: a channel resting at 0.5
    // would read 0.5 + 0.5 * 0.1 = 0.55.
    EXPECT_NEAR(lit.r, rest.r + (1.0f - rest.r) * 0.1f, 0.01f);
    EXPECT_NEAR(lit.g, rest.g + (1.0f - rest.g) * 0.1f, 0.01f);
    EXPECT_NEAR(button->animationRoot->localScale().x, 1.15f, 0.01f);
    EXPECT_NEAR(button->liquidColorImage->transform()->localScale().x, 1.05f, 0.01f);
    Seconds(1.0f);  // and back
    EXPECT_NEAR(button->animationRoot->localScale().x, 1.0f, 0.01f);
    // Stops part-way into the next swell, so there is a changed colour and size to come back from.
    Seconds(0.4f);
    button->SetBlink(false);
    EXPECT_FALSE(Shown(button->shineRoot));
    // Exact equality with no frame in between: stopping sets the resting values at once and does
    // not ease back to them.
    EXPECT_EQ(button->liquidColorImage->color(), rest);
    EXPECT_EQ(button->animationRoot->localScale(), Engine::Vector3::one);
    EXPECT_EQ(button->liquidColorImage->transform()->localScale(), Engine::Vector3::one);
    // An animation left running would tint the image again within this half second.
    Seconds(0.5f);
    EXPECT_EQ(button->liquidColorImage->color(), rest);
}

TEST_F(LiquidRow, ATapStopsEveryBlinkAndSwitchesTheLiquid) {
    Buttons()[0]->SetBlink(true);
    Buttons()[2]->SetBlink(true);
    // The tapped button was not blinking itself; its tap clears the hints on its neighbours.
    Buttons()[1]->Click();
    EXPECT_EQ(Blinking(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(Services::Coffee()->CurrentLiquidType(), LiquidType::Coffee);
}

TEST_F(LiquidRow, AButtonStillBlinkingWhenReEnabledBlinksAgain) {
    auto button = Buttons()[0];
    button->SetBlink(true);
    // The blink flag outlives the inactive spell, and the swell starts over on enabling, so one
    // second later it is at its 1.15 peak.
    button->gameObject()->SetActive(false);
    button->gameObject()->SetActive(true);
    EXPECT_TRUE(button->IsBlinking());
    Seconds(1.0f);
    EXPECT_NEAR(button->animationRoot->localScale().x, 1.15f, 0.01f);
}

TEST_F(LiquidRow, EachButtonAppearsATenthOfASecondAfterThePreviousOne) {
    const auto& buttons = Buttons();
    for (size_t i = 0; i < buttons.size(); ++i) {
        auto appear = buttons[i]->gameObject()->GetComponent<DynamicElement>();
        ASSERT_TRUE(appear);
        // Calling front() on an empty list would be undefined, so the test stops here first.
        ASSERT_FALSE(appear->animationsSettings.empty());
        EXPECT_NEAR(appear->animationsSettings.front()->delay, 0.1f * static_cast<float>(i), 1e-6f) << i;
    }
    rig.Frames(1);
    // The third button is still waiting out its 0.2 s delay after one frame; the full second below
    // covers the delay and the growth.
    EXPECT_LT(buttons[2]->transform()->localScale().x, 0.5f);
    Seconds(1.0f);
    for (const auto& button : buttons) EXPECT_NEAR(button->transform()->localScale().x, 1.0f, 1e-3f);
}

}  // namespace
