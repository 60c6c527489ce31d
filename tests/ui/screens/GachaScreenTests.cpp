// The gift reveal in the real game: the offered item and its header, claiming and refusing, the ways on from the
// Result state, the chest and box openers, the video claim and the reveal with no way to claim.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/errors/Exception.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/ui/screens/CollectionsRig.h"
#include "ui/screens/GachaGift.h"

namespace {

using CollectionsTests::CollectionsRig;

// A reveal has two steps: the screen opens in the Gifts state, then OpenedGiftCallback moves it to
// the state it was asked for. Reveal stops after the first step and Opened does both, so the tests
// of claiming need not sit through the chest animation.
class GachaScreenFlow : public CollectionsRig {
protected:
    Engine::Ref<GachaScreen> Reveal(GachaScreen::State state, Gift gift) {
        return Screens().ShowGachaScreen(state, gift);
    }
    // The reveal opened as the player's tap would, its state after opening taken.
    Engine::Ref<GachaScreen> Opened(GachaScreen::State state, Gift gift) {
        auto gacha = Reveal(state, gift);
        gacha->OpenedGiftCallback();
        return gacha;
    }
    // Filters the recorded analytics by event name, so other events sent during the flow do not
    // disturb the counts.
    std::vector<AdvertisingTests::RecordingAnalytics::Sent> Unlocks() const {
        std::vector<AdvertisingTests::RecordingAnalytics::Sent> found;
        for (const auto& sent : rig.analytics->sent) {
            if (sent.name == "unlock_content") found.push_back(sent);
        }
        return found;
    }
    // The button fades in through its canvas group, so being shown is judged by an almost full
    // alpha and not by the active flag.
    static bool NoThanksShown(const Engine::Ref<GachaScreen>& gacha) {
        return gacha->buttonNoThanks->noThanksCanvasGroup->alpha() > 0.99f;
    }
};

TEST_F(GachaScreenFlow, ACupGiftOffersTheNextCupAndItsClaimGivesItAndReportsIt) {
    rig.manager->SetGameState(GameStateType::Menu);
    auto gacha = Reveal(GachaScreen::State::Claim, Gift::Cup);
    // The requested Claim state is held back until the gift is opened, but the header and icon are
    // already set at this point.
    EXPECT_EQ(gacha->CurrentState(), GachaScreen::State::Gifts);
    EXPECT_EQ(gacha->headerGiftText->text(), "NEW CUP!");
    EXPECT_EQ(gacha->_icon->sprite()->texture(), Data::Cup()->GetCupIcon(CupType::Unicorn));
    gacha->OpenedGiftCallback();
    EXPECT_TRUE(gacha->claimButton->gameObject()->activeSelf());
    EXPECT_FALSE(gacha->adsClaimButton->gameObject()->activeSelf());
    gacha->claimButton->onClick().Invoke();
    // The reference tests false once the screen object is gone, which is how these tests see that
    // a reveal has closed.
    EXPECT_FALSE(gacha);
    EXPECT_EQ(Player().UnlockedCups(), (std::vector<CupType>{CupType::Default, CupType::Unicorn}));
    EXPECT_EQ(Player().CurrentCup(), CupType::Unicorn);
    // The position in the unlock sequence is stored apart from the list of owned cups. A claim
    // changes both, while a refusal changes the position alone.
    EXPECT_EQ(Player().UnlockCupIndex(), 1);
    const auto unlocks = Unlocks();
    ASSERT_EQ(unlocks.size(), 1u);
    EXPECT_EQ(unlocks[0].Value("category"), "Cup");
    EXPECT_EQ(unlocks[0].Value("name"), "Unicorn");
    EXPECT_EQ(unlocks[0].Value("unlock_type"), "Other");
    EXPECT_EQ(unlocks[0].Value("level_number"), std::to_string(Player().CurrentLevelIndex()));
}

TEST_F(GachaScreenFlow, EachKindHasItsHeaderAndItsClaimStoresThePositionInItsSequence) {
    struct Case {
        Gift gift;
        const char* header;
        // Reads the stored position of the case's own category, so that one loop can check three
        // different counters.
        std::function<int(PlayerDataService&)> position;
    };
    const std::vector<Case> cases = {
        {Gift::Pitcher, "NEW PITCHER!", [](PlayerDataService& p) { return p.UnlockPitchersIndex(); }},
        {Gift::ChocolatePitcher, "NEW CHOCOPOT!",
         [](PlayerDataService& p) { return p.UnlockChocolatePitchersIndex(); }},
        {Gift::Sprinkles, "NEW SPRINKLE!", [](PlayerDataService& p) { return p.UnlockSprinklesIndex(); }}};
    rig.manager->SetGameState(GameStateType::Menu);
    // The cases run on the same player without a reset. Every category still expects position 1,
    // which also shows that a claim in one does not advance another.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        auto gacha = Opened(GachaScreen::State::Claim, c.gift);
        EXPECT_EQ(gacha->headerGiftText->text(), c.header);
        gacha->ClaimButton_OnClick();
        EXPECT_EQ(c.position(Player()), 1);
    }
    // Chocolate pitchers share the PitcherType enum with the plain ones but have their own current
    // item and unlocked list.
    EXPECT_EQ(Player().CurrentChocolatePitcher(), PitcherType::ChocolateIceCream);
    EXPECT_EQ(Player().UnlockedChocolatePitchers().back(), PitcherType::ChocolateIceCream);
    EXPECT_EQ(Player().CurrentSprinkle(), SprinkleType::CookieCouple);
}

TEST_F(GachaScreenFlow, ARefusalOnlyMovesTheCategoryPastTheItem) {
    rig.manager->SetGameState(GameStateType::Menu);
    auto gacha = Opened(GachaScreen::State::AdsClaim, Gift::Cup);
    gacha->NoThanksButton_OnClick();
    EXPECT_FALSE(gacha);
    EXPECT_EQ(Player().UnlockedCups(), std::vector<CupType>{CupType::Default});
    EXPECT_EQ(Player().CurrentCup(), CupType::Default);
    EXPECT_EQ(Player().UnlockCupIndex(), 1);
    EXPECT_TRUE(Unlocks().empty());
    // The position is now 1, so the next reveal offers Cactus; the refused Unicorn is passed over
    // although it was never owned.
    auto next = Reveal(GachaScreen::State::AdsClaim, Gift::Cup);
    EXPECT_EQ(next->_icon->sprite()->texture(), Data::Cup()->GetCupIcon(CupType::Cactus));
}

TEST_F(GachaScreenFlow, AClaimFromTheShopLeavesTheShopOpenWithoutInterstitialOrMenu) {
    rig.manager->SetGameState(GameStateType::Menu);
    Player().SetMoney(5000);
    auto shop = Shop(Tab::Cups);
    // Opening the shop may itself show ads or change the state, so both records are emptied here
    // and the checks below see only what follows.
    rig.ads->shows.clear();
    states.clear();
    shop->UnlockRandomButton_OnClick();
    Opened(GachaScreen::State::Claim, Gift::Cup)->ClaimButton_OnClick();
    EXPECT_TRUE(shop);
    // The shop must be the last active screen, not merely alive somewhere beneath another one.
    EXPECT_EQ(Screens().ActiveScreens().back(), Engine::Ref<BaseScreen>(shop));
    EXPECT_EQ(Open(ScreenType::Gacha), 0);
    EXPECT_TRUE(FullScreenPlacements().empty());
    EXPECT_TRUE(states.empty());
}

TEST_F(GachaScreenFlow, InTheResultStateAClaimLeadsToTheShopOnItsTabBehindTheShopInterstitial) {
    rig.manager->SetGameState(GameStateType::Result);
    // An ad has to be available, or the shop_open placement checked below could not be recorded as
    // shown.
    rig.ads->available = true;
    Opened(GachaScreen::State::Claim, Gift::Sprinkles)->ClaimButton_OnClick();
    auto shop = Screens().GetActiveScreen<CollectionsScreen>(ScreenType::Collections);
    ASSERT_TRUE(shop);
    // The tab follows the kind of gift claimed: sprinkles here, so the player lands where the new
    // item is listed.
    EXPECT_EQ(shop->Controller()->ActiveTab(), Tab::Sprinkles);
    EXPECT_EQ(FullScreenPlacements(), std::vector<std::string>{"shop_open"});
    // The shop opens on top of the Result state; the claim does not move the game on to the menu.
    EXPECT_EQ(rig.State(), GameStateType::Result);
    EXPECT_EQ(Open(ScreenType::Collections), 1);
    EXPECT_EQ(Open(ScreenType::Gacha), 0);
}

TEST_F(GachaScreenFlow, InTheResultStateWithTheShopOpenNoSecondShopOpens) {
    rig.manager->SetGameState(GameStateType::Result);
    auto shop = Shop(Tab::Pitchers);
    Opened(GachaScreen::State::Claim, Gift::Cup)->ClaimButton_OnClick();
    // The shop was opened on Pitchers and the gift is a cup, yet the open shop is kept instead of
    // a second one being opened on the cup tab.
    EXPECT_EQ(Open(ScreenType::Collections), 1);
    EXPECT_EQ(Screens().ActiveScreens().back(), Engine::Ref<BaseScreen>(shop));
    EXPECT_TRUE(FullScreenPlacements().empty());  // no interstitial either
}

TEST_F(GachaScreenFlow, InTheResultStateWithoutTheForcedShopTheGiftWaitsForTheMenu) {
    UseSequences("null", "null", "null", "null", false);
    rig.manager->SetGameState(GameStateType::Result);
    Opened(GachaScreen::State::Claim, Gift::Pitcher)->ClaimButton_OnClick();
    // What waits is the showing of the gift, not the gift itself: its kind is stored in
    // LastGiftToShow, while Bear is already the current pitcher when the state becomes Menu.
    EXPECT_EQ(Player().LastGiftToShow(), Gift::Pitcher);
    EXPECT_EQ(Player().CurrentPitcher(), PitcherType::Bear);
    EXPECT_EQ(rig.State(), GameStateType::Menu);
    EXPECT_FALSE(Screens().GetActiveScreen<CollectionsScreen>(ScreenType::Collections));
}

TEST_F(GachaScreenFlow, ANoThanksInTheResultStateClosesEverythingForTheMenu) {
    rig.manager->SetGameState(GameStateType::Result);
    auto gacha = Opened(GachaScreen::State::AdsClaim, Gift::Cup);
    rig.Frames(1);
    // Unlike a claim in the same state, which leads to the shop, a refusal goes straight to the
    // menu.
    gacha->NoThanksButton_OnClick();
    EXPECT_EQ(rig.State(), GameStateType::Menu);
    EXPECT_FALSE(gacha);
    EXPECT_FALSE(Screens().GetActiveScreen<CollectionsScreen>(ScreenType::Collections));
}

TEST_F(GachaScreenFlow, AGiftTypeOutsideTheFourCategoriesIsNotValidAndShowsNothing) {
    for (int value : {0, 5}) {
        try {
            // The cast to the enum checks nothing, so a value without a category reaches the
            // screen service and has to be rejected there.
            Reveal(GachaScreen::State::Claim, static_cast<Gift>(value));
            // Reached only when the call returns normally; without it a missing exception would
            // let the test pass.
            ADD_FAILURE() << "no error for " << value;
        } catch (const Core::Exception& error) {
            EXPECT_EQ(error.Message(), "Gift type is not valid!");
        }
    }
    // The error must leave no half-built reveal among the open screens.
    EXPECT_EQ(Open(ScreenType::Gacha), 0);
}

TEST_F(GachaScreenFlow, TheChestOpensOnceAndTheRevealEndsInTheStateAfterOpening) {
    auto gacha = Reveal(GachaScreen::State::AdsClaim, Gift::Cup);
    EXPECT_TRUE(gacha->giftsState->activeSelf());
    EXPECT_FALSE(gacha->claimGiftState->activeSelf());
    gacha->giftsButton->onClick().Invoke();
    // The button is locked by the first press, so a second tap cannot start the opening again
    // while the animation runs.
    EXPECT_FALSE(gacha->giftsButton->IsInteractable());
    EXPECT_FALSE(gacha->openInfoRoot->activeSelf());
    EXPECT_FALSE(gacha->_rewardPanel->activeSelf());
    // The checks follow one timeline from the press: at 1.05 s the reward panel is up but the
    // state is still Gifts, at 2.25 s the claim state has taken over, and at 4.75 s the refusal
    // button has faded in.
    Seconds(1.05f);
    EXPECT_TRUE(gacha->_rewardPanel->activeSelf());
    EXPECT_EQ(gacha->CurrentState(), GachaScreen::State::Gifts);
    Seconds(1.2f);
    EXPECT_EQ(gacha->CurrentState(), GachaScreen::State::AdsClaim);
    EXPECT_TRUE(gacha->claimGiftState->activeSelf());
    EXPECT_TRUE(gacha->adsClaimButton->gameObject()->activeSelf());
    EXPECT_TRUE(gacha->vfxConfetti->activeSelf());
    EXPECT_NEAR(gacha->_icon->transform()->localScale().x, 1.0f, 1e-4f);
    Seconds(2.5f);
    EXPECT_TRUE(NoThanksShown(gacha));
}

TEST_F(GachaScreenFlow, AGiftBoxReportsItsOpeningHalfwayThroughBoxOpen) {
    auto gacha = Reveal(GachaScreen::State::Claim, Gift::Cup);
    auto box = GachaGift::Build(gacha->giftsState, 300.0f);
    gacha->gifts.push_back(box);
    gacha->gameObject()->SetActive(false);  // the box is wired when the screen is enabled
    gacha->gameObject()->SetActive(true);
    box->giftButton->onClick().Invoke();
    // The pressed box becomes a sibling of claimGiftState, so its place in the tree no longer
    // depends on either of the two state roots.
    EXPECT_EQ(box->transform()->parent(), gacha->claimGiftState->transform()->parent());
    EXPECT_EQ(box->skeletonGraphic->animationState().GetCurrent(0)->animationName(), "box_open");
    // The two waits put the checks 0.1 s before and 0.1 s after the middle of the animation, which
    // leaves room for frame rounding while still pinning the moment down.
    Seconds(GachaGift::BoxOpenSeconds / 2.0f - 0.1f);
    EXPECT_EQ(gacha->CurrentState(), GachaScreen::State::Gifts);
    Seconds(0.2f);
    EXPECT_EQ(gacha->CurrentState(), GachaScreen::State::Claim);
}

TEST_F(GachaScreenFlow, TheVideoClaimPaysOnlyOnSuccessAndNeedsTheNetwork) {
    rig.manager->SetGameState(GameStateType::Menu);
    auto gacha = Opened(GachaScreen::State::AdsClaim, Gift::Pitcher);
    // Reachability is set on the application and not on this screen, so it stays off until the
    // line further down sets it back.
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    gacha->adsClaimButton->onClick().Invoke();
    rig.Frames(2);
    EXPECT_TRUE(FullScreenPlacements().empty());
    EXPECT_EQ(gacha->CurrentState(), GachaScreen::State::AdsClaim);

    Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    rig.ads->available = true;
    rig.ads->showResult = Modules::Advertising::AdActionResultType::Error;
    gacha->AdsClaimButton_OnClick();
    rig.Frames(2);
    // The failed video still counts as shown, so the placement is recorded while the pitcher stays
    // the default one.
    EXPECT_EQ(FullScreenPlacements(), std::vector<std::string>{"result_gift"});
    EXPECT_TRUE(gacha);
    EXPECT_EQ(Player().CurrentPitcher(), PitcherType::Default);

    rig.ads->showResult = Modules::Advertising::AdActionResultType::Success;
    // The same screen is used again: a failed video must leave the claim open for another try.
    gacha->AdsClaimButton_OnClick();
    rig.Frames(2);
    EXPECT_FALSE(gacha);
    EXPECT_EQ(Player().CurrentPitcher(), PitcherType::Bear);
}

TEST_F(GachaScreenFlow, ARevealWithNoWayToClaimStillOffersTheNoThanksButton) {
    rig.manager->SetGameState(GameStateType::Menu);
    auto gacha = Opened(GachaScreen::State::None, Gift::Cup);
    EXPECT_FALSE(gacha->claimButton->gameObject()->activeSelf());
    EXPECT_FALSE(gacha->adsClaimButton->gameObject()->activeSelf());
    // The wait lets the button finish its fade-in, counted here from the opening of the gift.
    Seconds(2.5f);
    ASSERT_TRUE(NoThanksShown(gacha));
    gacha->buttonNoThanks->noThanksButton->onClick().Invoke();
    EXPECT_FALSE(gacha);
    // Leaving this way counts as a refusal: the position moves to 1 and the player still owns one
    // cup.
    EXPECT_EQ(Player().UnlockCupIndex(), 1);
    EXPECT_EQ(Player().UnlockedCups().size(), 1u);
}

}  // namespace
