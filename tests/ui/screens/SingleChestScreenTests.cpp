// The single chest in the real game: the level's gift, the hint bubble of the first time ever, the free and the
// video openers, the reveal and the close through the screen stack.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/storage/PlayerPrefs.h"
#include "tests/ui/screens/CollectionsRig.h"
#include "ui/screens/SingleChestScreen.h"

namespace {

using CollectionsTests::CollectionsRig;
using Modules::Advertising::AdActionResultType;
using Modules::Advertising::AdModule;

// Plays the single chest from opening to closing inside the full game rig, by clicking its buttons
// and letting time run. Chest shows the screen through the stack and then calls Init, which picks
// the free or the video form. Both forms lead to the same delayed reveal, where the gift reaches
// the player's data, while a declined or failed video closes the chest without one. The tests read
// saved preferences, the player's data and the list of game states, so SetUp brings all three to a
// known start.
class SingleChestFlow : public CollectionsRig {
protected:
    void SetUp() override {
        CollectionsRig::SetUp();
        SingleChestScreen::RegisterTemplate();  // the game registers it beside the result screens
        // The bubble depends on this saved key, so a value left by an earlier run would suppress
        // it.
        Engine::PlayerPrefs::DeleteKey(SingleChestScreen::BubbleShownKey);
        Engine::PlayerPrefs::SetInt(PlayerDataService::LevelKey, 2);  // a level whose gift is a topping
        rig.manager->SetGameState(GameStateType::Menu);
        // Cleared after the change to Menu, so that a later entry can only come from the chest.
        states.clear();
    }

    Engine::Ref<SingleChestScreen> Chest(bool isFree) {
        auto chest = Screens().ShowScreen(ScreenType::SingleChest).As<SingleChestScreen>();
        chest->Init(isFree);
        return chest;
    }
    // An active object may still be transparent in mid-fade, so the button counts as shown only
    // when its group is also almost opaque.
    static bool NoThanksShown(const Engine::Ref<SingleChestScreen>& chest) {
        return chest->_noThanks->gameObject()->activeSelf() && chest->_noThanksGroup->alpha() > 0.99f;
    }
};

TEST_F(SingleChestFlow, TheHintBubbleShowsTheGiftOnTheFirstInitEverOnly) {
    auto first = Chest(true);
    EXPECT_EQ(first->PrizeType(), Gift::Sprinkles);
    EXPECT_TRUE(first->bubblePlate->activeSelf());
    EXPECT_EQ(first->bubbleIcon->sprite(), first->Prize());
    EXPECT_EQ(first->_icon->sprite(), first->Prize());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(SingleChestScreen::BubbleShownKey), 1);
    Screens().HideScreen(ScreenType::SingleChest);
    // The reference turns false as soon as the screen is hidden, so the next call builds a new
    // chest, which finds the key already set.
    EXPECT_FALSE(first);
    EXPECT_FALSE(Chest(true)->bubblePlate->activeSelf());
}

TEST_F(SingleChestFlow, AFreeChestHasNoNoThanksAndOpensIntoTheGiftThenClosesWithoutAStateChange) {
    auto chest = Chest(true);
    EXPECT_TRUE(chest->_freeOpenButton->gameObject()->activeSelf());
    EXPECT_FALSE(chest->_openForAd->gameObject()->activeSelf());
    // Two seconds is longer than the video chest needs to show this button (1.4 s at most), so its
    // absence is not just a delay.
    Seconds(2.0f);
    EXPECT_FALSE(chest->_noThanks->gameObject()->activeSelf());

    chest->_freeOpenButton->onClick().Invoke();
    EXPECT_FALSE(chest->_askPanel->activeSelf());
    EXPECT_FALSE(chest->bubblePlate->activeSelf());
    // The two waits bracket the reveal: still closed 0.9 s after the tap, open by 1.1 s.
    Seconds(0.9f);
    EXPECT_FALSE(chest->_rewardPanel->activeSelf());
    Seconds(0.2f);
    EXPECT_TRUE(chest->_rewardPanel->activeSelf());
    EXPECT_EQ(Player().CurrentSprinkle(), SprinkleType::CookieCouple);
    EXPECT_EQ(Player().UnlockSprinklesIndex(), 1);
    Seconds(2.0f);
    EXPECT_NEAR(chest->_icon->transform()->localScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(chest->_shine->localScale().x, 1.0f, 0.1f);

    chest->_get->onClick().Invoke();
    EXPECT_FALSE(chest);
    EXPECT_EQ(Open(ScreenType::SingleChest), 0);
    EXPECT_TRUE(states.empty());
}

TEST_F(SingleChestFlow, AVideoChestFadesInItsNoThanksAndAsksTheAdManagerDirectly) {
    auto chest = Chest(false);
    EXPECT_FALSE(chest->_freeOpenButton->gameObject()->activeSelf());
    EXPECT_TRUE(chest->_openForAd->gameObject()->activeSelf());
    EXPECT_FALSE(chest->_noThanks->gameObject()->activeSelf());
    // The fade ends somewhere between 0.9 s and 1.4 s after Init.
    Seconds(0.9f);
    EXPECT_FALSE(NoThanksShown(chest));
    Seconds(0.5f);
    EXPECT_TRUE(NoThanksShown(chest));

    Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    chest->_openForAd->onClick().Invoke();
    // Without a network the tap shows no video and leaves the question open, so the same chest can
    // be tapped again below.
    EXPECT_TRUE(FullScreenPlacements().empty());
    EXPECT_TRUE(chest->_askPanel->activeSelf());
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);

    // The result has to be set before the tap, because the fake ads answer within the click
    // itself.
    rig.ads->showResult = AdActionResultType::Success;
    chest->_openForAd->onClick().Invoke();  // no request queue: the answer comes at once
    ASSERT_FALSE(rig.ads->shows.empty());
    EXPECT_EQ(rig.ads->shows.back().module, AdModule::RewardedVideo);
    EXPECT_EQ(rig.ads->shows.back().placement, "single_chest");
    EXPECT_FALSE(chest->_askPanel->activeSelf());
    // The same wait as for the free chest: the gift arrives with the reveal, not with the video's
    // answer.
    Seconds(1.1f);
    EXPECT_EQ(Player().CurrentSprinkle(), SprinkleType::CookieCouple);
}

TEST_F(SingleChestFlow, AVideoThatDoesNotSucceedClosesTheChestAndGivesNothing) {
    const int position = Player().UnlockSprinklesIndex();
    for (AdActionResultType result : {AdActionResultType::Error, AdActionResultType::NotAvailable}) {
        rig.ads->showResult = result;
        auto chest = Chest(false);
        chest->VideoButton_OnClick();
        // The chest closes inside the click handler, with no frame in between, so each result gets
        // a chest of its own.
        EXPECT_FALSE(chest);
    }
    EXPECT_EQ(Player().UnlockSprinklesIndex(), position);
    auto chest = Chest(false);
    // Long enough for the fade to finish, so the button is pressed in the state a player would
    // see.
    Seconds(1.5f);
    chest->_noThanks->onClick().Invoke();
    EXPECT_FALSE(chest);
    EXPECT_TRUE(states.empty());
}

}  // namespace
