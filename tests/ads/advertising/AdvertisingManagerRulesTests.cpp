// The manager's rules as the game meets them: the level, the interstitial delay, locks, the cross-promotion
// offset and day limit, and which refused requests report an availability check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ads/advertising/AdvertisingFixture.h"

using namespace AdvertisingTests;

namespace {

// The tests share one pattern: everything except the rule in question is arranged to pass, so a
// refusal can come from that rule alone.
class AdvertisingRulesTest : public AdvertisingFixture {
protected:
    // Tests compare two readings of this count to see whether a request in between reported a
    // check.
    std::size_t InterstitialChecks() const { return analytics->Named("max_interstitial_availability_check").size(); }
    // n interstitials shown and closed since start, as their module reports them.
    void PlayInterstitials(int n) {
        // Raises the events on the module itself instead of asking the manager to show. That
        // advances the manager's count without meeting its rules, so no 30-second waits are needed
        // between the ads.
        for (int i = 0; i < n; ++i) {
            max->interstitial->Invoke_OnAdShow(AdActionResultType::Success, 40, "", "unit");
            max->interstitial->Close(AdActionResultType::Skip);
        }
    }
    std::shared_ptr<ScriptedAdService> xpromo = std::make_shared<OtherScriptedAdService>("crosspromo");
    // Takes effect only in tests that pass it to Start, and should be filled in before that call.
    std::shared_ptr<CrossPromoRecord> crossPromoRecord = std::make_shared<CrossPromoRecord>();
    Answers answers;
};

}  // namespace

TEST_F(AdvertisingRulesTest, TheLevelRuleRefusesLevelsZeroToThreeAndPassesFromFour) {
    Start();
    max->interstitial->ready = true;
    for (int level = 0; level <= 6; ++level) {
        // Changed after the start and without an event, so the rule has to read the level at each
        // query. Level 3 is the last refused and level 4 the first accepted.
        info->level = level;
        EXPECT_EQ(manager->IsAdModuleByPlacementAvailable(AdModule::Interstitial, "BeforeResult"), level >= 4)
            << "level " << level;
    }
}

TEST_F(AdvertisingRulesTest, ARequestTwentyNineSecondsAfterACloseIsRefusedWithoutACheckAndAtThirtyShows) {
    Start();
    max->interstitial->ready = true;
    manager->TryShowAdByModule(AdModule::Interstitial, "BeforeResult", answers.Callback());
    max->interstitial->Close(AdActionResultType::Skip);
    // Ready again, so the delay is the one thing left that can refuse the next request.
    max->interstitial->ready = true;
    // Read after the first show, which may have reported a check of its own; what matters is that
    // the number does not change over the refused request.
    const std::size_t checks = InterstitialChecks();

    AdvanceSeconds(29);
    manager->TryShowAdByModule(AdModule::Interstitial, "BeforeResult", answers.Callback());
    EXPECT_EQ(InterstitialChecks(), checks);
    // 29 + 1 seconds brings the gap to exactly 30, which is already enough. It also shows that the
    // refused request did not restart the delay, or this one would be refused as well.
    AdvanceSeconds(1);
    manager->TryShowAdByModule(AdModule::Interstitial, "BeforeResult", answers.Callback());
    max->interstitial->Close(AdActionResultType::Skip);
    EXPECT_EQ(answers.results,
              (std::vector<AdActionResultType>{AdActionResultType::Skip, AdActionResultType::NotAvailable,
                                               AdActionResultType::Skip}));
    // Three requests but two shows: the one at 29 seconds never reached the service.
    EXPECT_EQ(max->interstitial->shownPlacements.size(), 2u);
}

TEST_F(AdvertisingRulesTest, ARewardedVideoCloseAlsoRestartsTheInterstitialDelay) {
    Start();
    max->rewardedVideo->ready = true;
    manager->TryShowAdByModule(AdModule::RewardedVideo, "AfterResult");
    max->rewardedVideo->Close(AdActionResultType::Success);
    max->interstitial->ready = true;
    // The delay runs from the video's close: 10 seconds is too early, and 10 + 20 = 30 is just
    // enough.
    AdvanceSeconds(10);
    EXPECT_FALSE(manager->IsAdModuleByPlacementAvailable(AdModule::Interstitial, "BeforeResult"));
    AdvanceSeconds(20);
    EXPECT_TRUE(manager->IsAdModuleByPlacementAvailable(AdModule::Interstitial, "BeforeResult"));
}

TEST_F(AdvertisingRulesTest, TwoLocksAndOneUnlockKeepInterstitialsLocked) {
    Start();
    max->interstitial->ready = true;
    manager->LockAd(AdModule::Interstitial, "RateUsFeedback");
    manager->LockAd(AdModule::Interstitial, "RateUsFeedback");
    manager->UnlockAd(AdModule::Interstitial, "RateUsFeedback");
    // Locks are counted for each name. Two locks less one unlock leave one for "RateUsFeedback",
    // and an unlock under a name that holds no lock does not take it away. If all names shared a
    // single count, interstitials would already be open here.
    manager->UnlockAd(AdModule::Interstitial, "settings");
    EXPECT_FALSE(manager->IsAdModuleByPlacementAvailable(AdModule::Interstitial, "BeforeResult"));
    manager->UnlockAd(AdModule::Interstitial, "RateUsFeedback");
    EXPECT_TRUE(manager->IsAdModuleByPlacementAvailable(AdModule::Interstitial, "BeforeResult"));
}

TEST_F(AdvertisingRulesTest, TheGamesGatesAreOffByDefaultAndOpenWithTheirSwitch) {
    Start();
    max->interstitial->ready = true;
    for (const char* placement : {"shop_open", "shop_close", "tab_switch", "color_switch", "level_start",
                                  "coffee_twist", "coffee_decoration", "coffee_observation"}) {
        EXPECT_FALSE(manager->IsAdModuleByPlacementAvailable(AdModule::Interstitial, placement)) << placement;
    }
    // Switched after the start, which works because the gate reads the record at each query. One
    // switch opens the coffee placements, while level_start has its own and stays shut.
    record->isNeedShowLevelStateChangeInterstitials = true;
    EXPECT_TRUE(manager->IsAdModuleByPlacementAvailable(AdModule::Interstitial, "coffee_decoration"));
    EXPECT_FALSE(manager->IsAdModuleByPlacementAvailable(AdModule::Interstitial, "level_start"));
}

TEST_F(AdvertisingRulesTest, ABlockedInterstitialIsReportedWithItsLastLoadErrorAndARuleRefusalIsNot) {
    Start();
    // A load given an error text is a failed one. The text is remembered and reappears at the end
    // of the reported description.
    max->interstitial->Load("E");
    manager->TryShowAdByModule(AdModule::Interstitial, "BeforeResult", answers.Callback());

    auto checks = analytics->Named("max_interstitial_availability_check");
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0].Value("ad_availability_status"), "False");
    EXPECT_EQ(checks[0].Value("placement"), "BeforeResult");
    // The description is put together from the prefix "BlockedBy_", the reason "NoAdAvailable" and
    // the last load error "E".
    EXPECT_EQ(checks[0].Value("error_description"), "BlockedBy_NoAdAvailable_E");
    // The event carries the counter as it stood before the request, 1, and the tracker then moves
    // on to 2. So a blocked interstitial uses up a number although nothing was shown.
    EXPECT_EQ(checks[0].Value("ad_counter"), "1");
    EXPECT_EQ(manager->AnalyticsTracker().WatchedInterstitialCounter, 2);

    // The video is refused twice, first with a connection and then without one. Neither refusal
    // sends a check, and the callback tells the two apart as NotAvailable and NoInternet.
    manager->TryShowAdByModule(AdModule::RewardedVideo, "AfterResult", answers.Callback());
    SetReachable(false);
    manager->TryShowAdByModule(AdModule::RewardedVideo, "AfterResult", answers.Callback());
    EXPECT_TRUE(analytics->Named("max_video_availability_check").empty());
    EXPECT_EQ(answers.results,
              (std::vector<AdActionResultType>{AdActionResultType::NotAvailable, AdActionResultType::NotAvailable,
                                               AdActionResultType::NoInternet}));
}

TEST_F(AdvertisingRulesTest, TheAvailabilityQueryNamesTheFirstReasonThatApplies) {
    Start();
    std::vector<std::string> errors;
    // The collector is called for a successful query too, with an empty error, which is why the
    // expected list has four entries for four queries.
    auto collect = [&](AdModule, const std::string&, const std::string& error) { errors.push_back(error); };
    manager->IsAdModuleByPlacementAvailable(AdModule::Interstitial, "BeforeResult", collect);
    max->interstitial->ready = true;
    EXPECT_TRUE(manager->IsAdModuleByPlacementAvailable(AdModule::Interstitial, "BeforeResult", collect));
    max->interstitial->onShow = OnShow::Wait;
    // Nothing closes this interstitial, so it still counts as showing during the two queries that
    // follow. The last one reports NoInternet all the same.
    manager->TryShowAdByModule(AdModule::Interstitial, "BeforeResult");
    manager->IsAdModuleByPlacementAvailable(AdModule::RewardedVideo, "AfterResult", collect);
    SetReachable(false);
    manager->IsAdModuleByPlacementAvailable(AdModule::Banner, "Default", collect);
    EXPECT_EQ(errors, (std::vector<std::string>{"NoAdAvailable", "", "AdIsShowing", "NoInternet"}));
}

TEST_F(AdvertisingRulesTest, ThePresentationOffsetPassesForTheInterstitialNumbersItNames) {
    struct Case {
        int offset;
        // Counts the interstitials already shown; the one being judged is the next. With offset 4,
        // three shown makes it number 4, which passes, and four shown makes it number 5, which
        // does not. Offset 0 passes number 4 but not number 5. Offset -1 passes number 7 but
        // refuses number 3, which lies below the first show number of 4.
        int shown;
        bool expected;
    };
    const Case cases[] = {{4, 3, true},  {4, 4, false}, {4, 7, true},  {4, 2, false}, {0, 3, true},
                          {0, 4, false}, {1, 5, true},  {-1, 6, true}, {-1, 2, false}};
    for (const Case& test : cases) {
        // Each case needs a count that starts from nothing. Carried over, the 3 shown in the first
        // case and the 4 in the second would make 7, and the second would pass as number 8.
        manager.reset();
        crossPromoRecord->offset = test.offset;
        // Far above anything a case plays, so the day limit cannot be the cause of a refusal.
        crossPromoRecord->maxPerDay = 100;
        Start({max, xpromo}, crossPromoRecord);
        xpromo->crossPromo->ready = true;
        PlayInterstitials(test.shown);
        // The clock has not moved since the last simulated close, yet the passing cases expect
        // true: this placement is not held back by the 30-second delay.
        EXPECT_EQ(manager->IsAdModuleByPlacementAvailable(AdModule::Interstitial, "DefaultCrossPromo"), test.expected)
            << "offset " << test.offset << ", " << test.shown << " shown";
    }
}

TEST_F(AdvertisingRulesTest, TheDailyLimitHoldsUntilADayAndASecondAfterTheWindowsFirstShow) {
    // Offset -1 with a first show number of 1 lets every interstitial through, which leaves the
    // day limit as the rule that decides.
    crossPromoRecord->offset = -1;
    crossPromoRecord->firstShowNumber = 1;
    Start({max, xpromo}, crossPromoRecord);
    // Nothing moves the clock between this reading and the first show, so it is the exact start of
    // the window.
    const int64_t firstShow = clock->UtcNowTicks();
    for (int show = 0; show < 3; ++show) {
        xpromo->crossPromo->ready = true;
        manager->TryShowAdByModule(AdModule::Interstitial, "BeforeResult", answers.Callback());
        xpromo->crossPromo->Close(AdActionResultType::Success);
        // Clears the delay between interstitials. The shows fall at 0, 30 and 60 seconds, and the
        // query after the loop comes at 90.
        AdvanceSeconds(30);
    }
    EXPECT_EQ(answers.results, std::vector<AdActionResultType>(3, AdActionResultType::Success));
    xpromo->crossPromo->ready = true;
    EXPECT_FALSE(manager->IsAdModuleByPlacementAvailable(AdModule::Interstitial, "DefaultCrossPromo"));

    // A tick is 100 nanoseconds, so a day is 86400 × 10,000,000 ticks; the LL suffix keeps the
    // product out of 32-bit arithmetic. Exactly one day after the first show is still refused and
    // one second more is accepted. The third show came 60 seconds after the first, so a window
    // measured from it would still be closed.
    clock->SetUtcNowTicks(firstShow + 86400LL * 10000000);
    EXPECT_FALSE(manager->IsAdModuleByPlacementAvailable(AdModule::Interstitial, "DefaultCrossPromo"));
    AdvanceSeconds(1);
    EXPECT_TRUE(manager->IsAdModuleByPlacementAvailable(AdModule::Interstitial, "DefaultCrossPromo"));
}

TEST_F(AdvertisingRulesTest, TheFourthInterstitialGoesToCrossPromotionAndHidesTheBanner) {
    Start({max, xpromo}, crossPromoRecord);
    max->banner->ready = true;
    manager->TryShowAdByModule(AdModule::Banner, "Default");
    // Ready from the start, so the first three requests go to the network because of the count and
    // not for want of a cross-promotion.
    xpromo->crossPromo->ready = true;
    for (int shown = 0; shown < 3; ++shown) {
        max->interstitial->ready = true;
        manager->TryShowAdByModule(AdModule::Interstitial, "BeforeResult", answers.Callback());
        max->interstitial->Close(AdActionResultType::Skip);
        AdvanceSeconds(30);
    }
    EXPECT_TRUE(max->banner->onScreen);
    // The network has an ad as well, so a cross-promotion at the fourth request is a choice made
    // by the rule.
    max->interstitial->ready = true;

    // The gate of level_start is off by default. The refusal reaches neither service and does not
    // use up the fourth turn, as the next request still gets the cross-promotion.
    manager->TryShowAdByModule(AdModule::Interstitial, "level_start", answers.Callback());
    EXPECT_EQ(answers.results.back(), AdActionResultType::NotAvailable) << "the rule refuses; no network try";
    EXPECT_EQ(max->interstitial->shownPlacements.size(), 3u);
    EXPECT_TRUE(xpromo->crossPromo->shownPlacements.empty());

    manager->TryShowAdByModule(AdModule::Interstitial, "BeforeResult", answers.Callback());
    EXPECT_EQ(xpromo->crossPromo->shownPlacements.size(), 1u);
    // The banner makes way for the cross-promotion screen just as for a network ad, and its close
    // brings the banner back without a new request.
    EXPECT_FALSE(max->banner->onScreen);
    EXPECT_EQ(max->interstitial->shownPlacements.size(), 3u);
    xpromo->crossPromo->Close(AdActionResultType::Success);
    EXPECT_TRUE(max->banner->onScreen);
    EXPECT_EQ(answers.results.back(), AdActionResultType::Success);
}
