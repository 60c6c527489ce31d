// The engine's web view: loading local pages, fading with a completion, and the pages' messages.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/loop/FrameLoop.h"
#include "engine/objects/World.h"
#include "engine/webview/WebView.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using Engine::WebView;
using Engine::WebViewDriver;
using Engine::WebViewMessage;

// Page results are written as short strings into one list, so a test can compare the exact
// sequence of callbacks a view made. Loads and fades move on only when a test steps the frame
// loop, which lets it check the state before, during and after each frame. Page messages take a
// shorter way: the driver hands them to the view and the handler has run when the call returns.
class WebViewTest : public ::testing::Test {
protected:
    // Both handlers are subscribed before the view is returned, so even a result raised inside
    // Load would be recorded. They capture the fixture, and every view made here writes to the
    // same list.
    Engine::Ref<WebView> View() {
        auto view = Engine::GameObject::Create("WebView")->AddComponent<WebView>();
        view->OnPageFinished.Subscribe([this](WebView&, int status, const std::string&) {
            events.push_back("finished " + std::to_string(status));
        });
        view->OnPageErrorReceived.Subscribe(
            [this](WebView&, int code, const std::string&) { events.push_back("error " + std::to_string(code)); });
        return view;
    }
    Engine::TestWorld world;
    TestSupport::TemporaryFolder folder{"web-view"};
    std::vector<std::string> events;
};

TEST_F(WebViewTest, ALocalPageFinishesWith200AtTheNextFrameAndAnyOtherAddressFails) {
    const std::string page = folder.string() + "/page.html";
    std::ofstream(page) << "<html></html>";
    struct Case {
        std::string url, expected;
    };
    for (const Case& c : {Case{"file://" + page, "finished 200"}, Case{"file://" + page + ".gone", "error -1100"},
                          Case{"https://example.com/", "error -1004"}}) {
        // The list is shared by the three cases; without this the second would still hold
        // "finished 200".
        events.clear();
        auto view = View();
        view->Load(c.url);
        // Load itself reports nothing; the result waits for the next frame.
        EXPECT_TRUE(events.empty());
        Engine::FrameLoop::Step(0.05f);
        // Comparing the whole list also proves that a load gives one result, not an error and a
        // finish together.
        EXPECT_EQ(events, std::vector<std::string>{c.expected}) << c.url;
    }
}

TEST_F(WebViewTest, AFadeRunsItsCompletionOnceItHasEnded) {
    auto view = View();
    int completions = 0;
    view->Show(true, 0.1f, [&] { ++completions; });
    Engine::FrameLoop::Step(0.05f);
    EXPECT_EQ(completions, 0);
    // One step of 0.05 s into a fade of 0.1 s: 0.05 / 0.1 = 0.5.
    EXPECT_NEAR(view->alpha(), 0.5f, 1e-4f);
    Engine::FrameLoop::Step(0.05f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(view->isVisible());
    // With false as the first argument the completion runs inside the call, with no frame stepped,
    // although a duration of 0.1 is passed; the count goes from 1 to 2.
    view->Hide(false, 0.1f, [&] { ++completions; });
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(view->isVisible());
}

TEST_F(WebViewTest, APageMessageCarriesItsSchemePathAndArguments) {
    auto message = WebViewMessage::Parse("uniwebview://open?store=com.a.b&from=page");
    EXPECT_EQ(message.Scheme, "uniwebview");
    EXPECT_EQ(message.Path, "open");
    EXPECT_EQ(message.Args, (std::map<std::string, std::string>{{"store", "com.a.b"}, {"from", "page"}}));
    // Text without "://" has no scheme to cut off and is taken as the path.
    EXPECT_EQ(WebViewMessage::Parse("close").Path, "close");

    auto view = View();
    std::string received;
    view->OnMessageReceived.Subscribe([&](WebView&, const WebViewMessage& m) { received = m.Path; });
    WebViewDriver::SendPageMessage(*view, "uniwebview://close");
    EXPECT_EQ(received, "close");
}

}  // namespace
