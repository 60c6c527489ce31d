// Pictures of the result screen at no and at three stars, the "new gallery pictures" window, the menu and the
// settings panel, rendered by an interface camera in the real game, for looking at.
#include <gtest/gtest.h>

#include <string>

#include "engine/storage/PlayerPrefs.h"
#include "tests/ui/screens/ResultMenuPictureRig.h"
#include "ui/screens/ResultScreen.h"
#include "ui/screens/MenuScreen.h"

namespace {

using ResultMenuTests::ResultMenuPictures;

TEST_F(ResultMenuPictures, TheResultAtNoStars) {
    Player().SetMoney(120);
    Open(0.1f);
    Seconds(3.0f);
    Picture("result_no_stars.png");
}

TEST_F(ResultMenuPictures, TheResultAtThreeStars) {
    UseLevels({LevelTests::Level("Heart", 0), LevelTests::Level("Tulip", 10)});
    Player().SetStars(2);  // the three stars stay below the next border
    Player().SetMoney(120);
    Open(0.95f);
    Seconds(4.0f);
    Picture("result_three_stars.png");
}

// A bonus level's header is longer than the line at its full size: it shrinks to stay whole on one line.
TEST_F(ResultMenuPictures, TheBonusResultsHeaderStaysOnOneLine) {
    auto screen = Open(0.95f, true);
    Seconds(1.0f);
    Picture("result_bonus.png");
    ASSERT_EQ(screen->headerResultText->text(), "LEVEL COMPLETE!");
    EXPECT_LT(screen->headerResultText->fontSizeUsedForBestFit(), 120);
    EXPECT_GE(screen->headerResultText->fontSizeUsedForBestFit(), 60);
    auto perfect = Open(0.95f);
    Seconds(1.0f);
    Picture("result_perfect_header.png");
    EXPECT_EQ(perfect->headerResultText->fontSizeUsedForBestFit(), 120);
}

TEST_F(ResultMenuPictures, TheNewGalleryPicturesWindow) {
    UseThreeGroups();
    Player().SetStars(1);
    Open(0.95f);
    Seconds(7.0f);
    Picture("result_gallery_window.png");
}

TEST_F(ResultMenuPictures, TheMenuAndItsSettings) {
    Engine::PlayerPrefs::SetInt(PlayerDataService::LevelKey, 5);
    Player().SetMoney(900);
    Player().SetNewGalleryNotificationPicturesCount(2);
    Player().SetLastGiftToShow(CollectionsData::GiftType::Cup);
    rig.manager->SetGameState(GameStateType::Result);
    rig.manager->SetGameState(GameStateType::Menu);
    Seconds(1.0f);
    Picture("menu.png");
    Screens().GetActiveScreen<MenuScreen>(ScreenType::Menu)->SettingsButton_OnClick();
    Seconds(1.0f);
    Picture("settings.png");
}

}  // namespace
