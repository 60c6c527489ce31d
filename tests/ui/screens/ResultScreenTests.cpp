// The result screen in the real game: the money and stars paid at once and the video offers, the header, the
// arriving stars, the flight into the gallery book and the gallery window, the money panel and the close road.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/haptics/Haptics.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/ui/screens/ResultMenuRig.h"
#include "ui/screens/ChestsScreen.h"
#include "ui/screens/CollectionGift.h"
#include "ui/screens/GachaScreen.h"

namespace {

using Modules::Advertising::AdModule;
using ResultMenuTests::ResultMenuRig;

// Drives the result screen of the running game and checks what the player data, the panels and the
// screen stack hold on the way. A test sets the stars, money and level table before Open, which
// pays the level's reward at once. It then steps frames while stars and money fly, and presses
// buttons by calling their handlers directly. The screen starts on its star panel, moves on to the
// money panel and closes into the next screen. Ad results are scripted, and Videos reduces the
// rig's record of shown ads to the rewarded ones.
class ResultScreenFlow : public ResultMenuRig {
protected:
    // The placements of the rewarded videos shown.
    std::vector<std::string> Videos() const {
        std::vector<std::string> placements;
        for (const auto& show : rig.ads->shows) {
            if (show.module == AdModule::RewardedVideo) placements.push_back(show.placement);
        }
        return placements;
    }
};

// The player data is read straight after Open, with no frame stepped, so the level's money can't
// depend on any animation. The video then adds only the difference between the offer and what was
// already paid.
TEST_F(ResultScreenFlow, TheMoneyIsPaidAtOnceAndTheVideoTakesTheLevelToItsOffer) {
    struct Case {
        float progress;
        bool bonus;
        int threshold;
        int paid;
        std::string offer;
        int videoAdds;
    };
    // The paid sums fit 250 times the progress, rounded down: 0.15 gives 37.5 and pays 37. That is
    // below the threshold of 50, so the offer is a flat 100 and the video adds 63. At 0.95 the
    // level pays 237 and the offer doubles it to 474; on a bonus level the offer is five times as
    // much, 1185, and the video adds 948.
    const std::vector<Case> cases = {
        {0.15f, false, 50, 37, "100", 63}, {0.95f, false, 50, 237, "474", 237}, {0.95f, true, 50, 237, "1185", 948},
        {0.25f, false, 62, 62, "124", 62},  // exactly at the threshold: the multiplied offer
        {0.0f, false, 50, 0, "100", 100},
    };
    VideosPay();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offer);
        Data::Levels()->UpdateLevelRewardSettingsFrom(250, 100, c.threshold, 2, 0.1f, "[0.3, 0.6, 0.9]");
        Player().SetMoney(1000);
        auto money = PanelOf<ResultMoneyIncreaseController>(Open(c.progress, c.bonus));
        EXPECT_EQ(Player().Money(), 1000 + c.paid);
        EXPECT_EQ(money->rewardIncreaseText->text(), c.offer);
        // The record runs on through the cases, so it is emptied here for the check below to see
        // just this case's video.
        rig.ads->shows.clear();
        money->AdsMultiplyMoneyButton_OnClick();
        Seconds(0.1f);
        ASSERT_EQ(Videos(), std::vector<std::string>{"AfterResult"});
        EXPECT_EQ(Player().Money(), 1000 + c.paid + c.videoAdds);
    }
}

// The video is available and does get shown, so the result alone decides. The 237 paid on opening
// stays and nothing is added to it.
TEST_F(ResultScreenFlow, AVideoWithoutSuccessPaysNothing) {
    rig.ads->available = true;
    rig.ads->showResult = Modules::Advertising::AdActionResultType::Skip;
    Player().SetMoney(0);
    auto money = PanelOf<ResultMoneyIncreaseController>(Open(0.95f));
    money->AdsMultiplyMoneyButton_OnClick();
    Seconds(0.1f);
    EXPECT_EQ(Videos(), std::vector<std::string>{"AfterResult"});
    EXPECT_EQ(Player().Money(), 237);
}

TEST_F(ResultScreenFlow, TheHeaderRatesTheDrawingAndABonusLevelHasItsOwn) {
    struct Case {
        float progress;
        bool bonus;
        std::string header;
    };
    // The ordinary rows take one progress from each star count, from none at 0.1 to three at 0.95.
    // The two bonus rows use the same ends of the range to show that progress doesn't change a
    // bonus level's header.
    const std::vector<Case> cases = {{0.1f, false, "NICE!"},          {0.35f, false, "GOOD!"},
                                     {0.65f, false, "GREAT!"},        {0.95f, false, "PERFECT!"},
                                     {0.1f, true, "LEVEL COMPLETE!"}, {0.95f, true, "LEVEL COMPLETE!"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        auto screen = Open(c.progress, c.bonus);
        EXPECT_EQ(screen->headerResultText->text(), c.header);
        EXPECT_EQ(screen->bonusHeaderRoot->activeSelf(), c.bonus);
        const auto& used = c.bonus ? screen->bonusImages : screen->ordinaryImages;
        for (const auto& target : used) EXPECT_EQ(target.image->sprite(), target.sprite);
    }
}

TEST_F(ResultScreenFlow, TwoStarsArriveWithTheirNumberedSoundsHapticsAndConfetti) {
    std::vector<int> arrived;
    ResultScreen::OnVisualStarReceived.Subscribe([&arrived](int count) { arrived.push_back(count); });
    auto screen = Open(0.65f);
    std::set<std::string> sounds;
    std::set<int> confetti;
    // Sounds and confetti are gathered after every frame because they may be gone by the end of
    // the three seconds. An effect is seen in many frames, so the set of instance ids counts it
    // once.
    Seconds(3.0f, [&] {
        for (const auto& player : Services::Sound()->Manager()->ActiveSounds()) {
            if (player) sounds.insert(player->Key());
        }
        for (const auto& effect : Named("VFX_Confetti_Stars")) confetti.insert(effect->GetInstanceID());
    });
    EXPECT_EQ(arrived, (std::vector<int>{1, 2}));
    EXPECT_TRUE(sounds.count("star01") && sounds.count("star02"));
    EXPECT_FALSE(sounds.count("star03"));
    int medium = 0;
    for (const auto& request : Engine::Haptics::requests()) medium += request.kind == Engine::HapticKind::MediumImpact;
    EXPECT_EQ(medium, 2);
    EXPECT_EQ(confetti.size(), 2u);
    EXPECT_TRUE(Named("VFX_Confetti_Stars").empty());  // each goes 0.3 s after its star
    // The sequences are indexed from zero: index 1 is the second star, which was earned, and index
    // 2 the third, which was not.
    EXPECT_TRUE(screen->starsSequences[1]->TargetObject()->activeSelf());
    EXPECT_FALSE(screen->starsSequences[2]->TargetObject()->activeSelf());
}

// Zero progress earns neither stars nor money, so both balances must stay as they were. One press
// of the no-thanks button is then enough to reach the money panel.
TEST_F(ResultScreenFlow, ANoStarDrawingShowsTheStarPanelAtOnceWithoutItsVideoAndNoThanksLeadsToMoney) {
    int events = 0;
    ResultScreen::OnVisualStarReceived.Subscribe([&events](int) { ++events; });
    const int stars = Player().Stars();
    Player().SetMoney(0);
    auto screen = Open(0.0f);
    auto starPanel = PanelOf<ResultStarsIncreaseController>(screen);
    Seconds(3.0f);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(Player().Stars(), stars);
    EXPECT_EQ(Player().Money(), 0);
    for (const auto& item : screen->starsSequences) EXPECT_FALSE(item->TargetObject()->activeSelf());
    EXPECT_TRUE(starPanel->elements[0]->activeSelf());  // the book
    EXPECT_FALSE(starPanel->adsIncreaseButton->gameObject()->activeSelf());
    EXPECT_TRUE(Named("Gui_Result_flying_star").empty());
    screen->NoThanksButton_OnClick();
    EXPECT_EQ(screen->State(), CurrencyType::Money);
}

// The groups open at 0, 3 and 6 stars, so a player with none who earns two stops at 2/3, one short
// of the border. No window opens and the screen stays on its star panel.
TEST_F(ResultScreenFlow, StarsBelowTheNextBorderFlyIntoTheBookAndTheVideoIsOffered) {
    UseThreeGroups();
    Player().SetStars(0);
    auto screen = Open(0.65f);
    auto starPanel = PanelOf<ResultStarsIncreaseController>(screen);
    EXPECT_EQ(starPanel->startProgressText->text(), "0/3");
    size_t flying = 0;
    // Flying stars disappear when they land, so the highest number seen in any one frame is kept.
    Seconds(4.0f, [&] { flying = std::max(flying, Named("Gui_Result_flying_star").size()); });
    EXPECT_EQ(flying, 2u);
    EXPECT_EQ(starPanel->CurrentVisualStars(), 2);
    EXPECT_EQ(starPanel->startProgressText->text(), "2/3");
    // The cover shows the part still missing: two of three stars leave 1/3 of it.
    EXPECT_NEAR(starPanel->galleryBookCoverImage->fillAmount(), 1.0f / 3.0f, 1e-4f);
    EXPECT_TRUE(starPanel->adsIncreaseButton->gameObject()->activeSelf());
    EXPECT_FALSE(starPanel->vfxRoot->activeSelf());
    EXPECT_FALSE(screen->galleryWindowRoot->activeSelf());
    EXPECT_EQ(screen->State(), CurrencyType::Star);
}

// One star plus three makes four, which passes the border at 3. Two stars are enough to reach it,
// so two fly and not three.
TEST_F(ResultScreenFlow, StarsCrossingABorderFillTheBookAndOpenTheGalleryWindowWhichReturnsToTheStars) {
    UseThreeGroups();
    Player().SetStars(1);
    Player().SetNewGalleryNotificationPicturesCount(0);
    auto screen = Open(0.95f);  // three stars, two of them reach the border
    auto starPanel = PanelOf<ResultStarsIncreaseController>(screen);
    size_t flying = 0;
    Seconds(5.0f, [&] { flying = std::max(flying, Named("Gui_Result_flying_star").size()); });
    EXPECT_EQ(flying, 2u);
    EXPECT_FLOAT_EQ(starPanel->galleryBookCoverImage->fillAmount(), 0.0f);
    EXPECT_TRUE(starPanel->vfxRoot->activeSelf());
    EXPECT_TRUE(screen->FirstGalleryPicture());
    EXPECT_EQ(Player().NewGalleryNotificationPicturesCount(), 2);  // the Tulip and Rosetta group
    EXPECT_TRUE(screen->galleryWindowRoot->activeSelf());
    EXPECT_TRUE(screen->headerGaleryText->gameObject()->activeSelf());
    EXPECT_EQ(screen->firstGalleryPictureImage->sprite(), screen->FirstGalleryPicture());

    screen->CloseGalleryNewButton_OnCLick();
    Seconds(2.0f);
    EXPECT_FALSE(screen->galleryWindowRoot->activeSelf());
    EXPECT_EQ(screen->State(), CurrencyType::Star);
    // With four stars the last opened group is the one at 3 and the next locked one is at 6.
    EXPECT_EQ(starPanel->UnlockedLastStarsGroup(), 3);
    EXPECT_EQ(starPanel->LockedFirstStarsGroupIndex(), 6);
}

// The borders are 0 and 3 and the player already has ten stars, so no group is left to fill. The
// picture count starts at 5 to show that it is really set to zero and not just left alone.
TEST_F(ResultScreenFlow, WithEveryGroupOpenNoStarFliesTheBookEffectShowsAndTheCountIsZero) {
    UseLevels({LevelTests::Level("Heart", 0), LevelTests::Level("Tulip", 3)});
    Player().SetStars(10);
    Player().SetNewGalleryNotificationPicturesCount(5);
    auto screen = Open(0.95f);
    auto starPanel = PanelOf<ResultStarsIncreaseController>(screen);
    EXPECT_FALSE(starPanel->elements[0]->activeSelf());  // the book
    size_t flying = 0;
    Seconds(5.0f, [&] { flying = std::max(flying, Named("Gui_Result_flying_star").size()); });
    EXPECT_EQ(flying, 0u);
    EXPECT_TRUE(starPanel->vfxRoot->activeSelf());
    EXPECT_EQ(Player().NewGalleryNotificationPicturesCount(), 0);
    EXPECT_FALSE(screen->FirstGalleryPicture());
    EXPECT_FALSE(screen->galleryWindowRoot->activeSelf());
    EXPECT_FALSE(starPanel->elements[0]->activeSelf());
}

// The level's star makes one and the video brings the total to four, past the border at 3. Here
// closing the window leads on to the money panel, while a border crossed by the level's own stars
// leads back to the star panel.
TEST_F(ResultScreenFlow, VideoStarsCrossingABorderOpenTheWindowAfterTheyLandAndClosingItGoesOnToMoney) {
    UseThreeGroups();
    VideosPay();
    Player().SetStars(0);
    auto screen = Open(0.35f);  // one star: below the border
    auto starPanel = PanelOf<ResultStarsIncreaseController>(screen);
    Seconds(3.0f);
    ASSERT_FALSE(screen->FirstGalleryPicture());
    starPanel->AdsMultiplyMoneyButton_OnClick();
    // Six frames are enough for the reward to reach the player data but not for the stars to land,
    // which separates the count from the window.
    Seconds(0.1f);
    EXPECT_EQ(Player().Stars(), 4);
    EXPECT_TRUE(screen->FirstGalleryPicture());
    EXPECT_EQ(Player().NewGalleryNotificationPicturesCount(), 2);
    EXPECT_FALSE(screen->galleryWindowRoot->activeSelf());  // the stars are still flying
    Seconds(3.0f);
    EXPECT_TRUE(screen->galleryWindowRoot->activeSelf());
    screen->CloseGalleryNewButton_OnCLick();
    Seconds(2.0f);
    EXPECT_FALSE(screen->galleryWindowRoot->activeSelf());
    EXPECT_EQ(screen->State(), CurrencyType::Money);
}

TEST_F(ResultScreenFlow, RateUsIsAskedOnceOnEnteringMoney) {
    Engine::PlayerPrefs::SetInt(PlayerDataService::LevelKey, 3);  // the first level the settings ask after
    auto screen = Open(0.65f);
    EXPECT_FALSE(Screens().GetActiveScreen<BaseScreen>(ScreenType::RateUs));
    screen->NoThanksButton_OnClick();
    EXPECT_TRUE(Screens().GetActiveScreen<BaseScreen>(ScreenType::RateUs));
    Screens().HideScreen(ScreenType::RateUs);
    Engine::PlayerPrefs::DeleteKey(RateUsService::LastShowRateUsOnLevelKey);  // the service would ask again
    // With the service's own record gone, only the screen itself can keep a second entry into
    // Money from asking again.
    screen->SetState(CurrencyType::Money);
    EXPECT_FALSE(Screens().GetActiveScreen<BaseScreen>(ScreenType::RateUs));
}

TEST_F(ResultScreenFlow, TheScreenClosesOnceHalfASecondAfterTheMoneyLands) {
    auto screen = Open(0.65f);
    auto money = PanelOf<ResultMoneyIncreaseController>(screen);
    Seconds(4.0f);                     // the stars have flown into the book
    screen->NoThanksButton_OnClick();  // on to the money panel
    ASSERT_EQ(screen->State(), CurrencyType::Money);
    bool landed = false;
    // Subscribed before the press that starts the flight, so its end can't be missed.
    money->CurrencyVisual()->OnFlightEnd.Subscribe([&landed] { landed = true; });
    screen->NoThanksButton_OnClick();  // the money flies in
    EXPECT_FALSE(money->adsIncreaseButton->gameObject()->activeSelf());
    // At most 300 frames, five seconds of game time, so a flight that never ends fails the check
    // below instead of hanging the test.
    for (int frame = 0; frame < 300 && !landed; ++frame) rig.Frames(1);
    ASSERT_TRUE(landed);
    Seconds(0.45f);
    EXPECT_FALSE(screen->IsClosing());
    // Asked 0.45 s after the landing, this must not start the wait afresh: the close is still due
    // at 0.5 s, and the check at 0.55 s would fail if the half second began again here.
    screen->Stars_OnFlightEnd(true);  // a late book flight asks too
    Seconds(0.1f);
    EXPECT_TRUE(screen->IsClosing());
    Seconds(2.0f);
    EXPECT_FALSE(screen);
    // The rig subscribes to state changes after the game has started, so the menu shown at the
    // start isn't counted. A second close would make this two.
    EXPECT_EQ(Count(GameStateType::Menu), 1);
    EXPECT_TRUE(Screens().GetActiveScreen<BaseScreen>(ScreenType::Menu));
}

// CloseScreen is called right after opening, without going through the star and money panels, so
// each row tests just the choice of the next screen.
TEST_F(ResultScreenFlow, TheCloseRoadLeadsToTheChestRoomTheGiftRevealOrTheMenu) {
    struct Case {
        const char* name;
        int keys;
        int levelIndex;
        bool allItems;
        std::string openSettings;  // the gift levels' open types, "null" keeps the shipped ones
        ScreenType screen;
        // The state and the gift are compared only when the gift screen opens; the other rows fill
        // them with None.
        GachaScreen::State state;
        CollectionsData::GiftType gift;
    };
    // Level index 2 has a free gift, yet three keys lead to the chest room first, and two keys are
    // too few to do so. A gift whose open type is None still gets its reveal screen. Owning every
    // item rules out both the chests and the gift, even with three keys on a gift level.
    const std::vector<Case> cases = {
        {"three keys", 3, 2, false, "null", ScreenType::ChestsRoom, GachaScreen::State::None,
         CollectionsData::GiftType::None},
        {"a free gift", 0, 2, false, "null", ScreenType::Gacha, GachaScreen::State::Claim,
         CollectionsData::GiftType::Sprinkles},
        {"an ads gift", 2, 4, false, R"([{"level": 4, "type": "Ads"}])", ScreenType::Gacha,
         GachaScreen::State::AdsClaim, CollectionsData::GiftType::Cup},
        {"a gift of no open type", 0, 4, false, R"([{"level": 4, "type": "None"}])", ScreenType::Gacha,
         GachaScreen::State::None, CollectionsData::GiftType::Cup},
        {"no gift", 0, 3, false, "null", ScreenType::Menu, GachaScreen::State::None, CollectionsData::GiftType::None},
        {"everything owned", 3, 2, true, "null", ScreenType::Menu, GachaScreen::State::None,
         CollectionsData::GiftType::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::PlayerPrefs::SetInt(PlayerDataService::LevelKey, c.levelIndex);
        // Keeps the rate-us popup away, which would be a second active screen in the count below.
        Engine::PlayerPrefs::SetInt(RateUsService::WasRatedKey, 1);
        Player().SetKeys(c.keys);
        // Nothing takes the unlocked items back between rows, so the row that owns everything has
        // to stay last.
        if (c.allItems) {
            Player().UnlockCups(Data::Collections()->SequenceUnlockCups());
            Player().UnlockPitchers(Data::Collections()->SequenceUnlockPitchers());
        }
        Data::Collections()->UpdateCollectionParameters("null", c.openSettings, "null", "null", "null", "null", 0, 0, 0,
                                                        0, 0, false);
        auto screen = Open(0.5f);
        screen->CloseScreen();
        Seconds(2.0f);
        EXPECT_FALSE(screen);
        ASSERT_EQ(Screens().ActiveScreens().size(), 1u);
        EXPECT_EQ(Screens().ActiveScreens()[0]->Type(), c.screen);
        CollectionsData::GiftType expectedPrize = CollectionsData::GiftType::None;
        if (c.screen == ScreenType::ChestsRoom) {
            // The expected prize is asked of the player data here, since the table's gift applies
            // to the gift screen alone.
            ASSERT_TRUE(Player().IsCanGivePrizeItem(expectedPrize));
            EXPECT_EQ(Screens().GetActiveScreen<ChestsScreen>(ScreenType::ChestsRoom)->PrizeType(), expectedPrize);
        }
        // Skipped quietly when there is no gift screen; a row that expects one has already failed
        // at the type check above.
        if (auto gacha = Screens().GetActiveScreen<GachaScreen>(ScreenType::Gacha)) {
            EXPECT_EQ(gacha->StateAfterClaim(), c.state);
            EXPECT_EQ(gacha->NameGift(), CollectionGift::DisplayName(c.gift));
        }
    }
}

}  // namespace
