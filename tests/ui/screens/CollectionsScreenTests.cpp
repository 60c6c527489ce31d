// The collections shop in the real game: its tabs and their order, the cells in display order and their pool,
// the pending-gift marker, the buy group and the video money, choosing, buying and closing.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/errors/Exception.h"
#include "gameplay/CoffeeService.h"
#include "gameplay/Cup.h"
#include "tests/ui/screens/CollectionsRig.h"

namespace {

using CollectionsTests::CollectionsRig;

// Opens the shop in the real game, works its buttons or controller, and checks cells, tabs, money
// and player data. Tests that look at the finished shop open it with the rig's Shop, while
// Controller starts the shop's controller directly to catch the tab changes it announces. What the
// shop shows at opening comes from the player and collection data, so tests prepare those first.
// Screens, sounds and data outlive a single opening, so a test that opens the shop repeatedly
// closes or resets them between rounds.
class CollectionsScreenFlow : public CollectionsRig {
protected:
    // The shop's controller set up by hand, recording what it announces.
    Engine::Ref<ShopCollectionController> Controller(Tab tab, std::vector<Tab>& announced) {
        // The screen's own Initialize is left out, so the controller takes this callback instead.
        // The callback keeps a reference to the caller's list, which must therefore live as long
        // as tabs can still change.
        auto shop = Screens().ShowScreen(ScreenType::Collections);
        auto controller = shop->gameObject()->GetComponent<ShopCollectionController>();
        controller->Initialize([&announced](Tab changed) { announced.push_back(changed); }, tab);
        return controller;
    }
};

TEST_F(CollectionsScreenFlow, TheFourTabsComeInCategoryOrderAndAreFoundBackByName) {
    auto shop = Shop(Tab::Cups);
    std::vector<std::string> names;
    for (const auto& tab : shop->Controller()->Tabs()) names.push_back(tab->NameTab());
    EXPECT_EQ(names, (std::vector<std::string>{"CUPS", "PITCHERS", "CHOCOPOTS", "SPRINKLES"}));
    // Names must match exactly. The longer CHOCOLATEPITCHERS, lower-case cups and an empty name
    // all give None instead of an error.
    const std::vector<std::pair<std::string, Tab>> cases = {{"CUPS", Tab::Cups},
                                                            {"PITCHERS", Tab::Pitchers},
                                                            {"CHOCOPOTS", Tab::ChocolatePitchers},
                                                            {"SPRINKLES", Tab::Sprinkles},
                                                            {"CHOCOLATEPITCHERS", Tab::None},
                                                            {"cups", Tab::None},
                                                            {"", Tab::None}};
    for (const auto& [name, tab] : cases) EXPECT_EQ(ShopCollectionController::GetTabTypeByName(name), tab) << name;
    EXPECT_EQ(shop->Controller()->ActiveTab(), Tab::Cups);
    EXPECT_EQ(shop->Controller()->GetNameItemTypeByActiveTab(), "CUP");
}

TEST_F(CollectionsScreenFlow, CellsFollowTheDisplayOrderWithAnItemMissingFromItFirst) {
    auto document = nlohmann::json::parse(
        std::ifstream(std::string(BREWDOCK_ASSETS_DIR) + "/Resources/Data/Collections/Data_Collections.json"));
    document.erase("$type");
    // Cactus is missing here but present in the unlock sequence set below, so it still gets a cell
    // and that cell leads. The other three follow in this order, not in that of the sequence.
    document["orderCups"] = {"Cat", "Default", "Unicorn"};
    // Loads into the live collection data, so it has to happen before the shop is opened.
    CollectionsData::FromJson(Collections(), document);
    UseSequences(R"(["Default", "Unicorn", "Cactus", "Cat"])", "null");
    auto cells = Cells(Shop(Tab::Cups));
    const std::vector<CupType> expected = {CupType::Cactus, CupType::Cat, CupType::Default, CupType::Unicorn};
    ASSERT_EQ(cells.size(), expected.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        // Cells are recognised by the texture of their icon, compared with the one the cup data
        // gives for the expected type.
        EXPECT_EQ(cells[i]->icon->sprite()->texture(), Data::Cup()->GetCupIcon(expected[i])) << i;
    }
    EXPECT_EQ(cells[2]->CurrentState(), CollectionItem::State::Active);  // the default cup is in use
    EXPECT_EQ(cells[0]->CurrentState(), CollectionItem::State::Lock);
}

TEST_F(CollectionsScreenFlow, OpeningOnPitchersFillsCupsFirstAndClearsOnlyThoseTwoPendingGifts) {
    // Each pair holds the gift pending before the opening and the one left after it. Cups and then
    // Pitchers are filled, and each clears its own gift; the two tabs that are not visited keep
    // theirs.
    const std::vector<std::pair<Gift, Gift>> cases = {{Gift::Cup, Gift::None},
                                                      {Gift::Pitcher, Gift::None},
                                                      {Gift::ChocolatePitcher, Gift::ChocolatePitcher},
                                                      {Gift::Sprinkles, Gift::Sprinkles}};
    for (const auto& [pending, after] : cases) {
        SCOPED_TRACE(Core::EnumName(pending));
        Screens().CloseAll();
        rig.Frames(1);  // the sounds of the last opening end their frame
        Player().SetLastGiftToShow(pending);
        // Sounds are compared as a difference, so any still alive from before do not count. Two
        // tabs filled mean two sounds.
        const int sounds = Sounds("show_respawn_objects");
        std::vector<Tab> announced;
        Controller(Tab::Pitchers, announced);
        EXPECT_EQ(announced, (std::vector<Tab>{Tab::Cups, Tab::Pitchers}));
        EXPECT_EQ(Sounds("show_respawn_objects") - sounds, 2);
        EXPECT_EQ(Player().LastGiftToShow(), after);
    }
}

TEST_F(CollectionsScreenFlow, OpeningOnCupsFillsAndAnnouncesOnce) {
    std::vector<Tab> announced;
    auto controller = Controller(Tab::Cups, announced);
    // Cups is the tab filled first in any case, so opening on it needs one fill, where opening on
    // Pitchers takes two.
    EXPECT_EQ(announced, std::vector<Tab>{Tab::Cups});
    EXPECT_EQ(Sounds("show_respawn_objects"), 1);
    controller->SetActiveTab(Tab::Cups);  // already active: nothing
    EXPECT_EQ(announced.size(), 1u);
}

TEST_F(CollectionsScreenFlow, ACompleteCategoryHidesTheBuyGroupAndNeverMarksItsTab) {
    OwnAllCups();
    Player().SetMoney(100000);
    auto shop = Shop(Tab::Cups);
    // The group is reached as the parent of the active buy button.
    auto buyGroup = shop->activeUnlockRandomButton->transform()->parent()->gameObject();
    EXPECT_FALSE(buyGroup->activeSelf());
    EXPECT_FALSE(shop->adsMoneyAttention->enabled());
    shop->Controller()->SetActiveTab(Tab::Pitchers);
    EXPECT_TRUE(buyGroup->activeSelf());
    EXPECT_TRUE(shop->activeUnlockRandomButton->activeSelf());
    // The money covers a purchase and Cups is no longer the active tab, so its mark is missing
    // because nothing is left to buy there. Sprinkles, with items still locked, has one.
    EXPECT_FALSE(TabOf(shop, Tab::Cups)->notification->activeSelf());
    EXPECT_TRUE(TabOf(shop, Tab::Sprinkles)->notification->activeSelf());
}

TEST_F(CollectionsScreenFlow, MoneyBelowThePriceCallsForTheVideoWhichLiftsItToThePrice) {
    const int price = Collections().UnlockNewCupPrice();
    // Leaves the player exactly one video short: with a price of 2000 and a reward of 250 this
    // would be 1750. The video then lands on the price itself, which shows that an equal amount is
    // enough to buy.
    Player().SetMoney(price - Collections().AdsCollectionMoney());
    auto shop = Shop(Tab::Cups);
    EXPECT_EQ(shop->adsMoneyText->text(), std::to_string(Collections().AdsCollectionMoney()));
    EXPECT_EQ(shop->unlockRandomText->text(), std::to_string(price));
    EXPECT_TRUE(shop->inactiveUnlockRandomButton->activeSelf());
    EXPECT_FALSE(shop->activeUnlockRandomButton->activeSelf());
    EXPECT_TRUE(shop->adsMoneyAttention->enabled());
    EXPECT_FALSE(TabOf(shop, Tab::Pitchers)->notification->activeSelf());

    VideosPay();
    shop->adsMoneyButton->onClick().Invoke();
    rig.Frames(2);
    EXPECT_EQ(Player().Money(), price);
    EXPECT_TRUE(shop->activeUnlockRandomButton->activeSelf());
    EXPECT_FALSE(shop->inactiveUnlockRandomButton->activeSelf());
    EXPECT_FALSE(shop->adsMoneyAttention->enabled());
    // The payment refreshes the marks of the other tabs as well, without opening the shop again.
    EXPECT_TRUE(TabOf(shop, Tab::Pitchers)->notification->activeSelf());
    EXPECT_FALSE(TabOf(shop, Tab::Cups)->notification->activeSelf());  // the active tab shows no mark
    EXPECT_EQ(FullScreenPlacements().back(), "collection_money");
}

TEST_F(CollectionsScreenFlow, AFailedVideoPaysNothingAndWithoutNetworkNoVideoIsAsked) {
    Player().SetMoney(0);
    auto shop = Shop(Tab::Cups);
    // Here a video is available and is asked for, but ends in an error. The offline press below is
    // a different path, on which nothing is asked.
    rig.ads->available = true;
    rig.ads->showResult = Modules::Advertising::AdActionResultType::Error;
    shop->adsMoneyButton->onClick().Invoke();
    rig.Frames(2);
    EXPECT_EQ(Player().Money(), 0);
    EXPECT_TRUE(shop->adsMoneyButton->gameObject()->activeSelf());  // back from the waiting look
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    // The failed request is in the list too, so it is cleared before checking that the offline
    // press adds none.
    rig.ads->shows.clear();
    shop->adsMoneyButton->onClick().Invoke();
    rig.Frames(2);
    EXPECT_TRUE(FullScreenPlacements().empty());
    EXPECT_EQ(Player().Money(), 0);
}

TEST_F(CollectionsScreenFlow, TheCellPoolOnlyGrowsToTheLargestCategoryShown) {
    UseSequences(R"(["Default", "Unicorn", "Cactus"])", R"(["Default", "Bear", "Nipple", "MilkBox", "Footsie"])");
    auto shop = Shop(Tab::Cups);
    EXPECT_EQ(shop->Controller()->ItemsPool().size(), 3u);
    shop->Controller()->SetActiveTab(Tab::Pitchers);
    EXPECT_EQ(shop->Controller()->ItemsPool().size(), 5u);
    // The pool goes 3, 5, 5: back on Cups the two surplus cells are switched off and kept, so
    // Cells, which counts the active ones, gives 3.
    shop->Controller()->SetActiveTab(Tab::Cups);
    EXPECT_EQ(shop->Controller()->ItemsPool().size(), 5u);
    EXPECT_EQ(Cells(shop).size(), 3u);
}

TEST_F(CollectionsScreenFlow, ALockCellAndACellStillAppearingCannotBePressed) {
    Player().UnlockCups({CupType::Unicorn});
    auto cells = Cells(Shop(Tab::Cups));
    ASSERT_GE(cells.size(), 3u);
    // Read straight after opening, when even the owned cells are still appearing. After the wait
    // below, the locked one alone still refuses presses.
    for (const auto& cell : cells) EXPECT_FALSE(cell->button->IsInteractable());
    Seconds(2.0f);
    EXPECT_TRUE(cells[0]->button->IsInteractable());   // Default, in use
    EXPECT_TRUE(cells[1]->button->IsInteractable());   // Unicorn, owned
    EXPECT_FALSE(cells[2]->button->IsInteractable());  // Cactus, locked
    EXPECT_EQ(cells[2]->CurrentState(), CollectionItem::State::Lock);
    EXPECT_FALSE(cells[2]->icon->gameObject()->activeSelf());
}

TEST_F(CollectionsScreenFlow, ChoosingAnOwnedItemMakesItTheOneInUseAtOnce) {
    Player().UnlockPitchers({PitcherType::Bear});
    auto shop = Shop(Tab::Pitchers);
    auto cells = Cells(shop);
    // The default pitcher is in use at first, so its cell is the selected one; the choice below
    // has to move both the states and the selection.
    ASSERT_EQ(shop->Controller()->SelectedItem(), cells[0]);
    // No frame runs between this call and the checks, so the whole change must happen within it.
    cells[1]->ItemButton_OnClick();
    EXPECT_EQ(Player().CurrentPitcher(), PitcherType::Bear);
    EXPECT_EQ(cells[1]->CurrentState(), CollectionItem::State::Active);
    EXPECT_EQ(cells[0]->CurrentState(), CollectionItem::State::Inactive);
    EXPECT_EQ(shop->Controller()->SelectedItem(), cells[1]);
    cells[1]->ItemButton_OnClick();  // the one in use again: no change
    EXPECT_EQ(cells[1]->CurrentState(), CollectionItem::State::Active);
}

TEST_F(CollectionsScreenFlow, BuyingTakesThePriceAndRevealsTheNextItemOnlyWhenTheMoneyCoversIt) {
    const int price = Collections().UnlockNewPitcherPrice();
    Player().SetMoney(price - 1);
    auto shop = Shop(Tab::Pitchers);
    // Calls the handler directly, past the button that is switched off at this amount, so the
    // handler itself has to refuse when the money is one short.
    shop->UnlockRandomButton_OnClick();
    EXPECT_EQ(Player().Money(), price - 1);
    EXPECT_FALSE(Screens().GetActiveScreen<GachaScreen>(ScreenType::Gacha));
    // Seven more than the price, so the 7 left over shows that exactly the price is taken. The
    // amount is changed while the shop is open, and the press goes by the current one.
    Player().SetMoney(price + 7);
    shop->unlockRandomButton->onClick().Invoke();
    EXPECT_EQ(Player().Money(), 7);
    auto gacha = Screens().GetActiveScreen<GachaScreen>(ScreenType::Gacha);
    ASSERT_TRUE(gacha);
    EXPECT_EQ(gacha->StateAfterClaim(), GachaScreen::State::Claim);
    EXPECT_EQ(gacha->NameGift(), "PITCHER");
    // Bear is the next pitcher to unlock for a player who owns just the default one.
    EXPECT_EQ(gacha->_icon->sprite()->texture(), Data::Pitchers()->GetPitcherIcon(PitcherType::Bear));
}

TEST_F(CollectionsScreenFlow, ComingBackOnTopShowsTheClaimedItemInUse) {
    rig.manager->SetGameState(GameStateType::Menu);
    Player().SetMoney(5000);
    auto shop = Shop(Tab::Cups);
    shop->UnlockRandomButton_OnClick();
    auto gacha = Screens().GetActiveScreen<GachaScreen>(ScreenType::Gacha);
    // Takes the reveal straight to its opened state, so the claim button can be pressed without
    // waiting for the animation.
    gacha->OpenedGiftCallback();
    gacha->claimButton->onClick().Invoke();
    EXPECT_FALSE(gacha);
    EXPECT_EQ(Player().CurrentCup(), CupType::Unicorn);
    // Unicorn's cell is second, after Default. It was claimed on another screen, so the shop has
    // to read the cup in use again when it comes back on top.
    EXPECT_EQ(Cells(shop)[1], shop->Controller()->SelectedItem());
    EXPECT_EQ(Cells(shop)[1]->CurrentState(), CollectionItem::State::Active);
    EXPECT_EQ(Screens().ActiveScreens().back(), Engine::Ref<BaseScreen>(shop));
}

TEST_F(CollectionsScreenFlow, ClosingFromResultGoesToTheMenuAndFromTheMenuTheTraysCupJumps) {
    rig.manager->SetGameState(GameStateType::Result);
    auto shop = Shop(Tab::Cups);
    shop->closeButton->onClick().Invoke();
    EXPECT_FALSE(shop);
    EXPECT_EQ(rig.State(), GameStateType::Menu);
    EXPECT_EQ(FullScreenPlacements().back(), "shop_close");

    Player().UnlockCups({CupType::Cat});
    Player().SetCurrentCup(CupType::Cat);
    shop = Shop(Tab::Cups);
    // Hiding the cup first gives the later check its meaning: only the close can have made it
    // visible again.
    Services::Coffee()->CurrentCup()->SetIsHidden(true);
    shop->CloseButton_OnClick();
    EXPECT_EQ(rig.State(), GameStateType::Menu);
    // Asked for again after the close, so the checks apply to the cup the service holds now.
    auto cup = Services::Coffee()->CurrentCup();
    ASSERT_TRUE(cup);
    EXPECT_EQ(cup->CupType(), CupType::Cat);
    EXPECT_FALSE(cup->IsHidden());
    EXPECT_TRUE(cup->IsJumping());
}

TEST_F(CollectionsScreenFlow, BadCallsFailWithTheirMessages) {
    // The shop is shown but not initialized, so no tab is active, and that is the state in which
    // the first two calls fail.
    auto shop = Screens().ShowScreen(ScreenType::Collections).As<CollectionsScreen>();
    auto controller = shop->gameObject()->GetComponent<ShopCollectionController>();
    // Turns a thrown Core::Exception into its message and a normal return into "no error", so a
    // call that fails to throw shows up as a mismatch. Other exception types pass through and fail
    // the test.
    const auto message = [](const std::function<void()>& call) {
        try {
            call();
        } catch (const Core::Exception& error) {
            return std::string(error.Message());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([&] { controller->GetPriceUnlockRandomByActiveTab(); }),
              "ShopCollectionController: no selected tabs!");
    EXPECT_EQ(message([&] { controller->GetNameItemTypeByActiveTab(); }),
              "ShopCollectionController: no selected tabs!");
    EXPECT_EQ(message([] { CollectionsScreen::GetGiftTypeByActiveTab(Tab::None); }), "Tab is not valid!");
    // The cast makes a value that is none of the four tabs, which is refused with the same message
    // as None.
    EXPECT_EQ(message([] { CollectionsScreen::GetGiftTypeByActiveTab(static_cast<Tab>(5)); }), "Tab is not valid!");
    EXPECT_EQ(CollectionsScreen::GetGiftTypeByActiveTab(Tab::ChocolatePitchers), Gift::ChocolatePitcher);
    // Initializing creates the Cups tab, so adding a second one called CUPS must fail on the name,
    // even with empty item lists.
    controller->Initialize([](Tab) {}, Tab::Cups);
    EXPECT_EQ(message([&] { controller->CreateTabWithItems<CupType>("CUPS", Tab::Cups, {}, {}, {}); }),
              "CollectionController: tab 'CUPS' is exist");
}

}  // namespace
