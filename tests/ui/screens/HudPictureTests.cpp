// A picture of the HUD to look at: the first drawing on a 1080 x 1920 screen with two liquid buttons, some
// progress and a collected key flying into the counter, composed as the window shows it.
#include <gtest/gtest.h>

#include "engine/loop/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/window/ScreenFrame.h"
#include "gameplay/CoffeeSurfaceFillMaskHandler.h"
#include "tests/ui/UiTestSupport.h"
#include "tests/ui/screens/HudRig.h"

namespace {

class HudPicture : public HudTests::HudRig {
protected:
    void SetUp() override {
        Engine::Screen::SetSize(1080, 1920);
        HudRig::SetUp();
        // The start-up scene's interface: one overlay canvas scaled from the portrait reference.
        auto gui = GameRoots::GuiRoot()->gameObject();
        gui->AddComponent<Engine::Canvas>()->SetRenderMode(Engine::RenderMode::ScreenSpaceOverlay);
        auto scaler = gui->AddComponent<Engine::UI::CanvasScaler>();
        scaler->SetUiScaleMode(Engine::UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution(Engine::Vector2(1080.0f, 1920.0f));
    }
};

TEST_F(HudPicture, TwoLiquidsAndAKeyInFlight) {
    Services::Coffee()->SetCurrentLiquidType(LiquidType::Milk);
    screen->Initialize({LiquidType::Milk, LiquidType::Coffee}, LiquidType::Milk);
    auto& keys = Services::Level()->KeyHelper();
    keys.SpawnKey(KeyTrajectoryType::Path3);
    screen->KeyReceive()->Initialize();
    Touch(true);
    Seconds(1.0f);
    Touch(false);
    Progress(Enough() + 0.05f);
    CoffeeSurfaceFillMaskHandler::OnAlmostFilled.Raise(LiquidType::Milk);
    Seconds(0.5f);
    auto key = keys.ActiveKey();
    ASSERT_TRUE(key);
    const Engine::Vector3 target = screen->KeyReceive()->GetKeyFlightPosition(1, key->transform()->position());
    keys.TakeKey();
    Seconds(0.2f);  // half way to the first slot
    ASSERT_TRUE(key);
    // On the way to the first slot, which the game camera sees at the top left.
    const Engine::Vector3 seen = GameRoots::GameCamera()->WorldToViewportPoint(target);
    EXPECT_LT(seen.x, 0.25f);
    EXPECT_GT(seen.y, 0.7f);
    auto frame = Engine::ScreenFrame::Render();
    ASSERT_TRUE(frame);
    ASSERT_TRUE(frame->WritePng((UiTests::PngFolder() / "hud_two_liquids_key_in_flight.png").string()));
    EXPECT_TRUE(screen->doneButton->gameObject()->activeSelf());
}

}  // namespace
