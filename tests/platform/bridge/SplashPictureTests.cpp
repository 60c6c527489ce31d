// The shipped splash drawn headless on a 1080 x 1920 interface at the size its mode gives, as the loader shows it
// over the package's window background; BREWDOCK_SPLASH_PNG names a file to keep the picture in.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "android/AndroidRuntime.h"
#include "core/tasks/MainThreadContext.h"
#include "engine/loop/Application.h"
#include "engine/loop/Screen.h"
#include "engine/ui/RawImage.h"
#include "platform/bridge/SplashHelper.h"
#include "platform/bridge/XUAndroidJavaSingletone.h"
#include "platform/device/Utilities.h"
#include "tests/engine/ui/CanvasRig.h"
#include "tests/support/TemporaryFolder.h"

using namespace UiTests;

namespace {

// The fixture installs the Java side, points the engine at the shipped assets and owns a canvas
// rig of the same size as the screen. The test loads the splash through the forwarder, places it
// as a raw image over a plain background and renders the canvas. It checks the rectangle first and
// then single pixels of the picture, which it also writes as a PNG.
class SplashPictureTest : public ::testing::Test {
protected:
    SplashPictureTest() {
        Android::Runtime::ResetForTests();
        Core::MainThreadContext::Install();
        Android::Runtime::Install();
        XUAndroidJavaSingletone<Modules::General::Utilities>::ResetForTests();
        Engine::Screen::SetSize(1080, 1920);
        Engine::Application::SetStreamingAssetsPath(std::string(BREWDOCK_ASSETS_DIR) + "/StreamingAssets");
    }
    ~SplashPictureTest() override {
        XUAndroidJavaSingletone<Modules::General::Utilities>::ResetForTests();
        Android::Runtime::ResetForTests();
    }

    // As a member it is built before the constructor body runs and destroyed after the destructor
    // body, so it outlives the Java side.
    CanvasRig rig{1080, 1920};
};

constexpr Pixel kWindowBackground{246, 240, 230, 255};
constexpr Pixel kMilk{246, 234, 212, 255};

// Each channel, alpha included, may be off by up to 3. The two colours above differ by 18 in blue,
// so no pixel can pass for both.
bool Near(const Pixel& a, const Pixel& b) {
    for (int i = 0; i < 4; ++i)
        if (std::abs(a[i] - b[i]) > 3) return false;
    return true;
}

}  // namespace

TEST_F(SplashPictureTest, TheShippedSplashSitsInTheMiddleAtItsComputedSize) {
    // Added before the splash, so that it lies behind it and shows through the transparent parts.
    rig.Element("Background")->gameObject()->AddComponent<Image>()->SetColor(Color32(246, 240, 230, 255));
    Modules::General::SplashHelper splash;
    auto texture = splash.LoadSplash();
    ASSERT_TRUE(texture);
    const Vector2 size = splash.SplashSize();
    auto rect = rig.Element("Splash", {}, Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f));
    rect->SetSizeDelta(size);
    rect->gameObject()->AddComponent<RawImage>()->SetTexture(texture);
    // The centre is half the screen, 540 and 960. A splash of 1080 x 1080, for instance, would
    // have to cover 0 to 1080 across and 420 to 1500 down.
    EXPECT_EQ(rig.PixelRect(rect),
              (std::array<int, 4>{540 - static_cast<int>(size.x) / 2, 960 - static_cast<int>(size.y) / 2,
                                  540 + static_cast<int>(size.x) / 2, 960 + static_cast<int>(size.y) / 2}));

    const RenderTexture& picture = rig.Render();
    TestSupport::TemporaryFolder folder("splash-picture");
    // getenv gives null when the variable is not set, and the picture then goes into the temporary
    // folder.
    const char* keep = std::getenv("BREWDOCK_SPLASH_PNG");
    const std::filesystem::path file = keep ? std::filesystem::path(keep) : folder / "splash.png";
    ASSERT_TRUE(picture.WritePng(file.string()));

    EXPECT_TRUE(Near(PixelAt(picture, 540, 960), kMilk)) << "the heart in the middle";
    // Five pixels inside the left edge at half height, still within the splash rectangle, so the
    // background colour here shows that the image's transparency was blended.
    EXPECT_TRUE(Near(PixelAt(picture, 540 - static_cast<int>(size.x) / 2 + 5, 960), kWindowBackground))
        << "transparent around the saucer";
    EXPECT_TRUE(Near(PixelAt(picture, 20, 20), kWindowBackground));
}
