// A picture to look at: the drawing screen of the shipped game with the cross-promotion video window playing.
#include <gtest/gtest.h>

#include "android/AndroidRuntime.h"
#include "engine/loop/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/window/ScreenFrame.h"
#include "tests/ads/crosspromo/InGameVideoWindowFixture.h"
#include "tests/ui/UiTestSupport.h"
#include "tests/ui/screens/HudRig.h"

namespace {

class InGameVideoWindowPicture : public HudTests::HudRig {
protected:
    void SetUp() override {
        Engine::Screen::SetSize(1080, 1920);
        HudRig::SetUp();
        auto gui = GameRoots::GuiRoot()->gameObject();
        gui->AddComponent<Engine::Canvas>()->SetRenderMode(Engine::RenderMode::ScreenSpaceOverlay);
        auto scaler = gui->AddComponent<Engine::UI::CanvasScaler>();
        scaler->SetUiScaleMode(Engine::UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution(Engine::Vector2(1080.0f, 1920.0f));
        Engine::Application::SetPersistentDataPath(folder.string());
        Android::Runtime::Install();
    }
    void TearDown() override {
        CrossPromo::CrossPromoService::ResetForTests();
        HudRig::TearDown();
    }
    TestSupport::TemporaryFolder folder{"xpromo-window"};
};

TEST_F(InGameVideoWindowPicture, TheDrawingScreenWithTheWindowPlaying) {
    auto client = std::make_shared<FakeCrossPromoClient>();
    client->creatives["https://cdn/a-p.mp4"] = TestVideoBytes(folder.string());
    FakeCrossPromoSettings settings(client);
    auto service = CrossPromo::CrossPromoService::Instance();
    service->Initialize(settings, std::make_shared<FakeGameFacts>(),
                        std::make_shared<CrossPromo::CrossPromoAbTestData>());
    client->Deliver(R"({"xPromo_Window": [{"AppBundleId": "com.maker.latte", "AppName": "Latte Land",
        "StoreId": "com.maker.latte", "Priority": 1,
        "Arts": [{"ContentType": "VIDEO", "PortraitUrl": "https://cdn/a-p.mp4"}]}]})");
    for (int i = 0; i < 120 && !service->IsAdAvailable(CrossPromo::AdType::InGameVideo); ++i) Seconds(0.05f);
    ASSERT_TRUE(service->IsAdAvailable(CrossPromo::AdType::InGameVideo));

    // The screen opened before the ad was ready; it shows at the window's next activation.
    auto window = screen->inGameVideoView;
    ASSERT_TRUE(window);
    window->gameObject()->SetActive(false);
    window->gameObject()->SetActive(true);
    Seconds(1.0f);
    EXPECT_EQ(window->Status(), CrossPromo::InGameVideoViewStatus::Playing);
    EXPECT_TRUE(window->IsVisible());
    auto frame = Engine::ScreenFrame::Render();
    ASSERT_TRUE(frame);
    ASSERT_TRUE(frame->WritePng((UiTests::PngFolder() / "crosspromo_drawing_screen_video_window.png").string()));
}

}  // namespace
