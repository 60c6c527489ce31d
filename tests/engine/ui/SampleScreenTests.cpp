// The sample screen drawn headless, read back through the test introspection; BREWDOCK_SAMPLE_PNG names a file to
// keep its picture in.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/errors/Exception.h"
#include "engine/ui/UIQuery.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/engine/ui/SampleScreen.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using namespace Engine;
using namespace Engine::UI;

class SampleScreenTest : public ::testing::Test {
protected:
    SampleScreenTest() : camera(SampleScreen::Build(540, 960)) {}

    RenderTests::RenderWorld world;
    Ref<Camera> camera;
};

TEST_F(SampleScreenTest, RendersHeadlessToAPicture) {
    camera->Render();
    TestSupport::TemporaryFolder folder("sample-screen");
    const char* keep = std::getenv("BREWDOCK_SAMPLE_PNG");
    const std::filesystem::path file = keep ? std::filesystem::path(keep) : folder / "sample_screen.png";
    ASSERT_TRUE(camera->targetTexture()->WritePng(file.string()));
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
}

TEST_F(SampleScreenTest, TestsReadTextsSpritesFillsAlphasAndRectanglesByPath) {
    camera->Render();

    EXPECT_EQ(UIQuery::TextOf("Canvas/Buttons/ShopButton/Label"), "Shop");
    EXPECT_EQ(UIQuery::SpriteNameOf("Canvas/Buttons/ShopButton"), "RoundedPanel");
    EXPECT_FLOAT_EQ(UIQuery::FillOf("Canvas/Progress/Fill"), 0.65f);
    EXPECT_FLOAT_EQ(UIQuery::AlphaOf("Canvas/Popup/Message"), 0.5f);
    // The reference 1080 x 1920 drawn at half size: the bar of buttons sits 260 units up, 180 high.
    const Rect buttons = UIQuery::ScreenRectOf("Canvas/Buttons");
    EXPECT_NEAR(buttons.x, 30, 1e-2f);
    EXPECT_NEAR(buttons.y, 85, 1e-2f);
    EXPECT_NEAR(buttons.width, 480, 1e-2f);
    EXPECT_NEAR(buttons.height, 90, 1e-2f);
    const Rect world = UIQuery::WorldRectOf("Canvas/Buttons");
    EXPECT_GT(world.width, 0);
    EXPECT_NEAR(world.width / world.height, 480.0f / 90.0f, 1e-3f);
}

TEST_F(SampleScreenTest, HiddenObjectsAreFoundAndShowNothing) {
    UIQuery::Find("Canvas/Popup")->SetActive(false);

    EXPECT_TRUE(UIQuery::Find("Canvas/Popup/Message"));
    EXPECT_FLOAT_EQ(UIQuery::AlphaOf("Canvas/Popup/Message"), 0.0f);
}

TEST_F(SampleScreenTest, APathThatFindsNothingIsAnArgumentErrorNamingIt) {
    EXPECT_FALSE(UIQuery::Find("Canvas/Nowhere"));
    try {
        UIQuery::TextOf("Canvas/Nowhere/Label");
        FAIL() << "no error";
    } catch (const Core::ArgumentException& error) {
        EXPECT_EQ(error.Message(), "No user-interface object at \"Canvas/Nowhere/Label\".");
        EXPECT_EQ(error.ParamName(), "path");
    }
    try {
        UIQuery::FillOf("Canvas/Buttons/ShopButton/Label");
        FAIL() << "no error";
    } catch (const Core::ArgumentException& error) {
        EXPECT_EQ(error.Message(), "The object at \"Canvas/Buttons/ShopButton/Label\" has no Image.");
    }
}

}  // namespace
