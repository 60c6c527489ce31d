// A player's first forty-one levels with the default remote configuration: every gift the result screen would
// hand out, claimed as the gift reveal does, and every rate-us question, printed for a reader and checked.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>

#include "game/flow/GameRoots.h"
#include "game/progress/RateUsService.h"
#include "tests/game/progress/ProgressTestSupport.h"
#include "ui/screens/RateUsFeedbackPopupScreen.h"
#include "ui/screens/ScreenService.h"

namespace {

using GiftType = CollectionsData::GiftType;

// Gives the index of the first match, or the size of the sequence when the item is missing, since
// std::find then returns end(). For an item in the fourth place the result is 3.
template <class E>
int PositionIn(const std::vector<E>& sequence, E item) {
    return static_cast<int>(std::find(sequence.begin(), sequence.end(), item) - sequence.begin());
}

// The gift reveal's claim: the next item of the kind becomes owned, in use, and its position is stored.
std::string Claim(GiftType gift, PlayerDataService& player, const CollectionsData& collections) {
    // Each case takes the same steps: ask the collections for the item after the stored index,
    // unlock it, put it in use and store its place. The lookup has to come before the index is
    // stored, or it would start from the new position.
    switch (gift) {
        case GiftType::Cup: {
            const CupType cup = collections.GetNextCupTypeByNextIndex(player.UnlockCupIndex());
            player.UnlockCups({cup});
            player.SetCurrentCup(cup);
            // The stored index is the place of the cup just claimed, not of the next one, so the
            // following claim moves on from here.
            player.SetUnlockCupIndex(PositionIn(collections.SequenceUnlockCups(), cup));
            return Core::EnumName(cup);
        }
        case GiftType::Pitcher: {
            const PitcherType pitcher = collections.GetNextPitcherTypeByNextIndex(player.UnlockPitchersIndex());
            player.UnlockPitchers({pitcher});
            player.SetCurrentPitcher(pitcher);
            player.SetUnlockPitchersIndex(PositionIn(collections.SequenceUnlockPitchers(), pitcher));
            return Core::EnumName(pitcher);
        }
        case GiftType::ChocolatePitcher: {
            const PitcherType pitcher =
                collections.GetNextChocolatePitcherTypeByNextIndex(player.UnlockChocolatePitchersIndex());
            player.UnlockChocolatePitchers({pitcher});
            player.SetCurrentChocolatePitcher(pitcher);
            player.SetUnlockChocolatePitchersIndex(PositionIn(collections.SequenceUnlockChocolatePitchers(), pitcher));
            return Core::EnumName(pitcher);
        }
        // Sprinkles have no case of their own, so GiftType::None would be claimed as a sprinkle
        // too. Callers must pass a gift only after CanGiveGift has returned true.
        default: {
            const SprinkleType sprinkle = collections.GetNextSprinkleTypeByNextIndex(player.UnlockSprinklesIndex());
            player.UnlockSprinkles({sprinkle});
            player.SetCurrentSprinkle(sprinkle);
            player.SetUnlockSprinklesIndex(PositionIn(collections.SequenceUnlockSprinkles(), sprinkle));
            return Core::EnumName(sprinkle);
        }
    }
}

TEST(PlayerJourney, FortyOneLevelsWithEveryGiftClaimedAndTheRateUsQuestions) {
    // Comes first because its constructor fills the data and service hubs that player() and
    // collections() dereference below.
    ProgressTests::DefaultProgress progress;
    GameRoots::SetGuiRoot(Engine::GameObject::Create("GuiRoot")->transform());
    RateUsFeedbackPopupScreen::RegisterTemplate();
    auto settings = Engine::ScriptableObject::CreateInstance<RateUsData>();
    // The rate-us settings are copied from the same record that filled the collections, so gifts
    // and questions both follow one set of defaults.
    settings->SetEnableRateUs(progress.record.shouldShowRateUsPopup);
    settings->UpdateShowSettings(progress.record.firstLevelToShowRateUs, progress.record.showRateUsAfterLevelsCount);
    Data::SetRateUs(settings);
    ScreenService screens;
    PlayerDataService& player = progress.player();
    const CollectionsData& collections = progress.collections();
    RateUsService rateUs(player, screens);

    std::ostringstream print;
    // The counter only makes the loop run 41 times. The level that is printed comes from the
    // player after the increase, which is why the last line reads 41 and not 40.
    for (int level = 0; level <= 40; ++level) {
        player.IncreaseLevel(false);
        const int finished = player.CurrentLevelIndex();
        if (rateUs.TryShowRateUs()) {
            print << finished << " finished: rate-us\n";
            // Closes the popup straight away, so that it is not still open when a later level asks
            // again.
            screens.HideScreen(ScreenType::RateUs);
        }
        GiftType gift = GiftType::None;
        if (collections.CanGiveGift(finished, gift)) {
            // How the gift is opened is read by level before the claim changes the player.
            const auto opens = collections.GetGiftOpenType(finished);
            // Claim unlocks the item while the line is being printed, so taking this output away
            // would also stop the player's progress through the sequences.
            print << finished << " finished: " << Core::EnumName(gift) << " gift (" << Core::EnumName(opens)
                  << ") gives " << Claim(gift, player, collections) << "\n";
        }
    }
    // Printed before the comparison, so the whole journey can be read even when the check fails.
    std::cout << print.str();
    // Each kind of gift returns 13 levels later: sprinkles at 2, 15, 28 and 41, cups at 4, 17 and
    // 30. The first round is free and later ones need an ad. The questions come 8 levels apart,
    // from 3 to 35, and stand before the gift when both fall on level 11.
    EXPECT_EQ(print.str(),
              "2 finished: Sprinkles gift (Free) gives CookieCouple\n"
              "3 finished: rate-us\n"
              "4 finished: Cup gift (Free) gives Unicorn\n"
              "8 finished: ChocolatePitcher gift (Free) gives ChocolateIceCream\n"
              "11 finished: rate-us\n"
              "11 finished: Pitcher gift (Free) gives Bear\n"
              "15 finished: Sprinkles gift (Ads) gives Donut\n"
              "17 finished: Cup gift (Ads) gives Cactus\n"
              "19 finished: rate-us\n"
              "21 finished: ChocolatePitcher gift (Ads) gives ChocolateSmallPack\n"
              "24 finished: Pitcher gift (Ads) gives Nipple\n"
              "27 finished: rate-us\n"
              "28 finished: Sprinkles gift (Ads) gives Tubes\n"
              "30 finished: Cup gift (Ads) gives Cat\n"
              "34 finished: ChocolatePitcher gift (Ads) gives ChocolateOil\n"
              "35 finished: rate-us\n"
              "37 finished: Pitcher gift (Ads) gives MilkBox\n"
              "41 finished: Sprinkles gift (Ads) gives Colored\n");
    // Four sprinkles are claimed on the way, so one more was owned from the start.
    EXPECT_EQ(player.UnlockedSprinkles().size(), 5u);
    EXPECT_EQ(player.CurrentCup(), CupType::Cat);
    // Three cups were claimed, and the last of them, Cat, stands at index 3 of the unlock
    // sequence.
    EXPECT_EQ(player.UnlockCupIndex(), 3);
}

}  // namespace
