// The debug overlay switch in the shipped build: it removes itself as soon as it is created.
#include <gtest/gtest.h>

#include "engine/loop/FrameLoop.h"
#include "framework/helpers/CustomGUI.h"
#include "tests/framework/helpers/FrameworkTestWorld.h"

using Modules::General::CustomGUI;

TEST(CustomGUI, TheShippedBuildRemovesTheSwitchRightAfterCreation) {
    FrameworkTests::FrameworkTestWorld world;
    int raised = 0;
    CustomGUI::OnDebugGUI().Subscribe([&] { ++raised; });
    auto created = CustomGUI::Instance();
    ASSERT_TRUE(created);
    EXPECT_FALSE(created->enabled());
    EXPECT_TRUE(created->clickTimes().empty());
    Engine::FrameLoop::Step(0.02f);
    EXPECT_FALSE(created);
    EXPECT_FALSE(CustomGUI::Instance());  // the only instance died: the type is closed
    EXPECT_FALSE(CustomGUI::needShowDebugGui());
    EXPECT_EQ(raised, 0);
}
