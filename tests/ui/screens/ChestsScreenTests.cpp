// The chest room in the real game: where the best prize lies and what the other chests pay, the out-of-keys
// offers (three keys for a video, a chest for an interstitial, no thanks), and the ways out to the menu or the shop.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/flow/Data.h"
#include "tests/ui/screens/CollectionsRig.h"
#include "ui/screens/ChestsScreen.h"
#include "ui/screens/CollectionGift.h"

namespace {

using CollectionsTests::CollectionsRig;
using Modules::Advertising::AdActionResultType;

// Plays the chest room through its buttons and simulated seconds, then checks keys, money, the
// prize and the screen that follows. Room sets the keys, shows the screen and waits out the
// entrance; Press clicks one chest; PaidAmounts works back from the money the room still holds.
// Player data and the scripted ad result are shared with the game, so tests set them before the
// press that depends on them. A second fixture swaps in an ad manager that withholds its answers,
// for the state between a request and its reply.
class ChestsRoomFlow : public CollectionsRig {
protected:
    void SetUp() override {
        CollectionsRig::SetUp();
        rig.manager->SetGameState(GameStateType::Result);  // the result screen opens the room
        // Drops the requests recorded during set-up, so tests that compare the whole list of
        // placements see their own alone.
        rig.ads->shows.clear();
    }

    // The room as the result screen opens it, once its chests have appeared and the key counter has grown in.
    Engine::Ref<ChestsScreen> Room(Gift gift, int keys) {
        // The keys go in before the room is shown, because they decide how it starts: with 0 it
        // opens on the ask panel, with 3 on the key counter.
        Player().SetKeys(keys);
        auto room = Screens().ShowScreen(ScreenType::ChestsRoom).As<ChestsScreen>();
        room->Initialize(gift);
        Seconds(1.6f);
        return room;
    }
    // Goes through the button's click event, so a press on a chest that is not interactable yet
    // opens nothing and costs no key.
    static void Press(const Engine::Ref<ChestsScreen>& room, int chest) {
        room->_chests[static_cast<size_t>(chest)]->Button()->onClick().Invoke();
    }
    static bool NoThanksShown(const Engine::Ref<ChestsScreen>& room) {
        // Being active is not enough: the button fades in through its group, so it counts as shown
        // only near full alpha.
        return room->_noThanks->gameObject()->activeSelf() && room->_noThanksGroup->alpha() > 0.99f;
    }
    // The amounts paid so far: the money list less what the room still holds.
    static std::multiset<int> PaidAmounts(const Engine::Ref<ChestsScreen>& room) {
        std::multiset<int> paid(Data::Chests()->RandomMoneyGifts().begin(), Data::Chests()->RandomMoneyGifts().end());
        // Erasing by iterator removes one copy for each amount left; erasing by value would drop
        // all equal amounts at once. From 10, 10, 20 with one 10 left, the result is 10, 20. Each
        // amount left must be in the list, because erase does not accept the end iterator.
        for (int left : room->MoneyPrizes()) paid.erase(paid.find(left));
        return paid;
    }
    // Opens the first chests with keys, one press each, the keys topped up before every press.
    static void OpenWithKeys(const Engine::Ref<ChestsScreen>& room, PlayerDataService& player, int count) {
        for (int chest = 0; chest < count; ++chest) {
            // With the keys refilled each time, no press has to go through an interstitial,
            // however many chests are opened.
            player.SetKeys(PlayerDataService::MaxKeys);
            Press(room, chest);
        }
    }
};

TEST_F(ChestsRoomFlow, WithThreeKeysTheSecondChestOpenedHoldsThePitcherAndTheOfferFollowsTheLastKey) {
    const int money = Player().Money();
    auto room = Room(Gift::Pitcher, 3);
    EXPECT_EQ(room->BestPrizeChestCountIndex(), 1);
    // Places count from 0 in order of opening, so place 1 is the second press. Of 4, 0, 8 that is
    // chest 0, which becomes the best prize's chest.
    for (int chest : {4, 0, 8}) Press(room, chest);
    EXPECT_EQ(Player().Keys(), 0);
    EXPECT_EQ(room->BestPrizeChestIndex(), 0);
    Seconds(1.7f);
    EXPECT_FALSE(room->_askPanel->activeSelf());  // the money chests are still opening
    EXPECT_EQ(Player().CurrentPitcher(), PitcherType::Bear);
    EXPECT_EQ(Player().UnlockedPitchers().back(), PitcherType::Bear);
    EXPECT_EQ(Player().PrizeIndex(), 1);

    // By now 1.9 s have passed since the presses and both money chests have paid. The best prize
    // takes nothing from the money list, so three openings leave two amounts.
    Seconds(0.2f);
    const auto paid = PaidAmounts(room);
    ASSERT_EQ(paid.size(), 2u);
    // A multiset is sorted, so its first and last entries are the two amounts; this checks that
    // they differ.
    EXPECT_NE(*paid.begin(), *paid.rbegin());
    EXPECT_EQ(Player().Money() - money, *paid.begin() + *paid.rbegin());
    EXPECT_TRUE(room->_askPanel->activeSelf());
    EXPECT_FALSE(room->_noThanks->gameObject()->activeSelf());
    // The no-thanks button lags behind the ask panel: it is not fully visible 0.8 s after the
    // panel was seen, but is by 1.3 s.
    Seconds(0.8f);
    EXPECT_FALSE(NoThanksShown(room));
    Seconds(0.5f);
    EXPECT_TRUE(NoThanksShown(room));
}

TEST_F(ChestsRoomFlow, AChestTakesNoPressUntilItsBoxHasAppearedAndASpentKeyShrinksTheLastIcon) {
    // Room is not used here, because it would wait until all the boxes are in.
    Player().SetKeys(3);
    auto room = Screens().ShowScreen(ScreenType::ChestsRoom).As<ChestsScreen>();
    room->Initialize(Gift::Cup);
    Seconds(0.5f);  // the first boxes are in, the last ones not yet
    EXPECT_TRUE(room->_chests[0]->Button()->IsInteractable());
    EXPECT_FALSE(room->_chests[8]->Button()->IsInteractable());
    Press(room, 8);
    EXPECT_EQ(room->OpenedChests(), 0);
    EXPECT_EQ(Player().Keys(), 3);
    EXPECT_FALSE(room->_cakesPanel->gameObject()->activeSelf());  // it shows after the last box

    // Together with the first half second this makes the 1.6 s that Room waits.
    Seconds(1.1f);
    ASSERT_EQ(room->_cakesPanel->ActiveCakesCount(), 3);
    Press(room, 8);
    EXPECT_EQ(Player().Keys(), 2);
    EXPECT_EQ(room->_cakesPanel->ActiveCakesCount(), 2);
    // The count drops at the press itself, but the icon shrinks over time, so its scale is read
    // half a second later. With 2 keys left, the icon at index 2 is the one at zero.
    Seconds(0.5f);
    const auto& icons = room->_cakesPanel->cakesIcons;
    EXPECT_FLOAT_EQ(icons[0]->transform()->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(icons[1]->transform()->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(icons[2]->transform()->localScale().x, 0.0f);
}

TEST_F(ChestsRoomFlow, ThePrizeAtTheNinthPlaceComesLastAndTheRoomEndsOnlyAfterItIsCollected) {
    Player().SetPrizeIndex(8);  // the ninth chest opened, a topping
    const int money = Player().Money();
    auto room = Room(Gift::Sprinkles, 3);
    EXPECT_EQ(room->BestPrizeChestCountIndex(), 8);
    OpenWithKeys(room, Player(), 8);
    Seconds(2.0f);
    EXPECT_TRUE(room->MoneyPrizes().empty());
    EXPECT_EQ(Player().Money() - money, 260);  // every amount of the list, the eighth from the eighth chest
    EXPECT_FALSE(room->IsReceivedPrize());

    // A single key makes this press spend the last one. The ask panel must still stay hidden
    // below, since no closed chest is left to offer.
    Player().SetKeys(1);
    Press(room, 8);
    Seconds(1.1f);
    EXPECT_TRUE(room->_rewardPanel->gameObject()->activeSelf());
    EXPECT_EQ(Player().CurrentSprinkle(), SprinkleType::CookieCouple);
    Seconds(5.0f);
    ASSERT_TRUE(room);  // the reward panel waits for the collect button
    EXPECT_FALSE(room->IsClosing());
    EXPECT_FALSE(room->_askPanel->activeSelf());

    room->_get->onClick().Invoke();
    // Stops 0.05 s short of the moment that lies 0.25 s plus CloseDelay after the collect press;
    // the next 0.1 s crosses it. The room therefore reports that it is closing before the fade
    // starts.
    Seconds(0.25f + ChestsScreen::CloseDelay - 0.05f);
    EXPECT_TRUE(room->IsClosing());
    EXPECT_FALSE(rig.manager->FadeState()->IsFadingIn());
    Seconds(0.1f);
    EXPECT_TRUE(rig.manager->FadeState()->IsFadingIn());
    Seconds(0.3f);
    // A reference to a destroyed object tests false, so this shows that the room itself is gone.
    EXPECT_FALSE(room);
    auto shop = Screens().GetActiveScreen<CollectionsScreen>(ScreenType::Collections);
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->Controller()->ActiveTab(), Tab::Sprinkles);
}

TEST_F(ChestsRoomFlow, ASuccessfulVideoGivesThreeKeysWhoseIconsGrowOneAfterAnother) {
    auto room = Room(Gift::Cup, 0);
    ASSERT_TRUE(room->_askPanel->activeSelf());
    EXPECT_FALSE(room->_cakesPanel->gameObject()->activeSelf());

    // Reachability belongs to the whole application, so it is switched back before the video that
    // pays. Offline, the press must not even reach the ad manager.
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    room->_openForAd->onClick().Invoke();
    rig.Frames(2);
    EXPECT_TRUE(FullScreenPlacements().empty());
    EXPECT_EQ(Player().Keys(), 0);

    Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    VideosPay();
    room->_openForAd->onClick().Invoke();
    rig.Frames(2);
    EXPECT_EQ(FullScreenPlacements(), std::vector<std::string>{"multiple_chests"});
    EXPECT_EQ(Player().Keys(), 3);
    EXPECT_FALSE(room->_askPanel->activeSelf());
    ASSERT_TRUE(room->_cakesPanel->gameObject()->activeSelf());

    const auto& icons = room->_cakesPanel->cakesIcons;
    const auto scale = [&](int icon) { return icons[static_cast<size_t>(icon)]->transform()->localScale().x; };
    // Icons 0 and 1 are enough, as each is compared with the one after it.
    for (int icon = 0; icon < 2; ++icon) {
        SCOPED_TRACE(icon);
        // Goes frame by frame, 60 at most, to the first frame in which this icon has begun to
        // grow. A longer step could also pass the start of the next icon and hide the order.
        for (int frame = 0; frame < 60 && scale(icon) <= 0.0f; ++frame) rig.Frames(1);
        EXPECT_GT(scale(icon), 0.0f);
        EXPECT_EQ(scale(icon + 1), 0.0f);  // the next one starts 0.1 s later
    }
    Seconds(1.0f);
    for (int icon = 0; icon < 3; ++icon) EXPECT_FLOAT_EQ(scale(icon), 1.0f);
    EXPECT_EQ(room->_cakesPanel->ActiveCakesCount(), 3);
}

TEST_F(ChestsRoomFlow, AChestPressedWithoutKeysOpensOnlyWhenItsInterstitialWasShown) {
    auto room = Room(Gift::Cup, 0);
    for (AdActionResultType result : {AdActionResultType::NotAvailable, AdActionResultType::Error}) {
        // The scripted answer arrives within the press, so it is set beforehand and the chest can
        // be checked without running a frame.
        rig.ads->showResult = result;
        Press(room, 2);
        EXPECT_EQ(room->OpenedChests(), 0);
        EXPECT_FALSE(room->InInterstitialProgress());
        EXPECT_TRUE(room->_chests[2]->Button()->IsInteractable());
    }
    rig.ads->showResult = AdActionResultType::Success;
    Press(room, 2);
    EXPECT_EQ(room->OpenedChests(), 1);
    EXPECT_FALSE(room->_chests[2]->Button()->IsInteractable());
    // Refused attempts are recorded too: two failures and one success make three requests.
    EXPECT_EQ(FullScreenPlacements(), std::vector<std::string>(3, "9ChestInterstitial"));
    EXPECT_TRUE(room->_askPanel->activeSelf());  // still out of keys
}

TEST_F(ChestsRoomFlow, NoThanksBeforeThePrizeGivesNothingAndTheCategoryMovesPastTheSkippedItem) {
    auto room = Room(Gift::Cup, 0);
    Seconds(1.2f);
    ASSERT_TRUE(NoThanksShown(room));
    room->_noThanks->onClick().Invoke();
    room->_noThanks->onClick().Invoke();  // a second tap while the fade runs skips nothing more
    Seconds(0.5f);
    EXPECT_FALSE(room);
    EXPECT_EQ(rig.State(), GameStateType::Menu);
    EXPECT_EQ(Player().UnlockedCups(), std::vector<CupType>{CupType::Default});
    EXPECT_EQ(Player().UnlockCupIndex(), 1);  // past Unicorn, still not owned
    // No prize was handed over, so the place in the prize list stays at 0, while the cup category
    // has moved on and offers Cactus.
    EXPECT_EQ(Player().PrizeIndex(), 0);
    EXPECT_EQ(CollectionGift::Next(Gift::Cup).item, static_cast<int>(CupType::Cactus));
}

TEST_F(ChestsRoomFlow, PastTheEndOfThePrizeListThePlaceIsDrawnWhileTheCategoryFollowsTheListAround) {
    std::set<int> places;
    // The place is drawn at random, so a single visit would prove little: twelve must stay within
    // 0 to 8 and give at least two different places. The index is set again on each visit, so each
    // draw starts past the end of the list.
    for (int visit = 0; visit < 12; ++visit) {
        Player().SetPrizeIndex(27);
        Gift gift = Gift::None;
        ASSERT_TRUE(Player().IsCanGivePrizeItem(gift));
        EXPECT_EQ(gift, Gift::Pitcher);  // the first entry again
        Player().SetKeys(0);
        auto room = Screens().ShowScreen(ScreenType::ChestsRoom).As<ChestsScreen>();
        room->Initialize(gift);
        places.insert(room->BestPrizeChestCountIndex());
        Screens().HideScreen(ScreenType::ChestsRoom);
    }
    EXPECT_GE(*places.begin(), 0);
    EXPECT_LE(*places.rbegin(), 8);
    EXPECT_GT(places.size(), 1u);
    // One step further around the list brings the following entry's category.
    Player().SetPrizeIndex(28);
    Gift gift = Gift::None;
    ASSERT_TRUE(Player().IsCanGivePrizeItem(gift));
    EXPECT_EQ(gift, Gift::Sprinkles);
}

TEST_F(ChestsRoomFlow, APlacePastTheLastChestIsTakenAsTheLastSoThePrizeStillComes) {
    // The nine chests have places 0 to 8, so 12 is brought down to 8. Left at 12, the place would
    // never be reached and the prize never given.
    Data::Chests()->UpdatePrizesAndRandomMoneyGifts(R"([{"indexChest": 12, "giftType": "Cup"}])", "null");
    auto room = Room(Gift::Cup, 3);
    EXPECT_EQ(room->BestPrizeChestCountIndex(), 8);
    // Chests are opened from 0 upwards, so the ninth one opened is also chest 8; that is why place
    // and chest index agree here.
    OpenWithKeys(room, Player(), 9);
    Seconds(1.1f);
    EXPECT_TRUE(room->IsReceivedPrize());
    EXPECT_EQ(room->BestPrizeChestIndex(), 8);
}

TEST_F(ChestsRoomFlow, LeavingAfterAWonPrizeGoesToTheShopOnItsTabOrMarksTheGiftForTheMenu) {
    struct Case {
        const char* name;
        Gift gift;
        bool forceShop;
        bool toShop;
        Tab tab;
    };
    const std::vector<Case> cases = {
        {"a cup into the shop", Gift::Cup, true, true, Tab::Cups},
        {"a chocolate pitcher into the shop", Gift::ChocolatePitcher, true, true, Tab::ChocolatePitchers},
        {"a cup kept for the menu", Gift::Cup, false, false, Tab::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseSequences("null", "null", "null", "null", c.forceShop);
        // Puts back what the previous case changed: the prize place, the pending gift, the open
        // screens and the game state.
        Player().SetPrizeIndex(0);
        Player().SetLastGiftToShow(Gift::None);
        Screens().CloseAll();
        rig.manager->SetGameState(GameStateType::Result);
        // Taken before the room hands the item over, so it names the one about to be won.
        const CollectionGift prize = CollectionGift::Next(c.gift);
        auto room = Room(c.gift, 3);
        // At prize index 0 the prize lies in the second chest opened, so three presses are sure to
        // include it.
        for (int chest = 0; chest < 3; ++chest) Press(room, chest);
        Seconds(2.0f);
        room->_get->onClick().Invoke();
        Seconds(1.6f);  // the reward fades out, then the no-thanks fades in
        room->_noThanks->onClick().Invoke();
        Seconds(0.5f);
        EXPECT_FALSE(room);
        EXPECT_EQ(Player().LastGiftToShow(), c.forceShop ? Gift::None : c.gift);
        auto shop = Screens().GetActiveScreen<CollectionsScreen>(ScreenType::Collections);
        EXPECT_EQ(static_cast<bool>(shop), c.toShop);
        if (shop) EXPECT_EQ(shop->Controller()->ActiveTab(), c.tab);
        // The shop opens while the game is still in Result; leaving without the shop goes to the
        // menu at once.
        EXPECT_EQ(rig.State(), c.toShop ? GameStateType::Result : GameStateType::Menu);
        const int inUse = c.gift == Gift::Cup ? static_cast<int>(Player().CurrentCup())
                                              : static_cast<int>(Player().CurrentChocolatePitcher());
        EXPECT_EQ(inUse, prize.item);
    }
    EXPECT_EQ(Player().UnlockedChocolatePitchers().back(), PitcherType::ChocolateIceCream);
}

TEST_F(ChestsRoomFlow, AChestStillOpeningWhenTheRoomClosesPaysNothing) {
    const int money = Player().Money();
    auto room = Room(Gift::Cup, 0);
    rig.ads->showResult = AdActionResultType::Success;
    Press(room, 5);
    // No time passes after the press, so the room closes while chest 5 is still opening. The 3 s
    // that follow are longer than a chest needs to pay in the other tests.
    room->_noThanks->onClick().Invoke();
    Seconds(3.0f);
    EXPECT_FALSE(room);
    EXPECT_EQ(Player().Money(), money);
}

TEST_F(ChestsRoomFlow, AGiftTypeOutsideTheCategoriesHidesTheBestPrizeAndEveryChestPays) {
    const int money = Player().Money();
    auto room = Room(Gift::None, 3);
    EXPECT_FALSE(room->_bestPrizePanel->activeSelf());
    EXPECT_FALSE(room->BestPrize());
    OpenWithKeys(room, Player(), 9);
    Seconds(2.0f);
    EXPECT_EQ(Player().Money() - money, 260);  // the ninth chest finds the list empty and pays nothing
    EXPECT_EQ(Player().PrizeIndex(), 0);
    // With no prize to collect, the room closes by itself after the ninth chest.
    EXPECT_TRUE(room->IsClosing());
}

}  // namespace

namespace {

// An ad manager that keeps each interstitial's answer until the test gives it.
class HeldAnswers : public AdvertisingTests::ScriptedAdvertisingManager {
public:
    // Records the request, then stores the callback instead of calling it, so the room keeps
    // waiting until a test calls the stored entry with a result.
    void TryShowAdByModule(AdModule module, const std::string& placement, ResultCallback callback) override {
        shows.push_back({module, placement});
        held.push_back(std::move(callback));
    }
    // One callback for each request, oldest first. Entries stay after they are called, so the size
    // counts the requests made.
    std::vector<ResultCallback> held;
};

// Runs the room with the held answers in place of the scripted ones, which come back within the
// press.
class ChestsRoomWaitingForAnAnswer : public ChestsRoomFlow {
protected:
    void SetUp() override {
        using Modules::General::Services;
        // The order matters: the reset comes first, or it would discard the registrations below.
        // Analytics is registered again beside the ad manager, and both before the base set-up
        // shows or requests anything.
        Services::ResetForTests();
        Services::CreateServiceSingleton<Modules::General::Abstraction::IAnalyticsManager,
                                         AdvertisingTests::RecordingAnalytics>(rig.analytics);
        // Registered as the scripted manager it extends, which has the type's descriptor.
        Services::CreateServiceSingleton<Modules::General::Abstraction::IAdvertisingManager,
                                         AdvertisingTests::ScriptedAdvertisingManager>(
            std::shared_ptr<Modules::General::Abstraction::IAdvertisingManager>(ads));
        ChestsRoomFlow::SetUp();
    }
    // Created with the fixture, so it exists when SetUp registers it. It is a different object
    // from rig.ads, so requests made in these tests are looked up here.
    std::shared_ptr<HeldAnswers> ads = std::make_shared<HeldAnswers>();
};

TEST_F(ChestsRoomWaitingForAnAnswer, FurtherPressesWithoutKeysWaitForTheInterstitialsAnswer) {
    auto room = Room(Gift::Cup, 0);
    Press(room, 1);
    Press(room, 1);
    Press(room, 6);
    // A repeat on the same chest and a press on another are both dropped while the first answer is
    // pending. This is an assertion because held[0] is used below.
    ASSERT_EQ(ads->held.size(), 1u);
    EXPECT_TRUE(room->InInterstitialProgress());
    EXPECT_EQ(room->OpenedChests(), 0);
    // The answer opens chest 1, which asked for it, and not chest 6, which was pressed last.
    ads->held[0](AdActionResultType::Success);
    EXPECT_FALSE(room->InInterstitialProgress());
    EXPECT_EQ(room->OpenedChests(), 1);
    EXPECT_FALSE(room->_chests[1]->Button()->IsInteractable());
    Press(room, 6);
    EXPECT_EQ(ads->held.size(), 2u);  // the next press asks again
}

}  // namespace
