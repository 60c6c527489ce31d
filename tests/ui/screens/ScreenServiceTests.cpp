// The screen stack: screens made from their templates, shown once per kind, hidden and closed in order.
#include <gtest/gtest.h>

#include "core/errors/Exception.h"
#include "game/flow/GameRoots.h"
#include "tests/gameplay/GameplayTestSupport.h"
#include "tests/ui/screens/ScreenTestSupport.h"
#include "ui/screens/ScreenService.h"

namespace {

using ScreenTests::Journal;
using ScreenTests::RegisterScreen;
using Strings = std::vector<std::string>;

// Drives a ScreenService through opening, hiding, closing and looking up screens, and judges it
// mostly by the journal. The registered templates carry a RecordingScreen that writes each call it
// receives into that one shared list, so the order of the lines is the order of the calls. Tests
// clear the journal after their preparation, which leaves only the calls of the step being
// checked. SetUp must set the interface root and register the templates before a screen is shown.
class ScreenStack : public ::testing::Test {
protected:
    void SetUp() override {
        // The journal is a function-local static that outlives each fixture, so lines of an
        // earlier test would otherwise remain.
        Journal().clear();
        GameRoots::SetGuiRoot(Engine::GameObject::Create("GuiRoot")->transform());
        RegisterScreen(ScreenType::Game);
        RegisterScreen(ScreenType::Menu);
        RegisterScreen(ScreenType::Gestures);
    }

    GameplayTests::ContentWorld content;
    ScreenService screens;
};

TEST_F(ScreenStack, AScreenIsMadeUnderTheInterfaceRootShownPlacedAndPushed) {
    auto game = screens.ShowScreen(ScreenType::Game);
    ASSERT_TRUE(game);
    EXPECT_EQ(game->Type(), ScreenType::Game);
    EXPECT_EQ(game->transform()->parent(), GameRoots::GuiRoot());
    // The template puts its object at (3, 3, 3), so a zero position shows that the service moved
    // it.
    EXPECT_EQ(game->transform()->localPosition(), Engine::Vector3::zero);
    // The kind is still None during Awake: the component wakes while the template is being built,
    // before Show receives the type.
    EXPECT_EQ(Journal(), (Strings{"Game.Awake type None", "Game.Show", "Game.Active"}));
    ASSERT_EQ(screens.ActiveScreens().size(), 1u);
}

TEST_F(ScreenStack, ShowingAnOpenKindReturnsTheSameScreenUntouched) {
    auto first = screens.ShowScreen(ScreenType::Game);
    screens.ShowScreen(ScreenType::Menu);
    Journal().clear();
    EXPECT_EQ(screens.ShowScreen(ScreenType::Game), first);
    EXPECT_TRUE(Journal().empty());
    // The repeated request does not raise the game screen: the menu, opened later, stays on top.
    EXPECT_EQ(screens.ActiveScreens().back()->Type(), ScreenType::Menu);
}

TEST_F(ScreenStack, HidingAScreenTellsTheTopItIsActiveAgain) {
    screens.ShowScreen(ScreenType::Game);
    screens.ShowScreen(ScreenType::Menu);
    Journal().clear();
    screens.HideScreen(ScreenType::Game);
    // The hidden screen lies below the top here. The menu is still told it is active, after the
    // other's disable.
    EXPECT_EQ(Journal(), (Strings{"Game.Disable", "Menu.Active"}));
    Journal().clear();
    screens.HideScreen(ScreenType::Menu);
    EXPECT_EQ(Journal(), (Strings{"Menu.Disable"}));
    EXPECT_TRUE(screens.ActiveScreens().empty());
    // Hiding a kind that is no longer open has to pass without an exception.
    screens.HideScreen(ScreenType::Menu);
}

TEST_F(ScreenStack, CloseAllClosesFromTheTopDown) {
    screens.ShowScreen(ScreenType::Game);
    screens.ShowScreen(ScreenType::Menu);
    screens.ShowScreen(ScreenType::Gestures);
    Journal().clear();
    screens.CloseAll();
    EXPECT_EQ(Journal(), (Strings{"Gestures.Disable", "Menu.Disable", "Game.Disable"}));
    EXPECT_TRUE(screens.ActiveScreens().empty());
    // A second call meets an empty stack and must return quietly.
    screens.CloseAll();
}

TEST_F(ScreenStack, LookupsAnswerOnlyForOpenScreensOfTheRightClass) {
    screens.ShowScreen(ScreenType::Game);
    EXPECT_TRUE(screens.GetActiveScreen<ScreenTests::RecordingScreen>(ScreenType::Game));
    // The kind is open but its component is a RecordingScreen, so the lookup comes back empty
    // instead of with a wrongly typed reference.
    EXPECT_FALSE(screens.GetActiveScreen<ScreenTests::OtherScreen>(ScreenType::Game));
    EXPECT_FALSE(screens.GetActiveScreen<ScreenTests::RecordingScreen>(ScreenType::Menu));
    Engine::Ref<BaseScreen> found;
    EXPECT_TRUE(screens.IsExistsScreen(ScreenType::Game, found));
    EXPECT_EQ(found->Type(), ScreenType::Game);
    EXPECT_FALSE(screens.IsExistsScreen(ScreenType::Menu, found));
    // The reference still held the game screen from the lookup before; a failed lookup must empty
    // it.
    EXPECT_FALSE(found);
}

TEST_F(ScreenStack, KindsWithoutATemplateAreProgrammingErrors) {
    EXPECT_THROW(screens.ShowScreen(ScreenType::None), Core::KeyNotFoundException);
    EXPECT_THROW(screens.ShowScreen(ScreenType::Gift), Core::KeyNotFoundException);
    // This kind fails differently from the two above: the error is about the missing template, not
    // a missing key.
    EXPECT_THROW(screens.ShowScreen(ScreenType::Result), Core::ArgumentException);  // nothing registered there
    EXPECT_TRUE(screens.ActiveScreens().empty());
    EXPECT_EQ(Paths::Gui::ScreensTypes().size(), 16u);
    EXPECT_EQ(Paths::Gui::GetScreenPathByType(ScreenType::SprinkleChoice),
              "Templates/Gui/Screens/Gui_Screens_sprinkle_choice");
}

}  // namespace
