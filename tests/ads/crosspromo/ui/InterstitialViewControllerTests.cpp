// The interstitial screen: the order of its creatives, the skip and close delays, store taps, the watched rule,
// the single report at the close, and the ways out after a page fails.
#include <gtest/gtest.h>

#include "engine/ui/CanvasRendering.h"
#include "engine/webview/WebView.h"
#include "tests/ads/crosspromo/ui/InterstitialFixture.h"
#include "tests/ui/UiTestSupport.h"

namespace {

// The fixture adds no members; it gives these tests their own suite. The tests set abTestData
// first, build the screen with Show(Content(video, page, end card)), move time with Frames or
// Seconds, and read the reports that collect in results. A view handle turns false once its screen
// object is gone, so some tests use it to check that the screen has closed.
class InterstitialView : public InterstitialFixture {};

TEST_F(InterstitialView, AnEndCardAloneShowsTheCloseButtonAtOnce) {
    Engine::Screen::SetSize(540, 960);
    auto view = Show(Content(nullptr, nullptr, EndCardFile()));
    EXPECT_TRUE(Shown(view->closeButton));
    EXPECT_TRUE(Shown(view->bannerImage));
    EXPECT_FALSE(Shown(view->skipButton));
    EXPECT_FALSE(Shown(view->playButton));
    // The expected ratio of 1.5 differs from the screen's own 540 / 960 = 0.5625, so a fitter that
    // followed the screen would fail here.
    EXPECT_NEAR(view->aspectFitter->aspectRatio(), 1.5f, 1e-4f);

    Frames(1);
    auto picture = Engine::Object::Create<Engine::RenderTexture>(540, 960, 24);
    Engine::UI::CanvasRendering::DrawOverlays(picture);
    // (270, 480) is half of 540 by 960, the centre of the rendered picture.
    const auto middle = UiTests::PixelAt(*picture, 270, 480);
    EXPECT_LT(middle[0], 140) << "the end card's dark band is in the middle";
    ASSERT_TRUE(picture->WritePng((UiTests::PngFolder() / "crosspromo_interstitial_end_card.png").string()));
}

TEST_F(InterstitialView, AVideoWithAnEndCardShowsSkipAfterItsDelayAndSkippingShowsCloseAndTheCard) {
    auto view = Show(Content(VideoFile(), nullptr, EndCardFile()));
    EXPECT_TRUE(Shown(view->playButton));
    // 3.9 s and then 0.1 s bracket the skip delay: the button is still hidden at 3.9 s and has to
    // be there at 4.0 s.
    Seconds(3.9f);
    EXPECT_FALSE(Shown(view->skipButton));
    EXPECT_TRUE(view->videoPlayer->IsPlaying());
    Seconds(0.1f);
    EXPECT_TRUE(Shown(view->skipButton));
    EXPECT_FALSE(Shown(view->closeButton));

    Click(view->skipButton);
    EXPECT_FALSE(view->videoPlayer->IsPlaying());
    EXPECT_TRUE(Shown(view->closeButton));
    EXPECT_TRUE(Shown(view->bannerImage));
    EXPECT_FALSE(Shown(view->skipButton));
    // The queue index counts from zero, so 1 is the end card that follows the video.
    EXPECT_EQ(view->CurrentQueueIndex(), 1);
}

TEST_F(InterstitialView, AVideoAloneShowsCloseAfterItsDelayAndStaysOpenPausedAtItsEnd) {
    auto view = Show(Content(VideoFile(20), nullptr, nullptr));
    Seconds(1.9f);
    EXPECT_FALSE(Shown(view->closeButton));
    Seconds(0.1f);
    EXPECT_TRUE(Shown(view->closeButton));
    EXPECT_FALSE(Shown(view->skipButton));
    int completions = 0;
    // The handler is added 2.0 s into the show, so the video has to end in the following second
    // for the count to reach one.
    view->VideoPlayComplete.Subscribe([&](View&) { ++completions; });
    Seconds(1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(view->videoPlayer->IsPlaying());
    EXPECT_TRUE(view->videoPlayer->IsWatched);
    // Reaching the end neither destroys the screen nor reports a result; the report waits for a
    // close.
    EXPECT_TRUE(view);
    EXPECT_TRUE(results.empty());
}

TEST_F(InterstitialView, ALoopedVideoNeverEndsTheShowByItself) {
    abTestData->xPromoInterstitialIsVideoLooped = true;
    auto view = Show(Content(VideoFile(10), nullptr, EndCardFile()));
    // Looping is also switched on directly on the engine player, so the test covers how the screen
    // treats a looping player, not whether the flag alone makes it loop.
    view->videoPlayer->EnginePlayer()->SetLooping(true);
    Seconds(3.0f);
    EXPECT_EQ(view->CurrentQueueIndex(), 0);
    EXPECT_TRUE(view->videoPlayer->IsPlaying());
}

TEST_F(InterstitialView, AStoreTapWithCloseOnClickClosesWithTheClick) {
    auto view = Show(Content(VideoFile(), nullptr, EndCardFile()));
    Frames(2);
    Click(view->playButton);
    EXPECT_EQ(Engine::Application::openedUrls().back(), "market://details?id=com.maker.latte");
    // The result arrives during the click itself, while the screen object goes away by the next
    // frame.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].IsClicked);
    EXPECT_EQ(results[0].Placement, "Interstitial");
    Frames(1);
    EXPECT_FALSE(view);
}

TEST_F(InterstitialView, AStoreTapWithoutCloseOnClickMovesOnAndTheCloseReportsTheClick) {
    // With close-on-click off, a store tap moves from the video to the end card. The click is
    // remembered and first appears in the result when the close button is used.
    abTestData->xPromoInterstitialCloseOnCLick = false;
    auto view = Show(Content(VideoFile(), nullptr, EndCardFile()));
    Frames(2);
    Click(view->videoOverlayButton);
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(Shown(view->bannerImage));
    Click(view->closeButton);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].IsClicked);
}

TEST_F(InterstitialView, AStoreIdThatIsNoPackageNameOpensNothing) {
    // The list of opened links is shared by the whole application, so the test compares its length
    // before and after instead of expecting it to be empty.
    const size_t opened = Engine::Application::openedUrls().size();
    auto view = Show(Content(nullptr, nullptr, EndCardFile(), "../x"));
    Click(view->openStoreButton);
    EXPECT_EQ(Engine::Application::openedUrls().size(), opened);
    // The tap still counts as a click and still closes the ad, although no link was opened.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].IsClicked);
}

TEST_F(InterstitialView, AVideoClosedAtEightyPercentCountsAsWatched) {
    struct Case {
        int frame;
        bool watched;
    };
    // The limit is inclusive: a close on frame 80 counts as watched and one on frame 79 does not.
    for (const Case& c : {Case{80, true}, Case{79, false}}) {
        // Both rounds write to the same results list, so it is emptied for the size check of one
        // to hold in the second round.
        results.clear();
        auto view = Show(Content(VideoFile(), nullptr, nullptr));
        Frames(2);
        view->videoPlayer->EnginePlayer()->SetFrame(c.frame);
        Click(view->closeButton);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].IsWatched, c.watched) << c.frame;
    }
}

TEST_F(InterstitialView, DestroyingTheScreenAfterItsCloseReportsOnceAndSendsOneAttributionEvent) {
    auto view = Show(Content(nullptr, nullptr, EndCardFile()));
    Click(view->closeButton);
    // The close has already reported, and no frame has run since. Destroying the object now takes
    // a second way out of the same show, which must add neither a result nor an attribution event.
    Engine::Object::Destroy(view->gameObject());
    Frames(1);
    EXPECT_EQ(results.size(), 1u);
    const auto events = AttributionEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].event->eventToken, "tok-ingameads");
    EXPECT_EQ(events[0].event->callbackParameters,
              (com::adjust::sdk::CallbackParameters{{"appid", "com.maker.latte"}, {"creativeid", "latte-spring"}}));
}

TEST_F(InterstitialView, DestroyingTheScreenFromOutsideStillReports) {
    auto view = Show(Content(VideoFile(), nullptr, nullptr));
    // No button is used here, so the destruction itself has to produce the result and the
    // attribution event.
    Engine::Object::Destroy(view->gameObject());
    Frames(1);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].Status, CrossPromo::AdImpressionStatus::Ok);
    EXPECT_EQ(AttributionEvents().size(), 1u);
}

TEST_F(InterstitialView, ThePagesCloseMessageOnTheLastCreativeClosesTheAd) {
    auto view = Show(Content(nullptr, PageFile(), nullptr));
    Frames(1);
    auto page = view->WebView().View();
    ASSERT_TRUE(page);
    EXPECT_TRUE(view->WebView().IsShowReady());
    Frames(3);
    EXPECT_TRUE(page->isVisible());
    // The close button stays hidden while the page is showing, so the ad is ended by the page's
    // own message here.
    EXPECT_FALSE(Shown(view->closeButton));
    Engine::WebViewDriver::SendPageMessage(*page, "uniwebview://close");
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(InterstitialView, ThePagesOpenMessageIsAStoreTap) {
    auto view = Show(Content(nullptr, PageFile(), nullptr));
    Frames(1);
    Engine::WebViewDriver::SendPageMessage(*view->WebView().View(), "uniwebview://open");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].IsClicked);
}

TEST_F(InterstitialView, APageThatFailsOrFinishesBadlyOrNothingToShowBringsTheCloseButtonAtOnce) {
    {
        auto view = Show(Content(nullptr, PageFile(), nullptr));
        // The page fails before a frame has run. The screen drops the page, which is why View() is
        // empty afterwards, and offers the close button without a delay.
        Engine::WebViewDriver::FailPage(*view->WebView().View(), -1, "broken");
        EXPECT_TRUE(Shown(view->closeButton));
        EXPECT_FALSE(view->WebView().View());
        Click(view->closeButton);
    }
    {
        auto view = Show(Content(nullptr, PageFile(), nullptr));
        // Loading finishes, but with HTTP status 404, so the page does not become ready to show
        // and the screen treats it like a failure.
        Engine::WebViewDriver::FinishPage(*view->WebView().View(), 404);
        EXPECT_TRUE(Shown(view->closeButton));
        EXPECT_FALSE(view->WebView().IsShowReady());
        Click(view->closeButton);
    }
    {
        // Without a creative the queue is empty, and the close button is the way out.
        auto view = Show(Content(nullptr, nullptr, nullptr));
        EXPECT_EQ(view->QueueCount(), 0u);
        EXPECT_TRUE(Shown(view->closeButton));
    }
}

}  // namespace
