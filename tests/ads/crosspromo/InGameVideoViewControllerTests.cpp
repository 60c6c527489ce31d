// The in-game video window: when it may show, how it takes and plays the source's video, the watched rule, the
// store tap, a video that does not parse, and the wait that a deactivation cancels.
#include <gtest/gtest.h>

#include "tests/ads/crosspromo/InGameVideoWindowFixture.h"

namespace {

// Runs the real window against a source fed by the fake client, in frames of 0.1 s. OpenWindow
// adds the component to an inactive object and activates it afterwards, so the placement is set
// before the window's activation runs. Deactivating the object is what closes an ad, and the
// result lands in the closed list a frame later.
class InGameVideoWindow : public InGameVideoWindowFixture {};

TEST_F(InGameVideoWindow, AnActivatedWindowTakesTheReadyVideoAndPlaysItOncePrepared) {
    StartWithReadyVideo();
    auto window = OpenWindow();
    // The content is taken during the activation itself, before any frame has passed; playing
    // waits for the player to finish preparing, which takes one frame here.
    EXPECT_EQ(window->Status(), Status::PreparingVideoPlayer);
    EXPECT_FALSE(service->IsAdAvailable(AdType::InGameVideo)) << "the content was taken";
    Frames(1);
    EXPECT_EQ(window->Status(), Status::Playing);
    EXPECT_TRUE(window->IsVisible());
    EXPECT_TRUE(window->videoPlayer->IsPlaying());
    EXPECT_FALSE(window->preloader->activeSelf());
    EXPECT_EQ(window->appNameText->text(), "Name a");
    // The started event is looked for after one more frame, as events are not delivered within the
    // call that causes them.
    Frames(1);
    EXPECT_NE(std::find(events.begin(), events.end(), "started InGameVideo"), events.end());
}

TEST_F(InGameVideoWindow, AWindowThatMayNotShowStaysHiddenAndTakesNoContent) {
    const std::vector<std::string> cases = {"below the start level", "placement without a layout",
                                            "personal data deleted", "offline"};
    for (const std::string& name : cases) {
        // Gives each case a service and world of its own. The pair is balanced with the calls the
        // test framework makes around the whole test: its SetUp is undone by the first TearDown,
        // and its TearDown undoes the last SetUp.
        TearDown();
        SetUp();
        StartWithReadyVideo();
        // The obstacles are set after the video is ready, so nothing but the window's own check
        // can keep it hidden.
        if (name == "below the start level") abTestData->xPromoInGameStartLevel = 9;
        if (name == "placement without a layout") abTestData->crossPromoInGameSettings = {};
        if (name == "personal data deleted") facts->personalDataDeleted = true;
        if (name == "offline") Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
        auto window = OpenWindow();
        Frames(2);
        EXPECT_FALSE(window->IsVisible()) << name;
        // Checks the whole chain of parents, because a text can be active itself and still be
        // hidden by an inactive parent.
        EXPECT_FALSE(window->playButtonText->gameObject()->activeInHierarchy()) << name << ": \"PLAY\" shows";
        EXPECT_FALSE(window->title->gameObject()->activeInHierarchy()) << name;
        EXPECT_EQ(window->Status(), Status::NoAdAvailable) << name;
        // The video is still on offer, so a refused window leaves it for a later one.
        EXPECT_TRUE(service->IsAdAvailable(AdType::InGameVideo)) << name;
    }
}

TEST_F(InGameVideoWindow, EightyPercentIsNotWatchedHereButEightyOneIs) {
    struct Case {
        int frame;
        bool watched;
    };
    // The test video has 100 frames, so frame 80 is exactly 80 percent and does not count, while
    // frame 81 does: the limit itself is excluded.
    for (const Case& c : {Case{80, false}, Case{81, true}}) {
        TearDown();
        SetUp();
        // The list belongs to the test object, which outlives the TearDown and SetUp calls made by
        // hand.
        closed.clear();
        StartWithReadyVideo();
        auto window = OpenWindow();
        // The player must be prepared and playing before its frame can be moved.
        Frames(1);
        window->videoPlayer->EnginePlayer()->SetFrame(c.frame);
        window->gameObject()->SetActive(false);
        Frames(1);
        ASSERT_EQ(closed.size(), 1u) << c.frame;
        EXPECT_EQ(closed[0].IsWatched, c.watched) << c.frame;
        EXPECT_EQ(closed[0].Placement, "MainMenu");
        EXPECT_EQ(window->Status(), Status::NoAdAvailable);
    }
}

TEST_F(InGameVideoWindow, AStoreTapWithCloseOnClickHidesTheWindowAndTheCloseReportsIt) {
    abTestData->xPromoInGameCloseOnClick = true;
    StartWithReadyVideo();
    auto window = OpenWindow();
    Frames(1);
    window->button->onClick().Invoke();
    EXPECT_EQ(Engine::Application::openedUrls().back(), "market://details?id=com.store.a");
    // The tap hides the view but leaves the object active, so the ad is not closed yet. The frame
    // that follows would bring out a close event if one had been posted.
    EXPECT_FALSE(window->IsVisible());
    Frames(1);
    EXPECT_TRUE(closed.empty()) << "the ad stays open until the window closes it";
    window->gameObject()->SetActive(false);
    Frames(1);
    ASSERT_EQ(closed.size(), 1u);
    // The click is remembered from the tap until the deactivation and reported with the close.
    EXPECT_TRUE(closed[0].IsClicked);
}

TEST_F(InGameVideoWindow, AVideoThatDoesNotParseClosesTheAdAndAWaitForTheNextEndsWithTheDeactivation) {
    // Starts without StartWithReadyVideo, so no playable bytes are set for the address. The source
    // still offers what it downloaded; that it does not parse shows only when the window tries to
    // play it.
    Start();
    client->Deliver(R"({"xPromo_Window": [)" + Promotion("a", 1, Video("a")) + "]}");
    ASSERT_TRUE(FramesUntil([&] { return service->IsAdAvailable(AdType::InGameVideo); }));
    // Must come after the first video has loaded and before the window takes it. The source then
    // cannot refill, which leaves the window waiting.
    client->failuresLeft[VideoUrl] = 1000;  // the next one never loads
    auto window = OpenWindow();
    ASSERT_TRUE(FramesUntil([&] { return !closed.empty(); }, 3)) << "the error closes the ad";
    ASSERT_EQ(closed.size(), 1u);
    // The ad closes with Ok even though its video could not be played.
    EXPECT_EQ(closed[0].Status, CrossPromo::AdImpressionStatus::Ok);
    EXPECT_EQ(window->Status(), Status::NoAdAvailable);
    // Two frames are 0.2 s, enough to pass the 100 ms pause before the next preparation.
    Frames(2);
    EXPECT_EQ(window->Status(), Status::WaitingForAdAvailable) << "the next preparation starts after 100 ms";

    window->gameObject()->SetActive(false);
    EXPECT_EQ(window->Status(), Status::NoAdAvailable);
    // Lets the source load again while the window is inactive. The three frames after that would
    // be enough for a wait still running to take the video.
    client->failuresLeft[VideoUrl] = 0;
    ASSERT_TRUE(FramesUntil([&] { return service->IsAdAvailable(AdType::InGameVideo); }));
    Frames(3);
    EXPECT_TRUE(service->IsAdAvailable(AdType::InGameVideo)) << "the cancelled wait took nothing";

    window->gameObject()->SetActive(true);
    EXPECT_EQ(window->Status(), Status::PreparingVideoPlayer) << "a new activation starts over";
    EXPECT_FALSE(service->IsAdAvailable(AdType::InGameVideo));
}

TEST_F(InGameVideoWindow, TheLayoutOfThePlacementSizesAndColoursTheWindow) {
    auto layout = std::make_shared<CrossPromo::InGamePlacementData>();
    layout->windowSize = Engine::Vector2(300, 400);
    layout->windowPosition = Engine::Vector2(-20, 30);
    layout->headerHeight = 50;
    layout->backgroundColor = "#336699";
    layout->buttonColor = "not a colour";
    layout->header->text = "OUR OTHER GAMES";
    layout->header->size = 30;
    // Has to be in place before the window opens, since the layout is applied on activation.
    abTestData->crossPromoInGameSettings = {{CrossPromo::Placement::MainMenu, layout}};
    StartWithReadyVideo();
    auto window = OpenWindow();
    // OpenWindow creates the object at 240 x 320, so this size can only come from the layout.
    EXPECT_EQ(window->view->sizeDelta(), Engine::Vector2(300, 400));
    EXPECT_EQ(window->view->anchoredPosition(), Engine::Vector2(-20, 30));
    EXPECT_EQ(window->header->sizeDelta().y, 50);
    // The last byte of #336699 is 0x99, 153 of 255, which gives a blue of 0.6; the tolerance
    // covers float rounding.
    EXPECT_NEAR(window->background->color().b, 0x99 / 255.0f, 1e-5f);
    EXPECT_EQ(window->buttonImage->color().a, 0.0f) << "a colour that does not parse is transparent black";
    EXPECT_EQ(window->title->text(), "OUR OTHER GAMES");
    EXPECT_EQ(window->title->fontSize(), 30);
}

}  // namespace
