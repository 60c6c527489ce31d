// The cross-promotion service: its states before and after the first configuration, the module it offers the ad
// manager, and the reload after a show.
#include <gtest/gtest.h>

#include "ads/crosspromo/CrossPromoPluginModuleImplementor.h"
#include "ads/crosspromo/sources/InGameVideoAdSource.h"
#include "ads/crosspromo/sources/InterstitialAdSource.h"
#include "tests/ads/crosspromo/CrossPromoServiceFixture.h"

using CrossPromo::AdImpressionResult;
using CrossPromo::AdImpressionStatus;
using Modules::Advertising::AdActionResultType;

namespace {

// Drives the service through a fake client: Start initialises it, Deliver hands over a
// configuration, and DriveToAvailable runs the loading until an ad of the given type is ready. The
// helpers build configurations whose keys decide which source gets data. Module events are posted
// rather than raised at once, so a test calls Pump before it looks at them. The service is a
// process-wide singleton, so state set by one step carries into the next one within a test.
class CrossPromoService : public CrossPromoServiceFixture {
protected:
    // The key picks the source: xPromo_Window feeds the in-game video, xPromo_Inter the
    // interstitial. A key left out means that source gets no data from the answer.
    std::string WindowOnly() { return R"({"xPromo_Window": [)" + Promotion("a.one", 1, Video("a")) + "]}"; }
    std::string InterstitialOnly() { return R"({"xPromo_Inter": [)" + Promotion("b.two", 1, Video("b")) + "]}"; }
    std::string Both() {
        return R"({"xPromo_Inter": [)" + Promotion("b.two", 1, Video("b")) + R"(], "xPromo_Window": [)" +
               Promotion("a.one", 1, Video("a")) + "]}";
    }
    // Returns what the callback has written by the time ShowAd returns. It therefore suits shows
    // that are answered within the call, as refusals are here; a show answered later would give
    // None, and its callback would write to a local that is gone.
    AdImpressionStatus ShowStatus(AdType type) {
        AdImpressionStatus status = AdImpressionStatus::None;
        CrossPromo::CrossPromoService::Instance()->ShowAd(type,
                                                          [&](const AdImpressionResult& r) { status = r.Status; });
        return status;
    }
};

// Separates three stages: not started gives NotSupported, while started and connected but without
// a configuration gives NotAvailable. The Connected check shows that a connection alone offers no
// ads.
TEST_F(CrossPromoService, AShowBeforeTheStartIsNotSupportedAndBeforeTheFirstConfigurationNotAvailable) {
    EXPECT_EQ(ShowStatus(AdType::Interstitial), AdImpressionStatus::NotSupported);
    EXPECT_FALSE(CrossPromo::CrossPromoService::Instance()->IsAdAvailable(AdType::Interstitial));

    Start();
    EXPECT_EQ(client->Status(), CrossPromo::ApiClient::ConnectionStatus::Connected);
    EXPECT_EQ(ShowStatus(AdType::Interstitial), AdImpressionStatus::NotAvailable);
    EXPECT_EQ(ShowStatus(AdType::InGameVideo), AdImpressionStatus::NotAvailable);
}

TEST_F(CrossPromoService, MissingGameDataAbDataOrClientFailWithTheirMessages) {
    auto service = CrossPromo::CrossPromoService::Instance();
    struct Case {
        bool gameData, abData, client;
        const char* message;
    };
    // Each row leaves out exactly one of the three requirements, so the message can come from that
    // one alone. The texts are compared whole, which fixes their wording letter by letter.
    for (const Case& c : {
             Case{false, true, true,
                  "Failed to initialize cross-promo service due to IAdvertisingNecessaryInfo is null."},
             Case{true, false, true, "Failed to initialize cross-promo service due to ICrossPromoAbTestData is null."},
             Case{true, true, false, "Failed to initialize cross-promo service due ApiClient is null."},
         }) {
        // A start that succeeds is kept, so the case has to begin with an instance that was never
        // initialised. Instance() is asked again below for the same reason.
        CrossPromo::CrossPromoService::ResetForTests();
        // The client reaches the service through the settings, so its absence is staged there and
        // not as an argument of Initialize.
        FakeCrossPromoSettings chosen(c.client ? client : nullptr);
        try {
            CrossPromo::CrossPromoService::Instance()->Initialize(chosen, c.gameData ? facts : nullptr,
                                                                  c.abData ? abTestData : nullptr);
            // Reached when Initialize throws nothing; without it such a case would pass unnoticed.
            ADD_FAILURE() << c.message;
        } catch (const Core::NullReferenceException& error) {
            EXPECT_EQ(error.Message(), c.message);
        }
    }
}

TEST_F(CrossPromoService, AConfigurationWithOnlyTheWindowsDataStartsOnlyTheVideoSource) {
    Start();
    client->Deliver(WindowOnly());

    // A director holds a loading task while its cycle runs, so an empty one means the interstitial
    // cycle was never started.
    EXPECT_FALSE(service->GetAdSourceDirector(AdType::Interstitial)->LoadingCycleTask());
    EXPECT_TRUE(service->GetAdSourceDirector(AdType::InGameVideo)->LoadingCycleTask());
    ASSERT_TRUE(DriveToAvailable(AdType::InGameVideo));
    EXPECT_FALSE(service->IsAdAvailable(AdType::Interstitial));
    // A single download, of the video's portrait file, shows that nothing was fetched on behalf of
    // the interstitial.
    EXPECT_EQ(client->DownloadedUrls(), std::vector<std::string>{"https://cdn/a-p.mp4"});
    EXPECT_EQ(events, std::vector<std::string>{"available InGameVideo"});
}

TEST_F(CrossPromoService, TheModuleFollowsTheInterstitialSourceOnly) {
    Start();
    CrossPromo::CrossPromoPluginModuleImplementor module(nullptr);
    std::vector<std::string> moduleEvents;
    module.OnAdRespond().Subscribe([&](auto...) { moduleEvents.push_back("respond"); });

    client->Deliver(WindowOnly());
    ASSERT_TRUE(DriveToAvailable(AdType::InGameVideo));
    // Gives a posted event the chance to arrive; without the pump the empty list below would prove
    // nothing.
    Pump();
    EXPECT_FALSE(module.IsInterstitialAvailable());
    EXPECT_TRUE(moduleEvents.empty()) << "the video's availability is not the module's";

    // Sets what the client answers to the next reload. This one carries interstitial data for the
    // first time, so the reload has to start a source that the first configuration left idle.
    client->reloadAnswer = std::make_shared<CrossPromo::ApiClient::AdSourcesConfiguration>(InterstitialOnly());
    service->ReloadWaterfall();
    ASSERT_TRUE(DriveToAvailable(AdType::Interstitial));
    Pump();
    EXPECT_TRUE(module.IsInterstitialAvailable());
    EXPECT_EQ(moduleEvents, std::vector<std::string>{"respond"});
}

TEST_F(CrossPromoService, EachClosedResultGivesItsHideAndATapAClickAfterIt) {
    Start();
    CrossPromo::CrossPromoPluginModuleImplementor module(nullptr);
    std::vector<std::string> moduleEvents;
    // Folds the result type, error text and network name into one string, so that a row can
    // compare them all, and their order relative to the click, in one list.
    module.OnAdHide().Subscribe(
        [&](auto, auto, AdActionResultType type, const std::string& error, const std::string& network) {
            moduleEvents.push_back("hide " + Core::EnumName(type) + " '" + error + "' " + network);
        });
    module.OnAdClick().Subscribe([&](auto...) { moduleEvents.push_back("click"); });
    struct Case {
        AdType type;
        AdImpressionStatus status;
        bool clicked;
        std::vector<std::string> expected;
    };
    // Ok gives Success with an empty error, and NotAvailable has a result type of its own, while
    // NotSupported and Busy both become Error and differ in the text alone. None stands for no
    // result, so it gives no hide, yet its click still comes through. The video row expects
    // nothing, even though it is Ok and clicked.
    const std::vector<Case> cases = {
        {AdType::Interstitial, AdImpressionStatus::Ok, true, {"hide Success '' Cross-promo", "click"}},
        {AdType::Interstitial, AdImpressionStatus::Ok, false, {"hide Success '' Cross-promo"}},
        {AdType::Interstitial,
         AdImpressionStatus::NotAvailable,
         false,
         {"hide NotAvailable 'Not Available' Cross-promo"}},
        {AdType::Interstitial, AdImpressionStatus::NotSupported, false, {"hide Error 'Not Supported' Cross-promo"}},
        {AdType::Interstitial, AdImpressionStatus::Busy, false, {"hide Error 'Busy' Cross-promo"}},
        {AdType::Interstitial, AdImpressionStatus::None, true, {"click"}},
        {AdType::InGameVideo, AdImpressionStatus::Ok, true, {}},
    };
    for (const Case& c : cases) {
        // The subscriptions live through the whole loop, so the list is emptied or a row would
        // also see the events of the one before.
        moduleEvents.clear();
        // The result is built with the same name in every row, the video's included, so it is the
        // type passed to RaiseAdClosedEvent that keeps the video away from the module.
        AdImpressionResult result(c.status, "Interstitial");
        result.IsClicked = c.clicked;
        service->RaiseAdClosedEvent(c.type, result);
        EXPECT_TRUE(moduleEvents.empty()) << "posted, not raised in the call";
        Pump();
        EXPECT_EQ(moduleEvents, c.expected) << Core::EnumName(c.status);
    }
}

TEST_F(CrossPromoService, ASecondStartKeepsTheFirstData) {
    Start();
    auto otherFacts = std::make_shared<FakeGameFacts>();
    service->Initialize(settings, otherFacts, std::make_shared<CrossPromo::CrossPromoAbTestData>());
    // Compares the pointers, so equal contents in another object would not pass: the second
    // Initialize must leave the first objects in place.
    EXPECT_EQ(service->GameData(), facts);
    EXPECT_EQ(service->AbTestData(), abTestData);
}

TEST_F(CrossPromoService, AReloadWithoutInterstitialDataKeepsThatQueueAndRefreshesTheVideoQueue) {
    Start();
    client->Deliver(Both());
    auto interstitial = std::dynamic_pointer_cast<CrossPromo::Sources::InterstitialAdSource>(
        service->GetAdSource(AdType::Interstitial));
    auto video =
        std::dynamic_pointer_cast<CrossPromo::Sources::InGameVideoAdSource>(service->GetAdSource(AdType::InGameVideo));
    // Plain auto makes a copy here, so the comparison after the reload is against the old contents
    // and not against the live queue.
    const auto interstitialRecords = interstitial->ImpressionQueue()->Queue();

    // Only the window's key is present. For the interstitial this means "no news" and not "empty
    // the queue", while the video queue goes from its one record to these two.
    client->reloadAnswer = std::make_shared<CrossPromo::ApiClient::AdSourcesConfiguration>(
        R"({"xPromo_Window": [)" + Promotion("c.three", 1, Video("c")) + "," + Promotion("d.four", 2, Video("d")) +
        "]}");
    service->ReloadWaterfall();
    Pump();
    EXPECT_EQ(client->reloads, 1);
    EXPECT_EQ(interstitial->ImpressionQueue()->Queue(), interstitialRecords);
    // Asserted rather than expected, because the next line indexes the queue.
    ASSERT_EQ(video->ImpressionQueue()->Count(), 2);
    EXPECT_EQ(video->ImpressionQueue()->Queue()[0]->AppId(), "c.three");
}

TEST_F(CrossPromoService, TheDisconnectionSavesTheCacheAndEndsBothCycles) {
    Start();
    client->Deliver(Both());
    // An interstitial has to be ready before the disconnection, otherwise the unavailability
    // checked at the end would show no change.
    ASSERT_TRUE(DriveToAvailable(AdType::Interstitial));
    client->Disconnect();
    // The cycles do not end inside Disconnect's own call, so the loop is driven until both
    // directors have let go of their tasks.
    ASSERT_TRUE(DriveUntil([&] {
        return !service->GetAdSourceDirector(AdType::Interstitial)->LoadingCycleTask() &&
               !service->GetAdSourceDirector(AdType::InGameVideo)->LoadingCycleTask();
    }));
    EXPECT_FALSE(service->IsAdAvailable(AdType::Interstitial));
    EXPECT_TRUE(std::filesystem::exists(service->ContentProvider()->ContextFilePath()));
}

}  // namespace
