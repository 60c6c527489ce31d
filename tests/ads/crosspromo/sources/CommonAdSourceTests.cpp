// The ad sources' loading cycle: rotation past installed apps, retry waits, orientation, the creative URL rule,
// the hand-out of the ready ad and a cycle that faults without the native class.
#include <gtest/gtest.h>

#include "ads/crosspromo/api/AdImpressionWaterfall.h"
#include "ads/crosspromo/api/ApiClient.h"
#include "ads/crosspromo/api/test/TestAdData.h"
#include "ads/crosspromo/sources/InGameVideoAdSource.h"
#include "ads/crosspromo/sources/InterstitialAdSource.h"
#include "tests/ads/crosspromo/CrossPromoServiceFixture.h"

using CrossPromo::AdImpressionResult;
using CrossPromo::AdImpressionStatus;
using CrossPromo::Sources::InGameVideoAdSource;
using CrossPromo::Sources::InterstitialAdSource;

namespace {

// The helpers share the fixture's service and client: Start comes first, a delivery then gives the
// sources their promotions, and the drive helpers step until an ad is ready or the loading cycle
// has ended. Sources are looked up in the service on each call, so no pointer is kept between
// steps.
class AdSources : public CrossPromoServiceFixture {
protected:
    // The cast gives null for a source of another type, and the tests use the result without
    // checking it.
    std::shared_ptr<InGameVideoAdSource> VideoSource() {
        return std::dynamic_pointer_cast<InGameVideoAdSource>(service->GetAdSource(AdType::InGameVideo));
    }
    std::shared_ptr<InterstitialAdSource> InterstitialSource() {
        return std::dynamic_pointer_cast<InterstitialAdSource>(service->GetAdSource(AdType::Interstitial));
    }
    // Priorities count up from 1 in the order of the ids, so {"a", "b", "c"} become 1, 2 and 3 and
    // the list's order is the rotation a test expects.
    void DeliverWindow(const std::vector<std::string>& appIds) {
        std::string promotions;
        int priority = 0;
        for (const auto& id : appIds)
            promotions += (promotions.empty() ? "" : ",") + Promotion(id, ++priority, Video(id));
        client->Deliver(R"({"xPromo_Window": [)" + promotions + "]}");
    }
    // Takes the ready video and closes it, as the window does; the taken app's id.
    std::string TakeAndClose() {
        // The marker ends up in the compared list, so a turn that never gets ready fails the
        // comparison instead of using a null content.
        if (!DriveToAvailable(AdType::InGameVideo)) return "<none>";
        auto content = VideoSource()->CheckoutAdContentToShowInternal("MainMenu");
        std::string id = content->AdData()->AppId().value_or("");
        // Without a result the source would still count as showing when the next turn begins.
        content->SetImpressionResult(AdImpressionResult(AdImpressionStatus::Ok, "MainMenu"));
        return id;
    }
    // The director is asked on each call, so a predicate that calls this sees the task of that
    // moment.
    const Core::Task<void>& VideoCycle() {
        return service->GetAdSourceDirector(AdType::InGameVideo)->LoadingCycleTask();
    }
};

// Four turns go round the list twice: a, past b to c, then from the end back to a, and past b
// again.
TEST_F(AdSources, TheRotationSkipsAnInstalledAppAtEveryTurn) {
    Start();
    // Set before the promotions arrive, so that no turn can run while b still counts as absent.
    Android::CrossPromo::CrossPromoUtilsJava::SetInstalled("b", true);
    DeliverWindow({"a", "b", "c"});
    std::vector<std::string> taken;
    for (int i = 0; i < 4; ++i) taken.push_back(TakeAndClose());
    EXPECT_EQ(taken, (std::vector<std::string>{"a", "c", "a", "c"}));
}

TEST_F(AdSources, WithEveryAppInstalledTheCycleEndsAndTheTurnIsReset) {
    Start();
    for (const char* id : {"a", "b"}) Android::CrossPromo::CrossPromoUtilsJava::SetInstalled(id, true);
    DeliverWindow({"a", "b"});
    // The cycle must finish by itself here; if it kept looking for an app that is not installed,
    // the drive would give up and the test would fail.
    ASSERT_TRUE(DriveUntil([&] { return VideoCycle().IsCompleted(); }));
    EXPECT_FALSE(service->IsAdAvailable(AdType::InGameVideo));
    auto queue = std::dynamic_pointer_cast<
        CrossPromo::ApiClient::AdImpressionWaterfall<CrossPromo::ApiClient::IInGameVideoAdData>>(
        VideoSource()->ImpressionQueue());
    ASSERT_TRUE(queue);
    // -1 is the place before the first item, from which the next GetNextItem would give index 0.
    EXPECT_EQ(queue->CurrentIndex(), -1);
    EXPECT_TRUE(client->downloads.empty());
}

// Two failures and a success make three downloads of the same file. With the first at time 0, the
// others come at 1000 and 3000.
TEST_F(AdSources, ALoadFailingTwiceWaitsOneAndThenTwoSeconds) {
    Start();
    client->failuresLeft["https://cdn/a-p.mp4"] = 2;
    DeliverWindow({"a"});
    ASSERT_TRUE(DriveToAvailable(AdType::InGameVideo));
    ASSERT_EQ(client->downloads.size(), 3u);
    EXPECT_EQ(client->downloads[1].at - client->downloads[0].at, 1000);
    EXPECT_EQ(client->downloads[2].at - client->downloads[1].at, 2000);
}

// The third failure uses up the attempts for a. With the waits of the test above, its downloads
// fall at 0, 1000 and 3000, and b's follows at 5000.
TEST_F(AdSources, ThreeFailuresMakeTheCycleWaitTwoSecondsAndTakeTheNextApp) {
    Start();
    client->failuresLeft["https://cdn/a-p.mp4"] = 3;
    DeliverWindow({"a", "b"});
    ASSERT_TRUE(DriveToAvailable(AdType::InGameVideo));
    EXPECT_EQ(client->DownloadedUrls(), (std::vector<std::string>{"https://cdn/a-p.mp4", "https://cdn/a-p.mp4",
                                                                  "https://cdn/a-p.mp4", "https://cdn/b-p.mp4"}));
    // The wait after the last failure is the cycle's own and does not go on doubling, which would
    // give 4000.
    EXPECT_EQ(client->downloads[3].at - client->downloads[2].at, 2000);
    EXPECT_EQ(VideoSource()->CheckoutAdContentToShowInternal("MainMenu")->AdData()->AppId(), "b");
}

TEST_F(AdSources, TheInterstitialLoadsTheCreativesOfTheScreensOrientation) {
    struct Case {
        int width, height;
        std::vector<std::string> urls;
    };
    for (const Case& c : {Case{1080, 1920, {"https://cdn/v-p.mp4", "https://cdn/h-p.html", "https://cdn/i-p.jpg"}},
                          Case{1920, 1080, {"https://cdn/v-l.mp4", "https://cdn/h-l.html", "https://cdn/i-l.jpg"}}}) {
        // Each case needs a service that has seen no other screen size. The extra TearDown and
        // SetUp pair up with the framework's own calls around the test body, so every SetUp is
        // still matched.
        TearDown();
        SetUp();
        // The whole list is compared, order included (video, page, image), so it must start empty.
        client->downloads.clear();
        // The size is in place before the service starts and so before a creative is chosen.
        Engine::Screen::SetSize(c.width, c.height);
        Start();
        client->Deliver(R"({"xPromo_Inter": [)" +
                        Promotion("a", 1,
                                  Art("VIDEO", "https://cdn/v-p.mp4", "https://cdn/v-l.mp4") + "," +
                                      Art("PLAYABLE", "https://cdn/h-p.html", "https://cdn/h-l.html") + "," +
                                      Art("IMAGE", "https://cdn/i-p.jpg", "https://cdn/i-l.jpg")) +
                        "]}");
        ASSERT_TRUE(DriveToAvailable(AdType::Interstitial));
        EXPECT_EQ(client->DownloadedUrls(), c.urls) << c.width << "x" << c.height;
    }
}

// Both creatives use plain http, and only the one on the loopback host is loaded. The refused
// video does not hold up the ad, which becomes ready with its image alone.
TEST_F(AdSources, ACreativeOutsideAnAuthenticatedChannelIsLeftOut) {
    Start();
    client->Deliver(
        R"({"xPromo_Inter": [)" +
        Promotion("a", 1,
                  Art("VIDEO", "http://cdn.example/v.mp4", "") + "," + Art("IMAGE", "http://127.0.0.1:9/i.jpg", "")) +
        "]}");
    ASSERT_TRUE(DriveToAvailable(AdType::Interstitial));
    EXPECT_EQ(client->DownloadedUrls(), std::vector<std::string>{"http://127.0.0.1:9/i.jpg"});
}

// An empty portrait URL counts as absent, so the landscape one is used whatever the screen's
// shape.
TEST_F(AdSources, TheVideoSourceTakesTheLandscapeVideoWithoutAPortraitOne) {
    Start();
    client->Deliver(R"({"xPromo_Window": [)" + Promotion("a", 1, Art("VIDEO", "", "https://cdn/only-l.mp4")) + "]}");
    ASSERT_TRUE(DriveToAvailable(AdType::InGameVideo));
    EXPECT_EQ(client->DownloadedUrls(), std::vector<std::string>{"https://cdn/only-l.mp4"});
}

TEST_F(AdSources, ASecondShowWhileOneIsOnScreenIsBusyEvenWithAnotherReady) {
    Start();
    DeliverWindow({"a", "b"});
    ASSERT_TRUE(DriveToAvailable(AdType::InGameVideo));
    // Held without a result to the end of the test, so the first impression stays open while the
    // second ad loads.
    auto shown = VideoSource()->CheckoutAdContentToShowInternal("MainMenu");
    ASSERT_TRUE(DriveToAvailable(AdType::InGameVideo));
    AdImpressionStatus status = AdImpressionStatus::None;
    VideoSource()->ShowAd("MainMenu", [&](const AdImpressionResult& result) { status = result.Status; });
    // The status is read without pumping, so the callback has to run inside ShowAd. The busy
    // answer also comes before the refusal of direct shows tested below, and it leaves the ready
    // ad in place.
    EXPECT_EQ(status, AdImpressionStatus::Busy);
    EXPECT_TRUE(VideoSource()->IsAdAvailable());
}

TEST_F(AdSources, ACloseRunsTheSourcesHandlerThenTheCallersOnceAndDisposesTheContent) {
    Start();
    DeliverWindow({"a"});
    ASSERT_TRUE(DriveToAvailable(AdType::InGameVideo));
    auto content = VideoSource()->CheckoutAdContentToShowInternal("MainMenu");
    std::vector<std::string> order;
    content->AddImpressionCallback([&](const AdImpressionResult&) {
        // IsShowing tells the order of the handlers: it is already false here only if the source's
        // handler ran first.
        order.push_back(VideoSource()->IsShowing() ? "caller while showing" : "caller after the source");
    });
    auto file = content->VideoFile();
    ASSERT_TRUE(file);
    // Compared as a difference, so the test does not depend on how many other holders the file
    // has.
    const int references = file->ReferenceCount();
    content->SetImpressionResult(AdImpressionResult(AdImpressionStatus::Ok, "MainMenu"));
    // A repeated result must change nothing: one caller entry, one released reference and one
    // closed event are expected after both calls.
    content->SetImpressionResult(AdImpressionResult(AdImpressionStatus::Ok, "MainMenu"));
    EXPECT_EQ(order, std::vector<std::string>{"caller after the source"});
    EXPECT_EQ(file->ReferenceCount(), references - 1);
    Pump();
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0].ToString(), "Status = 'Ok', Placement = MainMenu, Watched = False, Clicked = False");
}

TEST_F(AdSources, TheVideoSourceCannotBeShownDirectly) {
    Start();
    DeliverWindow({"a"});
    ASSERT_TRUE(DriveToAvailable(AdType::InGameVideo));
    // Caught by hand so that the message can be compared; ADD_FAILURE covers the case where
    // nothing is thrown. An ad is ready and none is showing, so neither of those can be the cause
    // of the refusal.
    try {
        VideoSource()->ShowAd("MainMenu", nullptr);
        ADD_FAILURE();
    } catch (const Core::InvalidOperationException& error) {
        EXPECT_EQ(error.Message(), "Cannot show ad of this type by direct invokation.");
    }
}

TEST_F(AdSources, WithoutTheNativeClassTheCycleFaultsAndTheSourceStaysWithoutAnAd) {
    Start();
    // Removed after Start and before the delivery, so the service starts normally and the loss
    // first meets the loading cycle.
    Android::Runtime::ResetForTests();
    DeliverWindow({"a"});
    ASSERT_TRUE(DriveUntil([&] { return VideoCycle().IsCompleted(); }));
    // A faulted task is completed too, and a cycle with every app installed also ends without an
    // ad or a download. The logged exception is what tells the two apart.
    EXPECT_TRUE(log.HasContaining(Engine::LogType::Error, "Task exception: "));
    EXPECT_FALSE(service->IsAdAvailable(AdType::InGameVideo));
    EXPECT_TRUE(client->downloads.empty());
}

// The old index is wrapped by the new count: 4 % 3 = 1, so the next item is index 2, app2.
TEST_F(AdSources, ARefreshAtIndexFourWithThreeAppsContinuesAtTheThird) {
    using Queue = CrossPromo::ApiClient::AdImpressionWaterfall<CrossPromo::ApiClient::IInGameVideoAdData>;
    auto apps = [](int count) {
        std::vector<std::shared_ptr<CrossPromo::ApiClient::IInGameVideoAdData>> list;
        for (int i = 0; i < count; ++i) {
            auto app = std::make_shared<CrossPromo::ApiClient::Test::InGameVideoAdData>();
            app->appId = "app" + std::to_string(i);
            list.push_back(app);
        }
        return list;
    };
    // No app is skipped, so each GetNextItem moves the index by exactly one: five calls lead from
    // -1 to 4.
    auto never = [](const std::string&) { return false; };
    Queue queue(apps(6), never);
    for (int i = 0; i < 5; ++i) queue.GetNextItem();
    ASSERT_EQ(queue.CurrentIndex(), 4);
    queue.RefreshQueue(Queue(apps(3), never));
    EXPECT_EQ(queue.CurrentIndex(), 1);
    EXPECT_EQ(queue.GetNextItem()->AppId(), "app2");
}

}  // namespace
