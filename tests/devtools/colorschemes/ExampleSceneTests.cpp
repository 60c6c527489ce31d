// The colour-scheme example scene's components: the rotator, the trail mover and the UA menu filler.
#include <gtest/gtest.h>

#include <cmath>

#include "devtools/colorschemes/ExampleComponents.h"
#include "devtools/colorschemes/TestDevContent.h"
#include "devtools/uamenu/Tabs.h"
#include "tests/devtools/uamenu/ToolRig.h"

using namespace UaMenuTests;
using namespace ColorSchemes;

namespace {

using ExampleScene = ToolRig;

}  // namespace

TEST_F(ExampleScene, ARotatorTurnsByItsSpeedInDegreesASecond) {
    auto spinner = Engine::GameObject::Create("Spinner")->AddComponent<Rotator>();
    spinner->speed = Engine::Vector3(0, 0, 90);
    // Thirty steps of 1/60 second make half a second, so 90 degrees a second should give 45
    // degrees. The tolerance of 0.5 is smaller than the 1.5 degrees of a single step, so one step
    // too few or too many would fail.
    for (int i = 0; i < 30; ++i) Engine::FrameLoop::Step(1.0f / 60.0f);
    EXPECT_NEAR(spinner->transform()->eulerAngles().z, 45.0f, 0.5f);
}

TEST_F(ExampleScene, ATrailMoverJumpsWithinItsRadiusThenWaitsItsDelay) {
    auto mover = Engine::GameObject::Create("Mover")->AddComponent<TrailMover>();
    mover->radius = 2.0f;
    mover->delay = 0.5f;
    int draws = 0;
    // The injected function makes the draws predictable and counts them. The first draw (0.5, 0,
    // 0) times the radius 2 gives the jump to (1, 0, 0), later draws give (0, -2, 0).
    mover->insideUnitCircle = [&] { return ++draws == 1 ? Engine::Vector3(0.5f, 0, 0) : Engine::Vector3(0, -1, 0); };
    Engine::FrameLoop::Step(0.1f);
    EXPECT_EQ(mover->transform()->position(), Engine::Vector3(1, 0, 0));
    // These steps bring the total to 0.4 seconds, still short of the delay of 0.5.
    for (int i = 0; i < 3; ++i) Engine::FrameLoop::Step(0.1f);
    EXPECT_EQ(draws, 1) << "still waiting";
    for (int i = 0; i < 3; ++i) Engine::FrameLoop::Step(0.1f);
    EXPECT_EQ(mover->transform()->position(), Engine::Vector3(0, -2, 0));
}

TEST_F(ExampleScene, TestDevContentFillsFourTabsWithTheToolsAndOneWidgetOfEveryKind) {
    Engine::GameObject::Create("Filler")->AddComponent<TestDevContent>();
    Frame();
    auto menu = Menu();
    EXPECT_TRUE(DevContent::IsSerializationEnabled());
    EXPECT_EQ(menu->tabs->Headers().size(), 4u);
    int tools = 0, schemes = 0;
    for (const auto& widget : menu->Widgets()) {
        // A pointer cast to another type gives null, so each comparison adds 0 or 1.
        tools += dynamic_cast<AbTestModel*>(widget.get()) != nullptr;
        schemes += dynamic_cast<ColorSchemeModel*>(widget.get()) != nullptr;
    }
    EXPECT_EQ(tools, 1);
    EXPECT_EQ(schemes, 1);
    // A lower bound, so the content may gain widgets, while the two tools above must appear
    // exactly once.
    EXPECT_GE(menu->Widgets().size(), 22u);
}
