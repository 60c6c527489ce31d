// Pictures of the shop's four tabs, of a gift reveal closed and opened, and of the gallery with open and locked
// groups, rendered by an interface camera in the real game, for looking at.
#include <gtest/gtest.h>

#include <string>

#include "tests/ui/screens/ResultMenuPictureRig.h"
#include "ui/screens/CollectionsScreen.h"
#include "ui/screens/GachaScreen.h"

namespace {

using ResultMenuTests::ResultMenuPictures;
using Tab = ShopCollectionController::TabType;

// Prepares player data, opens a screen in the real game, lets its animations run and saves
// pictures, with no expectations about what they show. The seconds waited before a picture decide
// which moment of an animation it catches. The shop is photographed tab by tab from one open
// screen, the gift reveal at three moments.
TEST_F(ResultMenuPictures, TheShopsFourTabs) {
    rig.manager->SetGameState(GameStateType::Menu);
    Player().SetMoney(2600);
    // With Default owned from the start and Cat in use, the cup tab shows cells in use, owned and
    // locked.
    Player().UnlockCups({CupType::Unicorn, CupType::Cat});
    Player().SetCurrentCup(CupType::Cat);
    Player().UnlockPitchers({PitcherType::Bear});
    auto shop = Screens().ShowScreen(ScreenType::Collections).As<CollectionsScreen>();
    shop->Initialize(Tab::Cups);
    const std::pair<Tab, const char*> tabs[] = {{Tab::Cups, "shop_cups.png"},
                                                {Tab::Pitchers, "shop_pitchers.png"},
                                                {Tab::ChocolatePitchers, "shop_chocopots.png"},
                                                {Tab::Sprinkles, "shop_sprinkles.png"}};
    for (const auto& [tab, file] : tabs) {
        if (tab == Tab::Sprinkles) Player().SetMoney(100);  // the price out of reach: the grey look
        // The first round asks for the tab that is already active, which changes nothing; its wait
        // still lets the cells finish appearing.
        shop->Controller()->SetActiveTab(tab);
        Seconds(1.5f);
        Picture(file);
    }
}

TEST_F(ResultMenuPictures, AGiftRevealClosedAndOpened) {
    rig.manager->SetGameState(GameStateType::Menu);
    auto gacha = Screens().ShowGachaScreen(GachaScreen::State::AdsClaim, CollectionsData::GiftType::Pitcher);
    Seconds(0.5f);
    Picture("gacha_closed.png");
    gacha->GiftsButton_OnClick();
    // Counted from the click, the next two pictures are taken at 1.4 s and 3.9 s.
    Seconds(1.4f);
    Picture("gacha_opening.png");
    Seconds(2.5f);
    Picture("gacha_opened.png");
}

TEST_F(ResultMenuPictures, TheGalleryWithOpenAndLockedGroups) {
    UseLevels({LevelTests::Level("Heart", 0), LevelTests::Level("Tulip", 0), LevelTests::Level("Rosetta", 0),
               LevelTests::Level("Smile1", 3), LevelTests::Level("IceCream", 3), LevelTests::Level("Swan", 8),
               LevelTests::Level("Bat", 8), LevelTests::Level("Honeycomb", 8)});
    // Four stars cover the levels given 0 and 3, but not those given 8.
    Player().SetStars(4);
    Player().SetSurfaceMaxScore(SurfacePictureType::Heart, 3);
    Player().SetSurfaceMaxScore(SurfacePictureType::Tulip, 1);
    Player().SetSurfaceMaxScore(SurfacePictureType::Smile1, 0);
    Screens().ShowScreen(ScreenType::Gallery);
    Seconds(1.5f);
    Picture("gallery.png");
}

}  // namespace
