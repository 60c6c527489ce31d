// Screenshots of a headless run: every Nth frame beside the path with its number, the last frame at the path,
// opaque as the screen shows them; a folder that cannot take them is one error line, and the run goes on.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/loop/Application.h"
#include "engine/loop/Debug.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Screen.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageCodec.h"
#include "engine/window/FramePresenter.h"
#include "tests/support/TemporaryFolder.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// A failed decode is reported with EXPECT because ASSERT cannot be used in a function that returns
// a value. The image comes back even then, so callers must check its size before they read pixels.
Detail::DecodedImage ReadPng(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    Detail::DecodedImage image;
    std::string error;
    EXPECT_TRUE(Detail::DecodeImage(bytes, image, error)) << path << ": " << error;
    return image;
}

class FramePresenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Screen is global state: the small size keeps the pictures cheap, and TearDown must put
        // 1080 x 1920 back for the tests that follow.
        Screen::SetSize(40, 80);
        auto camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(Color(1.0f, 0.0f, 0.0f, 0.2f));  // see-through alpha, as cameras often leave it
    }
    void TearDown() override { Screen::SetSize(1080, 1920); }

    TestWorld world;
    TestSupport::TemporaryFolder folder{"shots"};
};

TEST(FramePresenter, NumberedPathPutsTheFrameBeforeTheExtension) {
    EXPECT_EQ(FramePresenter::NumberedPath("shots/cafe.png", 30), "shots/cafe-30.png");
    EXPECT_EQ(FramePresenter::NumberedPath("cafe.png", 1), "cafe-1.png");
    // The dot in the folder a.b is not an extension, so the number goes at the very end.
    EXPECT_EQ(FramePresenter::NumberedPath("/tmp/a.b/cafe", 7), "/tmp/a.b/cafe-7");
}

TEST_F(FramePresenterTest, EveryNthFrameAndTheLastAreSavedOpaque) {
    const fs::path path = folder / "cafe.png";
    // An interval of 2 over the frames below gives numbered files for 2 and 4. The fifth step,
    // after Quit, is odd and adds none; the plain path takes the last frame.
    FramePresenter::Install(path.string(), 2);
    FrameLoop::StepFrames(4, 1.0f / 60.0f);
    Application::Quit(0);
    FrameLoop::Step(1.0f / 60.0f);
    std::string error;
    EXPECT_TRUE(FramePresenter::Finish(error)) << error;

    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(folder.path())) files.push_back(entry.path().filename());
    // A directory is listed in no fixed order. After sorting, '-' comes before '.', which puts
    // cafe.png last.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"cafe-2.png", "cafe-4.png", "cafe.png"}));
    for (const std::string& name : files) {
        Detail::DecodedImage image = ReadPng(folder / name);
        EXPECT_EQ(image.width, 40);
        EXPECT_EQ(image.height, 80);
        // This has to stop the test: the next check reads four bytes from the start.
        ASSERT_GE(image.rgba.size(), 4u);
        // The camera clears with alpha 0.2, yet the file holds alpha 255, and red is still 255
        // rather than scaled down by the alpha.
        EXPECT_EQ(std::vector<uint8_t>(image.rgba.begin(), image.rgba.begin() + 4),
                  (std::vector<uint8_t>{255, 0, 0, 255}));
    }
}

TEST_F(FramePresenterTest, WithoutAPathNothingIsSavedAndTheFramesAreStillDrawn) {
    FramePresenter::Install("", std::nullopt);
    FrameLoop::StepFrames(2, 1.0f / 60.0f);
    std::string error;
    // Having no path to write to counts as success, not as a failed screenshot.
    EXPECT_TRUE(FramePresenter::Finish(error));
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST_F(FramePresenterTest, AFolderThatGoesAwayIsOneErrorLineAndTheReasonAtTheEnd) {
    const fs::path gone = folder / "gone";
    fs::create_directory(gone);
    FramePresenter::Install((gone / "cafe.png").string(), 1);
    // The folder exists during Install and is gone before the first frame, so the failure comes
    // from saving the picture.
    fs::remove(gone);
    LogCapture log;
    FrameLoop::Step(1.0f / 60.0f);
    // At an interval of 1 this single frame is due for saving, and its failure is logged once.
    EXPECT_EQ(log.Entries(LogType::Error).size(), 1u);
    std::string error;
    EXPECT_FALSE(FramePresenter::Finish(error));
    // The reason names the plain path, not the numbered cafe-1.png.
    EXPECT_EQ(error, "cannot write the screenshot '" + (gone / "cafe.png").string() + "'");
}

}  // namespace
