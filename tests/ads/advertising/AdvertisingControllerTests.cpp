// The per-kind controllers: which module shows, the one pending callback and its answer, refused shows and their
// availability checks, a module whose show throws, the banner's show and hide, and the cross-promotion window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/advertising/BannerController.h"
#include "ads/advertising/CrossPromoController.h"
#include "ads/advertising/InterstitialController.h"
#include "ads/advertising/RewardedVideoController.h"
#include "tests/ads/advertising/AdvertisingFixture.h"

using namespace AdvertisingTests;
using Modules::Advertising::AdAnalyticsTracker;
using Modules::Advertising::BannerController;
using Modules::Advertising::CrossPromoController;
using Modules::Advertising::InterstitialController;
using Modules::Advertising::RewardedVideoController;

namespace {

// Behaves exactly like its base; only its type differs. With it, one controller can be given three
// services of three different types that share the name "max".
class LateScriptedAdService : public ScriptedAdService {
public:
    using ScriptedAdService::ScriptedAdService;
};

class ControllerTest : public AdvertisingFixture {
protected:
    // Wires the controller to the services and starts each as its script says.
    template <class Controller>
    void Wire(Controller& controller, const std::vector<std::shared_ptr<ScriptedAdService>>& services) {
        // The controller receives the services before they start, so a status reported during
        // Initialize comes when it already knows its sender. The tracker is passed by address and,
        // as a fixture member, outlives the controllers local to a test.
        controller.Initialize({services.begin(), services.end()}, &tracker);
        for (const auto& service : services) service->Initialize();
    }
    // The kind is the middle part of the event name: "video" looks for
    // "max_video_availability_check".
    std::vector<RecordingAnalytics::Sent> Checks(const std::string& kind) const {
        return analytics->Named("max_" + kind + "_availability_check");
    }

    AdAnalyticsTracker tracker;
    Answers answers;
};

}  // namespace

TEST_F(ControllerTest, TheFirstReadyModuleOfTheFirstServiceToReportSuccessShowsNeverAWarningServicesOne) {
    auto warning = std::make_shared<OtherScriptedAdService>("max");
    warning->startStatus = InitializationStatus::Warning;
    auto late = std::make_shared<LateScriptedAdService>("max");
    late->reportsAtStart = false;
    auto early = std::make_shared<ScriptedAdService>("max");
    InterstitialController controller;
    Wire(controller, {warning, late, early});
    // The list order is warning, late, early, but early reported success during Wire and late only
    // here. The order of the success reports is what the shows below follow.
    late->Report(InitializationStatus::Success);
    for (ScriptedAdService* service :
         {static_cast<ScriptedAdService*>(warning.get()), static_cast<ScriptedAdService*>(late.get()), early.get()}) {
        service->interstitial->ready = true;
    }

    controller.ShowInterstitial("BeforeResult", answers.Callback());
    EXPECT_EQ(early->interstitial->shownPlacements, (std::vector<std::string>{"BeforeResult"}));
    // Closing ends the show, and early's ad is used up, so the next show moves on to late. After
    // that only the warning service still has a ready module.
    early->interstitial->Close(AdActionResultType::Skip);
    controller.ShowInterstitial("BeforeResult", answers.Callback());
    EXPECT_EQ(late->interstitial->shownPlacements.size(), 1u);
    late->interstitial->Close(AdActionResultType::Skip);

    controller.ShowInterstitial("BeforeResult", answers.Callback());
    // The third show is answered NotAvailable although the warning service's module is ready,
    // which proves that the service is passed over and not merely ranked last.
    EXPECT_TRUE(warning->interstitial->shownPlacements.empty());
    EXPECT_EQ(answers.results, (std::vector<AdActionResultType>{AdActionResultType::Skip, AdActionResultType::Skip,
                                                                AdActionResultType::NotAvailable}));
}

TEST_F(ControllerTest, AShowWhileShowingIsRefusedAfterItsCheckAndTheEarlierCallbackStaysPending) {
    InterstitialController controller;
    Wire(controller, {max});
    max->interstitial->ready = true;
    Answers first;
    controller.ShowInterstitial("BeforeResult", first.Callback());
    // The first show used up the ready ad. Making it ready again leaves the running show as the
    // only ground for refusing the second request.
    max->interstitial->ready = true;

    controller.ShowInterstitial("Inactivity", answers.Callback());
    EXPECT_EQ(answers.results, (std::vector<AdActionResultType>{AdActionResultType::NotAvailable}));
    EXPECT_TRUE(first.results.empty());
    auto checks = Checks("interstitial");
    // Each request sends its own check, the accepted one included, so the refusal is at index 1
    // and carries the second request's placement.
    ASSERT_EQ(checks.size(), 2u);
    EXPECT_EQ(checks[1].Value("ad_availability_status"), "False");
    EXPECT_EQ(checks[1].Value("error_description"), "AdIsShowing");
    EXPECT_EQ(checks[1].Value("placement"), "Inactivity");

    // The close answers the first callback only; the refused one had its answer at once and must
    // not get a second.
    max->interstitial->Close(AdActionResultType::Skip);
    EXPECT_EQ(first.results, (std::vector<AdActionResultType>{AdActionResultType::Skip}));
    EXPECT_EQ(answers.results.size(), 1u);
}

TEST_F(ControllerTest, ARewardedVideoAnswersTheRewardTheEarlyCloseOrTheDisplayFailure) {
    struct Case {
        OnShow onShow;
        AdActionResultType closedWith;
        AdActionResultType expected;
    };
    // In the Fail case closedWith is not used: the display failure answers Error during ShowVideo
    // itself, so the loop closes only the shows that were displayed.
    for (const Case& test : {Case{OnShow::Display, AdActionResultType::Success, AdActionResultType::Success},
                             Case{OnShow::Display, AdActionResultType::Skip, AdActionResultType::Skip},
                             Case{OnShow::Fail, AdActionResultType::Skip, AdActionResultType::Error}}) {
        // Service and controller are built anew for each case, so a module left showing or a
        // pending callback cannot carry over into the next one.
        auto service = std::make_shared<ScriptedAdService>("max");
        RewardedVideoController controller;
        Wire(controller, {service});
        service->rewardedVideo->ready = true;
        service->rewardedVideo->onShow = test.onShow;
        Answers result;
        controller.ShowVideo("AfterResult", result.Callback());
        if (test.onShow == OnShow::Display) service->rewardedVideo->Close(test.closedWith);
        EXPECT_EQ(result.results, (std::vector<AdActionResultType>{test.expected}));
        EXPECT_FALSE(controller.IsShowing());
    }
}

TEST_F(ControllerTest, AModuleWhoseShowThrowsAnswersErrorOnceAndTheNextShowGoesAhead) {
    InterstitialController controller;
    Wire(controller, {max});
    max->interstitial->ready = true;
    max->interstitial->onShow = OnShow::Throw;
    controller.ShowInterstitial("BeforeResult", answers.Callback());
    EXPECT_EQ(answers.results, (std::vector<AdActionResultType>{AdActionResultType::Error}));
    EXPECT_FALSE(controller.IsShowing());
    // The exception does not leave ShowInterstitial; it is logged once and turned into the Error
    // answer, and the controller no longer counts as showing.
    EXPECT_EQ(log.Entries(Engine::LogType::Exception).size(), 1u);

    // The ready flag is not set again: a show that throws leaves the ad ready, so changing the
    // script is enough for the next show to succeed.
    max->interstitial->onShow = OnShow::Display;
    Answers next;
    controller.ShowInterstitial("BeforeResult", next.Callback());
    max->interstitial->Close(AdActionResultType::Skip);
    EXPECT_EQ(next.results, (std::vector<AdActionResultType>{AdActionResultType::Skip}));
    // The close belongs to the second show, so the first callback still has just its one Error
    // answer.
    EXPECT_EQ(answers.results.size(), 1u);
}

TEST_F(ControllerTest, ARewardedRefusalAtCounterOneChecksWithOneAndTheNextShowEventCarriesTwo) {
    RewardedVideoController controller;
    Wire(controller, {max});
    max->rewardedVideo->ready = true;
    max->rewardedVideo->onShow = OnShow::Wait;
    // Wait keeps the first show pending without a display event, so the second request meets a
    // running show. A null callback is accepted here.
    controller.ShowVideo("AfterResult", nullptr);
    controller.ShowVideo("AfterResult", answers.Callback());
    // The refusal has already moved the counter from 1 to 2 when the first show finally reports
    // its display. That event therefore carries 2, and the counter then goes on to 3.
    max->rewardedVideo->Invoke_OnAdShow(AdActionResultType::Success, 40, "", "unit");

    auto checks = Checks("video");
    ASSERT_EQ(checks.size(), 2u);
    EXPECT_EQ(checks[1].Value("error_description"), "AdIsShowing");
    EXPECT_EQ(checks[1].Value("ad_counter"), "1");
    auto shows = analytics->Named("max_video_show");
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows[0].Value("ad_counter"), "2");
    EXPECT_EQ(tracker.WatchedRewardVideoCounter, 3);
}

TEST_F(ControllerTest, NoReadyModuleChecksNoAdAvailableWithTheLastLoadErrorAndNoServiceChecksNothing) {
    // Both controllers hold only the address of this map, so it is declared before them and
    // outlives them.
    std::map<AdModule, std::string> errors{{AdModule::Interstitial, "E"}};
    InterstitialController empty;
    empty.SetLastAdRequestErrors(&errors);
    empty.Initialize({}, &tracker);
    empty.ShowInterstitial("BeforeResult", answers.Callback());
    // With no service the caller still gets NotAvailable, but no check is sent and the counter
    // does not move.
    EXPECT_TRUE(analytics->sent.empty());

    InterstitialController controller;
    controller.SetLastAdRequestErrors(&errors);
    Wire(controller, {max});
    controller.ShowInterstitial("BeforeResult", answers.Callback());
    auto checks = Checks("interstitial");
    ASSERT_EQ(checks.size(), 1u);
    // The description joins the refusal reason and the last load error stored for the interstitial
    // kind: "NoAdAvailable" and "E" give "NoAdAvailable_E".
    EXPECT_EQ(checks[0].Value("error_description"), "NoAdAvailable_E");
    EXPECT_EQ(answers.results,
              (std::vector<AdActionResultType>{AdActionResultType::NotAvailable, AdActionResultType::NotAvailable}));
    // The counter begins at 1; the request to the empty controller leaves it there, and the
    // refused show with a service raises it to 2.
    EXPECT_EQ(tracker.WatchedInterstitialCounter, 2) << "a refused show counts, a missing service does not";
}

TEST_F(ControllerTest, ABannerIsAnsweredByItsShowEventShownOnceAndHiddenWithSuccess) {
    BannerController controller;
    Wire(controller, {max});
    // Nothing has been shown yet, and hiding is still answered with Success; this is the first of
    // the four answers counted below.
    controller.HideBanner(answers.Callback());
    max->banner->ready = true;
    controller.ShowBanner("Default", answers.Callback());
    // The banner is already on screen, so this request is answered with Success without reaching
    // the module again, which is why the module saw only one show.
    controller.ShowBanner("Default", answers.Callback());
    EXPECT_EQ(max->banner->shownPlacements.size(), 1u);
    controller.HideBanner(answers.Callback());
    EXPECT_FALSE(max->banner->onScreen);
    EXPECT_EQ(answers.results, std::vector<AdActionResultType>(4, AdActionResultType::Success));
    EXPECT_TRUE(analytics->Named("max_banner_availability_check").empty());
}

TEST_F(ControllerTest, TheCrossPromotionDayWindowStartsAtItsFirstShowAndEndsADayLater) {
    auto xpromo = std::make_shared<ScriptedAdService>("crosspromo");
    CrossPromoController controller;
    Wire(controller, {xpromo});
    const CrossPromoController::Info* info = nullptr;
    xpromo->crossPromo->ready = true;
    EXPECT_TRUE(controller.IsInterstitialAvailable("any", &info));
    // Asking for availability does not open the window: the start stays at -1 until an ad is
    // really shown.
    EXPECT_EQ(controller.FirstInterstitialShownDataInSeconds(), -1);

    // Clock ticks are 100 nanoseconds long, so dividing by 10000000 turns the distance from the
    // Unix epoch into whole seconds, the unit the controller reports.
    const int64_t start = (clock->UtcNowTicks() - Core::DateTime::UnixEpoch().Ticks()) / 10000000;
    // The shows fall at start and at start plus 60 seconds. The second raises the count to 2 but
    // must leave the window's start at the first show.
    for (int show = 0; show < 2; ++show) {
        xpromo->crossPromo->ready = true;
        controller.ShowInterstitial("BeforeResult", answers.Callback());
        xpromo->crossPromo->Close(AdActionResultType::Success);
        AdvanceSeconds(60);
    }
    EXPECT_EQ(controller.CountInterstitialShownPerDay(), 2);
    EXPECT_EQ(controller.FirstInterstitialShownDataInSeconds(), start);
    EXPECT_TRUE(analytics->Named("crosspromo_interstitial_show").empty());

    // Exactly 86400 seconds after the first show the window still holds and the count stays 2. One
    // second later it is over and the count falls to 0, so the limit itself belongs to the window.
    clock->SetUtcNowTicks(Core::DateTime::UnixEpoch().Ticks() + (start + 86400) * 10000000);
    controller.UpdateInterstitialDailyData();
    EXPECT_EQ(controller.CountInterstitialShownPerDay(), 2);
    AdvanceSeconds(1);
    controller.UpdateInterstitialDailyData();
    EXPECT_EQ(controller.CountInterstitialShownPerDay(), 0);
}
