// The sample screen drawn headless, read back and worked through the test introspection; BREWDOCK_SAMPLE_PNG names a
// file to keep its picture in.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/errors/Exception.h"
#include "engine/input/Input.h"
#include "engine/loop/EngineHooks.h"
#include "engine/loop/FrameLoop.h"
#include "engine/ui/UIPointer.h"
#include "engine/ui/UIQuery.h"
#include "engine/ui/events/EventSystem.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/engine/ui/SampleScreen.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using namespace Engine;
using namespace Engine::UI;

// The event input is shared static state, so it is reset before and after a test to keep a pointer
// or key from leaking into the next one.
class SampleScreenTest : public ::testing::Test {
protected:
    SampleScreenTest() : camera(SampleScreen::Build(540, 960)) {
        Input::Reset();
        // Input is closed at the end of a frame, so what a test injects stays visible to the whole
        // frame it was injected for.
        EngineHooks::AddEndOfFrameHook([] { Input::EndFrame(); });
        FrameLoop::Step(UIPointer::kFrameSeconds);  // the scroll view places its scrollbar
    }
    ~SampleScreenTest() override { Input::Reset(); }

    // Declared before the camera because members are built in this order: the screen needs the
    // world to exist, and the camera reference is dropped before the world goes.
    RenderTests::RenderWorld world;
    Ref<Camera> camera;
};

TEST_F(SampleScreenTest, RendersHeadlessToAPicture) {
    // Part way down the list, so rows are cut by the viewport at both edges.
    UIQuery::Find("Canvas/List")->GetComponent<ScrollRect>()->SetVerticalNormalizedPosition(0.6f);
    FrameLoop::Step(UIPointer::kFrameSeconds);
    camera->Render();
    TestSupport::TemporaryFolder folder("sample-screen");
    const char* keep = std::getenv("BREWDOCK_SAMPLE_PNG");
    const std::filesystem::path file = keep ? std::filesystem::path(keep) : folder / "sample_screen.png";
    // An assertion that ends the test, since file_size throws when there is no file to measure.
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
    // The scale is 540 / 1080 = 0.5. The bar's middle lies at 260 * 0.5 = 130 and its height is
    // 180 * 0.5 = 90, so its lower edge is 130 - 45 = 85. The 30 pixels left and right of the 480
    // make up the 540.
    EXPECT_NEAR(buttons.x, 30, 1e-2f);
    EXPECT_NEAR(buttons.y, 85, 1e-2f);
    EXPECT_NEAR(buttons.width, 480, 1e-2f);
    EXPECT_NEAR(buttons.height, 90, 1e-2f);
    const Rect world = UIQuery::WorldRectOf("Canvas/Buttons");
    EXPECT_GT(world.width, 0);
    // Compares proportions and not sizes, so the check holds wherever the canvas stands in the
    // world and however large it is there.
    EXPECT_NEAR(world.width / world.height, 480.0f / 90.0f, 1e-3f);
}

TEST_F(SampleScreenTest, ItsButtonsAndListAnswerThePointer) {
    GameObject::Create("EventSystem")->AddComponent<EventSystems::EventSystem>();
    int shop = 0;
    UIQuery::Find("Canvas/Buttons/ShopButton")->GetComponent<Button>()->onClick().AddListener([&] { ++shop; });
    auto list = UIQuery::Find("Canvas/List")->GetComponent<ScrollRect>();
    EXPECT_TRUE(UIQuery::Find("Canvas/List/Scrollbar")->activeSelf()) << "ten rows do not fit";

    UIPointer::TapPath("Canvas/Buttons/ShopButton");
    // The centre is read before the drag, which moves the row away from it.
    const Vector2 row = UIPointer::CenterOf("Canvas/List/Viewport/Content/Row1");
    UIPointer::Drag(row, row + Vector2(0, 150), 6);

    EXPECT_EQ(shop, 1);
    // The top of the list is 1, so pulling a row upwards must bring the position below it. The
    // count above staying at 1 also shows that the drag did not press the shop button again.
    EXPECT_LT(list->verticalNormalizedPosition(), 1.0f);
}

TEST_F(SampleScreenTest, HiddenObjectsAreFoundAndShowNothing) {
    UIQuery::Find("Canvas/Popup")->SetActive(false);

    EXPECT_TRUE(UIQuery::Find("Canvas/Popup/Message"));
    EXPECT_FLOAT_EQ(UIQuery::AlphaOf("Canvas/Popup/Message"), 0.0f);
}

TEST_F(SampleScreenTest, APathThatFindsNothingIsAnArgumentErrorNamingIt) {
    // Find answers an unknown path with an empty reference, while the reading helpers below throw.
    EXPECT_FALSE(UIQuery::Find("Canvas/Nowhere"));
    try {
        UIQuery::TextOf("Canvas/Nowhere/Label");
        FAIL() << "no error";
    } catch (const Core::ArgumentException& error) {
        EXPECT_EQ(error.Message(), "No user-interface object at \"Canvas/Nowhere/Label\".");
        EXPECT_EQ(error.ParamName(), "path");
    }
    try {
        // This path does lead to an object, but one without an Image, so the message differs from
        // that of an unknown path.
        UIQuery::FillOf("Canvas/Buttons/ShopButton/Label");
        FAIL() << "no error";
    } catch (const Core::ArgumentException& error) {
        EXPECT_EQ(error.Message(), "The object at \"Canvas/Buttons/ShopButton/Label\" has no Image.");
    }
}

}  // namespace
