// Application, quality and screen facts: defaults, recorded requests, settable values and their reset.
#include <gtest/gtest.h>

#include "engine/loop/Application.h"
#include "engine/loop/Screen.h"
#include "engine/objects/World.h"

using namespace Engine;

// The TestWorld is what each test in this suite relies on to begin from default values, because
// the facts themselves are static and shared by the whole process.
TEST(Application, DefaultsDescribeAnAndroidPlayer) {
    TestWorld world;
    EXPECT_EQ(Application::platform(), RuntimePlatform::Android);
    EXPECT_TRUE(Application::isMobilePlatform());
    EXPECT_FALSE(Application::isEditor());
    EXPECT_FALSE(Application::isPlaying());
    EXPECT_EQ(Application::targetFrameRate(), -1);
    EXPECT_EQ(QualitySettings::vSyncCount(), 1);
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(Application::persistentDataPath(), "");
}

TEST(Application, RequestsAreRecordedNotCarriedOut) {
    TestWorld world;
    Application::OpenURL("market://details?id=com.company.product");
    Application::OpenURL("https://example.com/privacy");
    // The whole list is compared, so both the order of the requests and their number count.
    EXPECT_EQ(Application::openedUrls(),
              (std::vector<std::string>{"market://details?id=com.company.product", "https://example.com/privacy"}));
    // Read before the call, so that the later true can only come from Quit. No frame is stepped
    // here: the request and its code 3 are just stored and read back.
    EXPECT_FALSE(Application::quitRequested());
    Application::Quit(3);
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_EQ(Application::exitCode(), 3);
}

// The inner block ends the world's life before the last two checks. They read static state with no
// world alive, so the reset has to be done by the time the TestWorld is destroyed.
TEST(Application, SettableFactsReadBackAndResetForTheNextTest) {
    {
        TestWorld world;
        Application::SetInternetReachability(NetworkReachability::NotReachable);
        Application::SetPersistentDataPath("/data/files");
        Application::SetVersion("1.4.2");
        Application::SetIdentifier("x.y.game");
        // A count above the range is clamped, not refused: 9 reads back as 4.
        QualitySettings::SetVSyncCount(9);
        EXPECT_EQ(QualitySettings::vSyncCount(), 4);
        EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
        EXPECT_EQ(Application::persistentDataPath(), "/data/files");
        EXPECT_EQ(Application::version(), "1.4.2");
        EXPECT_EQ(Application::identifier(), "x.y.game");
    }
    EXPECT_EQ(Application::version(), "1.0");
    EXPECT_EQ(Application::persistentDataPath(), "");
}

TEST(Screen, SafeAreaIsTheWholeScreenUntilSet) {
    TestWorld world;
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    Screen::SetSize(720, 1280);
    Rect full = Screen::safeArea();
    EXPECT_EQ(full.width, 720.0f);
    EXPECT_EQ(full.height, 1280.0f);
    // The area starts at 60 and is 1160 high, so it ends at 1220 and leaves 60 of the 1280 free at
    // the other end.
    Screen::SetSafeArea(Rect(0, 60, 720, 1160));
    EXPECT_EQ(Screen::safeArea().y, 60.0f);
    EXPECT_EQ(Screen::safeArea().height, 1160.0f);
    Screen::SetSize(1080, 1920);  // a new size forgets the old safe area
    EXPECT_EQ(Screen::safeArea().height, 1920.0f);
}
