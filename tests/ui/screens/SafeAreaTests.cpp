// The safe-area rectangle: anchored to the safe area taken at start-up, in normalised anchors of the full screen.
#include <gtest/gtest.h>

#include "engine/loop/Screen.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/GameRoots.h"
#include "tests/gameplay/GameplayTestSupport.h"
#include "ui/screens/SafeArea.h"

namespace {

using Engine::Rect;
using Engine::Vector2;

// Checks how a safe-area rectangle in screen pixels becomes a RectTransform's anchors. Each test
// sets the screen size and the start-up area in GameRoots before adding the SafeArea component,
// because the anchors are expected right after it is added. Both settings are global, so the
// destructor puts them back for the next test.
class SafeAreaFit : public ::testing::Test {
protected:
    ~SafeAreaFit() override {
        Engine::Screen::SetSize(1080, 1920);
        GameRoots::SetSafeArea(Rect());
    }
    Engine::Ref<Engine::RectTransform> Content() {
        auto rect = Engine::GameObject::Create("Content")->AddComponent<Engine::RectTransform>();
        rect->SetAnchorMin(Vector2(0, 0));
        rect->SetAnchorMax(Vector2(1, 1));
        return rect;
    }

    GameplayTests::ContentWorld content;
};

TEST_F(SafeAreaFit, ANotchedScreenGetsTheSafeAreaAtStartUpAsAnchors) {
    Engine::Screen::SetSize(1080, 2340);
    GameRoots::SetSafeArea(Rect(0, 100, 1080, 2140));
    auto rect = Content();
    rect->gameObject()->AddComponent<SafeArea>();
    EXPECT_NEAR(rect->anchorMin().x, 0.0f, 1e-5f);
    // The bottom inset gives 100 / 2340 = 0.0427; the top edge is (100 + 2140) / 2340 = 0.9573.
    EXPECT_NEAR(rect->anchorMin().y, 0.0427f, 1e-4f);
    EXPECT_NEAR(rect->anchorMax().x, 1.0f, 1e-5f);
    EXPECT_NEAR(rect->anchorMax().y, 0.9573f, 1e-4f);
}

TEST_F(SafeAreaFit, LaterChangesOfTheDevicesSafeAreaAreNotFollowed) {
    Engine::Screen::SetSize(1000, 2000);
    GameRoots::SetSafeArea(Rect(0, 0, 1000, 2000));
    auto rect = Content();
    auto area = rect->gameObject()->AddComponent<SafeArea>();
    // Only the engine's value changes here, not the one held by GameRoots, so Refresh leaves the
    // anchors full.
    Engine::Screen::SetSafeArea(Rect(0, 200, 1000, 1600));
    area->Refresh();
    EXPECT_EQ(rect->anchorMin(), Vector2(0, 0));
    EXPECT_EQ(rect->anchorMax(), Vector2(1, 1));
    area->ApplySafeArea(Rect(50, 200, 900, 1600));  // given in screen pixels
    // Edges are divided by the screen size: 50 / 1000 and 200 / 2000 here, then (50 + 900) / 1000
    // and (200 + 1600) / 2000.
    EXPECT_EQ(rect->anchorMin(), Vector2(0.05f, 0.1f));
    EXPECT_EQ(rect->anchorMax(), Vector2(0.95f, 0.9f));
}

}  // namespace
