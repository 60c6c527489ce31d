// The menu in the real game: the upgrade button's looks by level number, money and the last upgrade, the upgrade
// reveal, the store's tab and badges, the gallery's count, the settings panel and the start button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/storage/PlayerPrefs.h"
#include "tests/ui/screens/ResultMenuRig.h"
#include "ui/screens/CollectionsScreen.h"
#include "ui/screens/DecorationUnlockScreen.h"
#include "ui/screens/MenuScreen.h"
#include "ui/screens/SettingsScreen.h"

namespace {

using ResultMenuTests::ResultMenuRig;

// Opens the menu through the game's own state changes, presses its buttons and reads the outcome
// from the player data, the screen stack, the game state and the recorded ad placements. Level,
// money and gifts are written before Menu() so that the menu finds them on opening; anything
// changed later has to reach the open menu by itself. Prices are read from the café upgrade data,
// so the tests hold when those are retuned.
class MenuScreenFlow : public ResultMenuRig {
protected:
    // The menu as the Menu state opens it, with its first frame run.
    Engine::Ref<MenuScreen> Menu() {
        // Passing through Result makes entering Menu a real change of state each time, which lets
        // the loops below reopen it for each case.
        rig.manager->SetGameState(GameStateType::Result);
        rig.manager->SetGameState(GameStateType::Menu);
        rig.Frames(1);
        return Screens().GetActiveScreen<MenuScreen>(ScreenType::Menu);
    }
    // Takes the level being bought, not the one already reached.
    static int Price(int cafeLevel) { return Data::CafeUpgrade()->GetUpgradePrice(cafeLevel); }
    // The price of the next café level.
    int NextPrice() { return Price(Player().CafeUpgradeLevel() + 1); }
};

TEST_F(MenuScreenFlow, TheUpgradeButtonShowsFromLevelNumberFourInTheLookTheMoneyAffords) {
    struct Case {
        int levelIndex;
        int money;
        bool active;
        bool inactive;
    };
    // Read once, as no case buys anything and the next level stays the same.
    const int price = NextPrice();
    // The stored level counts from 0, so index 3 is level number four, the first with a button.
    // Its two cases sit on either side of the price: one short gives the inactive look, the exact
    // amount the active one. At indexes 0 and 2 even 100000 shows neither look.
    const std::vector<Case> cases = {{0, 100000, false, false},
                                     {2, 100000, false, false},
                                     {3, price - 1, false, true},
                                     {3, price, true, false},
                                     {9, 0, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelIndex);
        // Written straight to storage under the service's own key, before the menu opens and reads
        // it.
        Engine::PlayerPrefs::SetInt(PlayerDataService::LevelKey, c.levelIndex);
        Player().SetMoney(c.money);
        auto menu = Menu();
        EXPECT_EQ(menu->activeUpgradeButton->activeSelf(), c.active);
        EXPECT_EQ(menu->inactiveUpgradeButton->activeSelf(), c.inactive);
        // The price text is checked for the inactive look too, so it has to be kept up to date in
        // both.
        if (c.active || c.inactive) EXPECT_EQ(menu->activeUpgradePriceText->text(), std::to_string(price));
    }
}

TEST_F(MenuScreenFlow, MoneyReachingThePriceSwitchesTheLookAtOnce) {
    Engine::PlayerPrefs::SetInt(PlayerDataService::LevelKey, 5);
    Player().SetMoney(0);
    auto menu = Menu();
    ASSERT_TRUE(menu->inactiveUpgradeButton->activeSelf());
    // Menu() is not called again, so the open menu has to hear of the change itself; the exact
    // price is enough.
    Player().SetMoney(NextPrice());
    EXPECT_TRUE(menu->activeUpgradeButton->activeSelf());
    EXPECT_FALSE(menu->inactiveUpgradeButton->activeSelf());
}

TEST_F(MenuScreenFlow, AnUpgradeTheMoneyDoesNotCoverTakesNothingAndUpgradesNothing) {
    Engine::PlayerPrefs::SetInt(PlayerDataService::LevelKey, 5);
    const int level = Player().CafeUpgradeLevel();
    const int money = NextPrice() - 1;
    Player().SetMoney(money);
    auto menu = Menu();
    // The inactive look has nothing to press, so the handler is called directly to reach its own
    // check of the money.
    EXPECT_FALSE(menu->inactiveUpgradeButton->GetComponent<Engine::UI::Button>());
    menu->UpgradeCafeButton_OnClick();
    EXPECT_EQ(Player().Money(), money);
    EXPECT_EQ(Player().CafeUpgradeLevel(), level);
    EXPECT_FALSE(Screens().GetActiveScreen<BaseScreen>(ScreenType::DecorationUnlock));
}

TEST_F(MenuScreenFlow, BuyingTheLastUpgradeRevealsItAndBothLooksStayHidden) {
    Engine::PlayerPrefs::SetInt(PlayerDataService::LevelKey, 5);
    // Climbs from 1 to the first level the data calls the last; the loop relies on the data having
    // one.
    int last = 1;
    while (!Data::CafeUpgrade()->IsMaxCafeUpgradeLevel(last)) ++last;
    // One below the last level, so the single purchase that follows is the final one.
    Services::Cafe()->SetCafeUpgradeLevel(last - 1);
    // The 5 left over shows that exactly the price was taken.
    Player().SetMoney(Price(last) + 5);
    auto menu = Menu();
    ASSERT_TRUE(menu->activeUpgradeButton->activeSelf());
    menu->UpgradeCafeButton_OnClick();
    EXPECT_EQ(Player().Money(), 5);
    EXPECT_EQ(Player().CafeUpgradeLevel(), last);
    // With no next level to sell, neither look has anything to offer.
    EXPECT_FALSE(menu->activeUpgradeButton->activeSelf());
    EXPECT_FALSE(menu->inactiveUpgradeButton->activeSelf());
    auto reveal = Screens().GetActiveScreen<DecorationUnlockScreen>(ScreenType::DecorationUnlock);
    ASSERT_TRUE(reveal);
    reveal->CloseButton_OnClick();
    EXPECT_FALSE(reveal);
    // Checked again because closing the reveal puts the menu back on top, and that must not bring
    // a look back.
    EXPECT_FALSE(menu->activeUpgradeButton->activeSelf());
    EXPECT_FALSE(menu->inactiveUpgradeButton->activeSelf());
}

TEST_F(MenuScreenFlow, TheRevealShowsItsPictureAndRunsItsCloseActionOnce) {
    auto reveal = Screens().ShowScreen(ScreenType::DecorationUnlock).As<DecorationUnlockScreen>();
    auto picture = ResultMenuTemplates::StarSprite(Engine::Color::white);
    int closes = 0;
    reveal->Initialize(picture, [&closes] { ++closes; });
    EXPECT_EQ(reveal->upgradeImage->sprite(), picture);
    // Goes through the button's own event, so its wiring is tested along with the close action.
    reveal->closeButton->onClick().Invoke();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(reveal);
}

TEST_F(MenuScreenFlow, TheStoreOpensOnAPendingGiftsTabAndTheBadgeShowsIt) {
    using Gift = CollectionsData::GiftType;
    using Tab = ShopCollectionController::TabType;
    // No gift falls back to the Cups tab, just as a cup gift does, so the badge is what tells
    // those two cases apart.
    const std::vector<std::pair<Gift, Tab>> cases = {{Gift::None, Tab::Cups},
                                                     {Gift::Cup, Tab::Cups},
                                                     {Gift::Pitcher, Tab::Pitchers},
                                                     {Gift::ChocolatePitcher, Tab::ChocolatePitchers},
                                                     {Gift::Sprinkles, Tab::Sprinkles}};
    for (const auto& [gift, tab] : cases) {
        SCOPED_TRACE(Core::EnumName(gift));
        Player().SetLastGiftToShow(gift);
        auto menu = Menu();
        EXPECT_EQ(menu->collectionsNotification->activeSelf(), gift != Gift::None);
        // Drops placements left from earlier steps, so the check below sees the store press alone.
        rig.ads->shows.clear();
        menu->storeButton->onClick().Invoke();
        ASSERT_EQ(rig.Placements(), std::vector<std::string>{"shop_open"});
        auto shop = Screens().GetActiveScreen<CollectionsScreen>(ScreenType::Collections);
        ASSERT_TRUE(shop);
        EXPECT_EQ(shop->Controller()->ActiveTab(), tab);
    }
}

TEST_F(MenuScreenFlow, OpeningTheGalleryClearsItsCountEvenWithoutAnInterstitial) {
    Player().SetNewGalleryNotificationPicturesCount(2);
    auto menu = Menu();
    // The badge is the parent of the count text, so the two appear and vanish together.
    auto badge = menu->notificationNewGalleryPicturesText->transform()->parent()->gameObject();
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_EQ(menu->notificationNewGalleryPicturesText->text(), "2");
    menu->galleryButton->onClick().Invoke();  // the scripted ad manager shows nothing
    EXPECT_EQ(rig.Placements(), std::vector<std::string>{"GalleryOpen"});
    EXPECT_TRUE(Screens().GetActiveScreen<BaseScreen>(ScreenType::Gallery));
    EXPECT_EQ(Player().NewGalleryNotificationPicturesCount(), 0);
    Screens().HideScreen(ScreenType::Gallery);  // the menu is top again
    // A count of zero hides the badge; it does not show a 0.
    EXPECT_FALSE(badge->activeSelf());
}

TEST_F(MenuScreenFlow, WithoutTheConsentFlowTheSettingsPanelIs700HighWithoutTheConsentButton) {
    auto menu = Menu();
    menu->settingsButton->onClick().Invoke();
    auto settings = Screens().GetActiveScreen<SettingsScreen>(ScreenType::Settings);
    ASSERT_TRUE(settings);
    EXPECT_EQ(rig.Placements(), std::vector<std::string>{"SettingsOpen"});
    EXPECT_FALSE(settings->termsAndPrivacy->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(settings->container->sizeDelta().y, 700.0f);
    // The width is checked as well, so that fitting the height does not disturb it.
    EXPECT_FLOAT_EQ(settings->container->sizeDelta().x, 820.0f);
    settings->closeButtons->onClick().Invoke();
    // The list is not cleared in between, so it holds the opening and the closing placement in
    // that order.
    EXPECT_EQ(rig.Placements(), (std::vector<std::string>{"SettingsOpen", "SettingsClose"}));
    EXPECT_FALSE(settings);
    EXPECT_TRUE(Screens().GetActiveScreen<MenuScreen>(ScreenType::Menu));
}

TEST_F(MenuScreenFlow, TheStartButtonLaunchesTheLevelAndItsLookFollowsTheLevelKind) {
    auto menu = Menu();
    // Taken from the level itself, so the test holds whichever kind the rig starts on; exactly one
    // of the two looks is on.
    const bool bonus = Services::Level()->CurrentLevelInfo()->isBonus;
    EXPECT_EQ(menu->tapToStartBonusButtonVisual->activeSelf(), bonus);
    EXPECT_EQ(menu->tapToStartButtonVisual->activeSelf(), !bonus);
    menu->startGameButton->onClick().Invoke();
    EXPECT_EQ(rig.State(), GameStateType::LaunchLevel);
}

TEST_F(MenuScreenFlow, TheLaterScreensOpenAsTheirKindsWithWhatTheyWereGiven) {
    auto gacha = Screens().ShowGachaScreen(GachaScreen::State::AdsClaim, CollectionsData::GiftType::Pitcher);
    ASSERT_TRUE(gacha);
    EXPECT_EQ(gacha->Type(), ScreenType::Gacha);
    EXPECT_EQ(gacha->StateAfterClaim(), GachaScreen::State::AdsClaim);
    EXPECT_EQ(gacha->NameGift(), "PITCHER");
    // Asking again while the gacha screen is open gives back the same object, even with another
    // state and gift; no second one is stacked.
    EXPECT_EQ(Screens().ShowGachaScreen(GachaScreen::State::Claim, CollectionsData::GiftType::Cup), gacha);
    for (ScreenType type : {ScreenType::ChestsRoom, ScreenType::Collections, ScreenType::Gallery}) {
        EXPECT_EQ(Screens().ShowScreen(type)->Type(), type);
    }
}

}  // namespace
