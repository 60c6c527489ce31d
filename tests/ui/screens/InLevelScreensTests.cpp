// The sprinkle choice and the text tutorial open from their templates on the screen stack; the choice hands the
// tapped topping to whoever initialised it.
#include <gtest/gtest.h>

#include <vector>

#include "game/flow/GameRoots.h"
#include "tests/gameplay/GameplayTestSupport.h"
#include "ui/screens/InLevelScreenTemplates.h"
#include "ui/screens/ScreenService.h"
#include "ui/screens/SprinkleChoiceScreen.h"
#include "ui/screens/TextTutorial.h"

namespace {

// Both screens are opened through a real ScreenService on a bare GUI root, so creation, kind,
// parent and hiding are checked together. SetUp has to put the root and the templates in place
// before a test calls ShowScreen, because the opened screens come from those templates and hang
// under that root. The refs a test keeps turn false once their screen is hidden, which is how
// closing is observed.
class InLevelScreens : public ::testing::Test {
protected:
    void SetUp() override {
        GameRoots::SetGuiRoot(Engine::GameObject::Create("GuiRoot")->transform());
        InLevelScreenTemplates::Register();
    }

    // Declared before the service, so it is built first and destroyed after it.
    GameplayTests::ContentWorld content;
    ScreenService screens;
};

TEST_F(InLevelScreens, BothOpenAsTheirKindsAndHide) {
    auto tutorial = screens.ShowScreen(ScreenType::TextTutorial).As<TextTutorial>();
    auto choice = screens.ShowScreen(ScreenType::SprinkleChoice).As<SprinkleChoiceScreen>();
    ASSERT_TRUE(tutorial && choice);
    EXPECT_EQ(tutorial->Type(), ScreenType::TextTutorial);
    EXPECT_EQ(choice->transform()->parent(), GameRoots::GuiRoot());
    screens.HideScreen(ScreenType::TextTutorial);
    EXPECT_FALSE(tutorial);
    // The choice is still there: hiding one kind leaves the other open.
    EXPECT_EQ(screens.ActiveScreens().size(), 1u);
}

TEST_F(InLevelScreens, TheChoiceHandsTheTappedToppingToItsAction) {
    auto choice = screens.ShowScreen(ScreenType::SprinkleChoice).As<SprinkleChoiceScreen>();
    std::vector<SprinkleType> chosen;
    choice->Choose(SprinkleType::Stars);  // before Initialize: nobody to tell
    choice->Initialize([&chosen](SprinkleType type) { chosen.push_back(type); },
                       {SprinkleType::Cinnamon, SprinkleType::Stars});
    EXPECT_EQ(choice->Variants(), (std::vector<SprinkleType>{SprinkleType::Cinnamon, SprinkleType::Stars}));
    choice->Choose(SprinkleType::Stars);
    // One entry although Stars was chosen twice: the choice made before Initialize is dropped, not
    // kept and replayed when the action arrives.
    EXPECT_EQ(chosen, std::vector<SprinkleType>{SprinkleType::Stars});
}

TEST(TextTutorialTexts, AreTheGamesOwn) {
    EXPECT_EQ(TextTutorial::TwistingText, "Swipe to twist");
    EXPECT_EQ(TextTutorial::TapTwistingText, "Tap to twist");
    EXPECT_EQ(TextTutorial::CoffeeDecorationText, "Tap to decorate");
}

}  // namespace
