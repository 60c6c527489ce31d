// When the rate-us question comes, what it stores, and the store page it opens.
#include <gtest/gtest.h>

#include <memory>

#include "engine/loop/Application.h"
#include "engine/resources/Resources.h"
#include "game/flow/GameRoots.h"
#include "game/progress/RateUsService.h"
#include "tests/game/progress/ProgressTestSupport.h"
#include "ui/screens/RateUsFeedbackPopupScreen.h"
#include "ui/screens/ScreenService.h"

namespace {

using Engine::PlayerPrefs;

// Members are built in the order they are declared, so the service comes last, after the player
// and the screens it is given. SetUp runs after all of them and places the settings in the data
// hub.
class RateUs : public ::testing::Test {
protected:
    void SetUp() override {
        GameRoots::SetGuiRoot(Engine::GameObject::Create("GuiRoot")->transform());
        RateUsFeedbackPopupScreen::RegisterTemplate();
        // The hub and the fixture refer to one settings object, so a test can change the schedule
        // through settings after this call.
        Data::SetRateUs(settings);
    }

    // Writes the level directly to the preferences instead of raising it step by step, so a test
    // can jump to any index, even a lower one.
    void FinishLevelsUntil(int levelIndex) { PlayerPrefs::SetInt(PlayerDataService::LevelKey, levelIndex); }
    bool PopupIsOpen() const { return static_cast<bool>(screens.GetActiveScreen<BaseScreen>(ScreenType::RateUs)); }

    GameplayTests::ContentWorld content;
    Engine::Ref<RateUsData> settings = Engine::ScriptableObject::CreateInstance<RateUsData>();
    PlayerDataService player;
    ScreenService screens;
    RateUsService rateUs{player, screens};
};

// With a first level of 3 and a delay of 7, the next question needs last + 7 < index. After an ask
// at 3, index 10 fails because 10 < 10 is false, and index 11 passes.
TEST_F(RateUs, TheFirstAskComesAtLevelIndexThreeThenMoreThanSevenLaterOnly) {
    for (int index : {0, 1, 2}) {
        FinishLevelsUntil(index);
        EXPECT_FALSE(rateUs.CanShow()) << index;
    }
    FinishLevelsUntil(3);
    EXPECT_TRUE(rateUs.TryShowRateUs());
    EXPECT_EQ(PlayerPrefs::GetInt("last_show_rate_us_on_level"), 3);
    auto popup = screens.GetActiveScreen<RateUsFeedbackPopupScreen>(ScreenType::RateUs);
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->IsRateState());
    EXPECT_FALSE(rateUs.TryShowRateUs());  // a second try at the same index
    // The popup is closed so that only the schedule decides the next ask.
    screens.HideScreen(ScreenType::RateUs);
    FinishLevelsUntil(10);
    EXPECT_FALSE(rateUs.CanShow());
    FinishLevelsUntil(11);
    EXPECT_TRUE(rateUs.TryShowRateUs());
    EXPECT_EQ(PlayerPrefs::GetInt("last_show_rate_us_on_level"), 11);
}

TEST_F(RateUs, AfterRatingOrFeedbackTheQuestionNeverComesAgain) {
    for (bool rate : {true, false}) {
        // Clears the rated mark left by the first round, so that the feedback round has to set it
        // by itself.
        PlayerPrefs::DeleteAll();
        FinishLevelsUntil(3);
        if (rate) {
            rateUs.RateApp();
        } else {
            rateUs.SendFeedback("too much foam");
        }
        EXPECT_TRUE(rateUs.WasRated());
        EXPECT_EQ(PlayerPrefs::GetInt("was_rated"), 1);
        // CanShow looks at the timing and TryShowRateUs also at the rated mark, which is why the
        // two answers differ at each of these levels.
        for (int index : {3, 11, 50}) {
            FinishLevelsUntil(index);
            EXPECT_TRUE(rateUs.CanShow()) << index;  // the timing alone would ask
            EXPECT_FALSE(rateUs.TryShowRateUs()) << index;
        }
        EXPECT_FALSE(PopupIsOpen());
    }
}

TEST_F(RateUs, RatingOpensTheGamesStorePage) {
    // The list of opened addresses may already hold entries from other tests, so the checks count
    // from its present size.
    const auto before = Engine::Application::openedUrls().size();
    rateUs.RateApp();
    ASSERT_EQ(Engine::Application::openedUrls().size(), before + 1);
    const std::string& address = Engine::Application::openedUrls().back();
    EXPECT_EQ(address, "https://play.google.com/store/apps/details?id=com.corvessa.brewdockhq");
    EXPECT_EQ(address, rateUs.StoreAddress());
    rateUs.SendFeedback("");
    EXPECT_EQ(Engine::Application::openedUrls().size(), before + 1);  // feedback opens nothing
}

TEST_F(RateUs, WithTheSwitchOffNothingIsAskedOrStored) {
    settings->SetEnableRateUs(false);
    // Level 20 is well past the default schedule, so only the switch can hold the question back.
    FinishLevelsUntil(20);
    EXPECT_FALSE(rateUs.TryShowRateUs());
    EXPECT_FALSE(PlayerPrefs::HasKey("last_show_rate_us_on_level"));
    EXPECT_FALSE(PopupIsOpen());
    Data::SetRateUs({});
    // The switch is turned on again so that the refusal below comes from the empty hub and not
    // from the switch.
    settings->SetEnableRateUs(true);
    EXPECT_FALSE(rateUs.CanShow());  // no settings: no question
}

TEST_F(RateUs, TheRemoteSettingsMoveTheSchedule) {
    // The first ask moves to index 5. After it, 5 + 7 < 12 is false and 5 + 7 < 13 is true, so the
    // second ask waits for 13.
    settings->UpdateShowSettings(5, 7);
    FinishLevelsUntil(4);
    EXPECT_FALSE(rateUs.CanShow());
    FinishLevelsUntil(5);
    EXPECT_TRUE(rateUs.TryShowRateUs());
    screens.HideScreen(ScreenType::RateUs);
    FinishLevelsUntil(12);
    EXPECT_FALSE(rateUs.CanShow());
    FinishLevelsUntil(13);
    EXPECT_TRUE(rateUs.CanShow());
}

TEST_F(RateUs, NeverAskedTheDelayAloneCanBringTheFirstQuestionEarly) {
    // With nothing stored, the last ask counts as level 0. Index 2 is still refused because 0 + 2
    // < 2 is false.
    settings->UpdateShowSettings(9, 2);
    FinishLevelsUntil(2);
    EXPECT_FALSE(rateUs.CanShow());
    FinishLevelsUntil(3);
    EXPECT_TRUE(rateUs.CanShow());  // 0 + 2 < 3, before the first level of 9
}

TEST(RateUsAsset, TheShippedSettingsAreTheRemoteDefaults) {
    GameplayTests::ContentWorld content;
    // Points loading at the project's own assets instead of files written by a test. It must be
    // done before Load.
    Engine::Resources::SetContentRoot(std::string(BREWDOCK_ASSETS_DIR) + "/Resources");
    RateUsData::RegisterAsset();
    auto shipped = Engine::Resources::Load<RateUsData>(Paths::Data::RateUsDataPath);
    ASSERT_TRUE(shipped);
    // A default-built record is the reference here, so changing a rate-us default in only one of
    // the two places makes this test fail.
    const AdvertisingAbTestData record;
    EXPECT_EQ(shipped->IsRateUsEnabled(), record.shouldShowRateUsPopup);
    EXPECT_EQ(shipped->FirstLevelToShowAfter(), record.firstLevelToShowRateUs);
    EXPECT_EQ(shipped->LevelsShowDelay(), record.showRateUsAfterLevelsCount);
    EXPECT_EQ(shipped->StoreHost(), "https://play.google.com");
}

}  // namespace
