// The splash image beside the streaming assets and its size on screen under each scaling mode; a missing or
// broken file gives no splash, an unknown mode is an error.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "android/AndroidBuildSettings.h"
#include "android/java/JavaException.h"
#include "android/xubridge/UtilitiesJava.h"
#include "core/errors/Exception.h"
#include "engine/loop/Application.h"
#include "engine/loop/Screen.h"
#include "engine/render/Texture2D.h"
#include "platform/bridge/SplashHelper.h"
#include "platform/bridge/SplashHelperAndroid.h"
#include "platform/bridge/SplashHelperDummy.h"
#include "platform/bridge/SplashHelperUtility.h"
#include "platform/bridge/XUAndroidJavaSingletone.h"
#include "platform/device/Utilities.h"
#include "tests/platform/bridge/BridgeFixture.h"
#include "tests/support/TemporaryFolder.h"

using namespace Modules::General;
using Engine::Vector2;

namespace {

// The fixture lays out a small package in a temporary folder, with the image under res/drawable
// next to the StreamingAssets path that the engine is given. Loading finds the file from that
// path, reads the scaling mode from the package's meta data and computes the size against the 2000
// x 1000 screen. The tests vary the file and the mode, and compare the number of live textures
// before and after a failed load to see that none is left behind.
class SplashHelperTest : public BridgeFixture {
protected:
    void SetUp() override {
        // The base comes first because it installs a new Java side. It does not reset the
        // Utilities singleton, so that is done here, or an instance from an earlier test could be
        // used.
        BridgeFixture::SetUp();
        XUAndroidJavaSingletone<Utilities>::ResetForTests();
        Engine::Screen::SetSize(2000, 1000);
        Engine::Application::SetStreamingAssetsPath((folder / "StreamingAssets").string());
        // Creates only the folder. Until WriteSplash runs there is no image, which is the state
        // the missing-image test relies on.
        std::filesystem::create_directories(Drawable());
    }
    void TearDown() override {
        // Dropped before the base takes down the Java side, in the reverse order of the set-up.
        XUAndroidJavaSingletone<Utilities>::ResetForTests();
        BridgeFixture::TearDown();
    }
    std::filesystem::path Drawable() const { return folder / "res" / "drawable"; }
    std::filesystem::path SplashFile() const {
        return Drawable() / (std::string(Android::BuildSettings::StaticSplashImageName) + ".png");
    }
    // A failed ASSERT leaves only this helper, not the calling test, which then goes on without an
    // image.
    void WriteSplash(int width, int height) const {
        ASSERT_TRUE(Engine::Texture2D(width, height).WritePng(SplashFile().string()));
    }
    static void SetMode(int mode) {
        Android::XUBridge::UtilitiesJava::SetMetaDataInt(Android::BuildSettings::SplashModeMetaDataKey, mode);
    }
    static size_t LiveTextures() { return Engine::Object::FindObjectsOfType<Engine::Texture2D>().size(); }

    TestSupport::TemporaryFolder folder{"splash"};
};

}  // namespace

TEST_F(SplashHelperTest, EachModeScalesTheImageByOneRatioToTheScreen) {
    struct Case {
        Vector2 image;
        int mode;
        Vector2 size;
    };
    // On the 2000 x 1000 screen, 4000 x 1000 has the ratios 0.5 and 1. Mode 0 takes the smaller
    // but never enlarges, giving 2000 x 500; mode 1 takes the smaller even above 1; mode 2 takes
    // the larger, so the image stays 4000 wide and overhangs. For 500 x 500 the ratios are 4 and
    // 2, so the modes give 500, 1000 and 2000 a side.
    const Case cases[] = {
        {{1000, 500}, 0, {1000, 500}},  {{1000, 500}, 1, {2000, 1000}}, {{1000, 500}, 2, {2000, 1000}},
        {{4000, 1000}, 0, {2000, 500}}, {{4000, 1000}, 1, {2000, 500}}, {{4000, 1000}, 2, {4000, 1000}},
        {{500, 500}, 0, {500, 500}},    {{500, 500}, 1, {1000, 1000}},  {{500, 500}, 2, {2000, 2000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.image.x));
        const Vector2 size = SplashHelperUtility::CalculateSplashSize(c.image, c.mode);
        EXPECT_FLOAT_EQ(size.x, c.size.x);
        EXPECT_FLOAT_EQ(size.y, c.size.y);
    }
}

TEST_F(SplashHelperTest, AnUnknownModeIsNotImplemented) {
    // Tries one value above the known modes and one below. ADD_FAILURE does not end the test, so
    // the second is tried even if the first raises nothing.
    for (int mode : {3, -1}) {
        try {
            SplashHelperUtility::CalculateSplashSize({1000, 500}, mode);
            ADD_FAILURE() << "no exception for " << mode;
        } catch (const Core::NotImplementedException& error) {
            EXPECT_EQ(error.Message(), "Splash type with value " + std::to_string(mode) + " not implemented!");
        }
    }
}

TEST_F(SplashHelperTest, LoadingReadsThePackagesImageAndSizesItByTheMetaDataMode) {
    WriteSplash(1000, 500);
    SetMode(1);
    SplashHelperAndroid helper;
    EXPECT_EQ(helper.SplashSize(), Vector2(0, 0)) << "zero before a load";

    const auto texture = helper.LoadSplash();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 1000);
    EXPECT_EQ(texture->height(), 500);
    EXPECT_EQ(texture->hideFlags(), Engine::HideFlags::DontSave);
    EXPECT_EQ(texture->wrapMode(), Engine::TextureWrapMode::Clamp);
    // Mode 1 doubles the 1000 x 500 image, as both ratios are 2. The texture keeps its own pixel
    // size; only the reported size is scaled.
    EXPECT_EQ(helper.SplashSize(), Vector2(2000, 1000));
    EXPECT_EQ(SplashHelperAndroid::SplashUrl(), "file://" + SplashFile().string());
    helper.UnloadSplash(texture);
    EXPECT_TRUE(texture) << "nothing to release on this platform";
}

TEST_F(SplashHelperTest, AMissingOrBrokenImageGivesNoSplashAndLeavesNoTexture) {
    SplashHelperAndroid helper;
    const size_t before = LiveTextures();
    EXPECT_FALSE(helper.LoadSplash()) << "missing";
    // The temporary stream is closed at the end of this statement, so the whole text is on disk
    // before the next load.
    std::ofstream(SplashFile(), std::ios::binary) << "not a png";
    EXPECT_FALSE(helper.LoadSplash()) << "broken";
    EXPECT_EQ(LiveTextures(), before);
    EXPECT_EQ(helper.SplashSize(), Vector2(0, 0));
}

// The image itself is valid here, so the error comes from the mode alone. Unlike a bad file, which
// gives an empty result, it reaches the caller, and the texture count must still be unchanged.
TEST_F(SplashHelperTest, AnUnknownModeRaisesFromLoadingAndLeavesNoTexture) {
    WriteSplash(1000, 500);
    SetMode(3);
    SplashHelperAndroid helper;
    const size_t before = LiveTextures();
    try {
        helper.LoadSplash();
        FAIL() << "no exception";
    } catch (const Core::NotImplementedException& error) {
        EXPECT_EQ(error.Message(), "Splash type with value 3 not implemented!");
    }
    EXPECT_EQ(LiveTextures(), before);
}

TEST_F(SplashHelperTest, TheForwarderMakesTheDeviceHelperAndTheDummyRefusesEverything) {
    WriteSplash(1000, 500);
    SetMode(0);
    // Built without an argument, the forwarder picks the device helper itself. In mode 0 the image
    // is smaller than the screen and keeps its size.
    SplashHelper splash;
    ASSERT_TRUE(splash.LoadSplash());
    EXPECT_EQ(splash.SplashSize(), Vector2(1000, 500));

    SplashHelperDummy dummy;
    EXPECT_THROW(dummy.SplashSize(), Core::NotImplementedException);
    EXPECT_THROW(dummy.LoadSplash(), Core::NotImplementedException);
    EXPECT_THROW(dummy.UnloadSplash({}), Core::NotImplementedException);
    // The forwarder takes ownership of a helper passed to it, and the exception from that helper
    // passes through unchanged.
    SplashHelper forwardingToDummy(std::make_unique<SplashHelperDummy>());
    EXPECT_THROW(forwardingToDummy.LoadSplash(), Core::NotImplementedException);
}

TEST_F(SplashHelperTest, TheShippedSplashLoadsAtTheSizeItsModeGives) {
    Engine::Application::SetStreamingAssetsPath(std::string(BREWDOCK_ASSETS_DIR) + "/StreamingAssets");
    Engine::Screen::SetSize(1080, 1920);
    SplashHelper splash;
    const auto texture = splash.LoadSplash();
    ASSERT_TRUE(texture) << SplashHelperAndroid::SplashUrl();
    // The mode comes from the build constant, while the load reads the meta data. No test value is
    // set here, so the comparison also requires the two to agree.
    const Vector2 expected = SplashHelperUtility::CalculateSplashSize(
        Vector2(static_cast<float>(texture->width()), static_cast<float>(texture->height())),
        Android::BuildSettings::SplashMode);
    EXPECT_EQ(splash.SplashSize(), expected);
    // A mode that fills the screen could exceed these bounds for an image of another shape, so
    // they tie the shipped image and its mode together.
    EXPECT_LE(splash.SplashSize().x, 1080.0f);
    EXPECT_LE(splash.SplashSize().y, 1920.0f);
}
