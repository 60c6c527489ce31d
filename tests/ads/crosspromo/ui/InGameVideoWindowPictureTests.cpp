// The drawing screen of the shipped game with the cross-promotion video window playing: where the window sits, and
// a picture to look at.
#include <gtest/gtest.h>

#include <array>

#include "ads/crosspromo/abtest/InGamePlacementData.h"
#include "android/AndroidRuntime.h"
#include "engine/loop/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/window/ScreenFrame.h"
#include "tests/ads/crosspromo/InGameVideoWindowFixture.h"
#include "tests/ui/UiTestSupport.h"
#include "tests/ui/screens/HudRig.h"

namespace {

// Puts the cross-promotion service beside the rig's drawing screen. SetUp prepares the screen,
// canvas, data folder and Android runtime; PlayWindow then loads one video through the fake client
// and reopens the window, after which a test can measure or render it.
class InGameVideoWindowPicture : public HudTests::HudRig {
protected:
    void SetUp() override {
        // Set before the rig's SetUp, so that whatever it builds already finds this size.
        Engine::Screen::SetSize(1080, 1920);
        HudRig::SetUp();
        auto gui = GameRoots::GuiRoot()->gameObject();
        gui->AddComponent<Engine::Canvas>()->SetRenderMode(Engine::RenderMode::ScreenSpaceOverlay);
        auto scaler = gui->AddComponent<Engine::UI::CanvasScaler>();
        scaler->SetUiScaleMode(Engine::UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        // The reference equals the screen size, so the scale is 1 and one interface unit is one
        // pixel; the widths measured below rely on that.
        scaler->SetReferenceResolution(Engine::Vector2(1080.0f, 1920.0f));
        // Set before PlayWindow first asks for the service, so its files go to the temporary
        // folder.
        Engine::Application::SetPersistentDataPath(folder.string());
        Android::Runtime::Install();
    }
    void TearDown() override {
        // The service goes first, while the rig's objects are still there.
        CrossPromo::CrossPromoService::ResetForTests();
        HudRig::TearDown();
    }
    TestSupport::TemporaryFolder folder{"xpromo-window"};

    // The service with one promoted app's video ready, and the drawing screen's window playing it.
    Engine::Ref<CrossPromo::InGameVideoViewController> PlayWindow() {
        // The bytes must be known to the client before the delivery, which can set off the
        // download.
        client->creatives["https://cdn/a-p.mp4"] = TestVideoBytes(folder.string());
        auto service = CrossPromo::CrossPromoService::Instance();
        service->Initialize(settings, std::make_shared<FakeGameFacts>(),
                            std::make_shared<CrossPromo::CrossPromoAbTestData>());
        client->Deliver(R"({"xPromo_Window": [{"AppBundleId": "com.maker.latte", "AppName": "Latte Land",
            "StoreId": "com.maker.latte", "Priority": 1,
            "Arts": [{"ContentType": "VIDEO", "PortraitUrl": "https://cdn/a-p.mp4"}]}]})");
        // At most 120 steps of 0.05 s, about 6 seconds. The loop also ends when time runs out, so
        // the expectation after it reports an ad that never got ready.
        for (int i = 0; i < 120 && !service->IsAdAvailable(CrossPromo::AdType::InGameVideo); ++i) Seconds(0.05f);
        EXPECT_TRUE(service->IsAdAvailable(CrossPromo::AdType::InGameVideo));

        // The screen opened before the ad was ready; it shows at the window's next activation.
        auto window = screen->inGameVideoView;
        // A null window is handed back for the caller's ASSERT_TRUE to report, instead of being
        // used here.
        if (!window) return window;
        window->gameObject()->SetActive(false);
        window->gameObject()->SetActive(true);
        // Gives the reopened window time to reach the Playing status that both tests expect.
        Seconds(1.0f);
        return window;
    }

    // Declared before the settings, which are built from it: members are initialised in the order
    // of their declaration.
    std::shared_ptr<FakeCrossPromoClient> client = std::make_shared<FakeCrossPromoClient>();
    FakeCrossPromoSettings settings{client};
};

// Whether `inner`'s corners lie within `outer`'s in world space.
bool Inside(const std::array<Engine::Vector3, 4>& inner, const std::array<Engine::Vector3, 4>& outer) {
    constexpr float kSlack = 0.01f;
    for (const auto& corner : inner) {
        // Corner 0 is the bottom left and corner 2 the top right, which is enough for an outer
        // rectangle that is not rotated. With an outer right edge at 1080, a corner at 1080.005
        // passes and one at 1080.02 does not.
        if (corner.x < outer[0].x - kSlack || corner.x > outer[2].x + kSlack || corner.y < outer[0].y - kSlack ||
            corner.y > outer[2].y + kSlack)
            return false;
    }
    return true;
}

TEST_F(InGameVideoWindowPicture, TheDrawingScreenWithTheWindowPlaying) {
    auto window = PlayWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->Status(), CrossPromo::InGameVideoViewStatus::Playing);
    EXPECT_TRUE(window->IsVisible());
    // The picture is for the eye: the test checks that it was rendered and written, not what its
    // pixels are.
    auto frame = Engine::ScreenFrame::Render();
    ASSERT_TRUE(frame);
    ASSERT_TRUE(frame->WritePng((UiTests::PngFolder() / "crosspromo_drawing_screen_video_window.png").string()));
}

TEST_F(InGameVideoWindowPicture, TheWindowAtItsDefaultLayoutLiesInsideItsPlaceAndTheScreen) {
    auto window = PlayWindow();
    ASSERT_TRUE(window);
    ASSERT_EQ(window->Status(), CrossPromo::InGameVideoViewStatus::Playing);
    auto view = window->gameObject()->GetComponent<Engine::RectTransform>();
    // The service was given default A/B data, so the size must match a default
    // InGamePlacementData. The checks below would say nothing about the default layout if another
    // had been applied.
    ASSERT_EQ(view->sizeDelta(), CrossPromo::InGamePlacementData().windowSize) << "the default layout applied";
    auto place = view->transform()->parent()->gameObject()->GetComponent<Engine::RectTransform>();
    auto gui = GameRoots::GuiRoot()->gameObject()->GetComponent<Engine::RectTransform>();
    const auto corners = view->GetWorldCorners();
    EXPECT_TRUE(Inside(corners, place->GetWorldCorners()));
    EXPECT_TRUE(Inside(corners, gui->GetWorldCorners())) << "within the 1080 x 1920 interface";
    EXPECT_NEAR(corners[2].x - corners[0].x, 240.0f, 0.5f) << "the place's whole width";
}

}  // namespace
