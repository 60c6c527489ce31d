// The small facades that do nothing, or next to nothing, on this platform.
#include <gtest/gtest.h>

#include <algorithm>

#include "android/xubridge/XUActivityJava.h"
#include "engine/loop/Application.h"
#include "engine/loop/EngineHooks.h"
#include "platform/bridge/XUApplicationVersionComparator.h"
#include "platform/bridge/XUApplicationWebViewController.h"
#include "platform/bridge/XUCountryCodeRegister.h"
#include "platform/bridge/XUMemoryWarningManager.h"
#include "platform/bridge/XURatePopupManager.h"
#include "platform/bridge/XUSwipeHandlerManager.h"
#include "platform/bridge/XUSystemSharingManager.h"
#include "platform/bridge/XUTextureManager.h"
#include "tests/platform/bridge/BridgeFixture.h"

using XUPlatformStubsTest = BridgeFixture;

// Registering marks the manager as initialized but brings no warning by itself; the handler runs
// only when MemoryWarningCallback is called.
TEST_F(XUPlatformStubsTest, MemoryWarningsRegisterButOnlyTheNativeEntryRaises) {
    int warnings = 0;
    XUMemoryWarningManager::Handler handler = [&] { ++warnings; };
    EXPECT_FALSE(XUMemoryWarningManager::IsInitialized());
    XUMemoryWarningManager::RegisterMemoryWarning(handler);
    EXPECT_TRUE(XUMemoryWarningManager::IsInitialized());
    // The first call finds the handler and raises the count to 1. The second comes after it was
    // removed, so the count stays at 1, and raising with no handlers must be harmless.
    XUMemoryWarningManager::MemoryWarningCallback();
    XUMemoryWarningManager::UnregisterMemoryWarning(handler);
    XUMemoryWarningManager::MemoryWarningCallback();
    EXPECT_EQ(warnings, 1);
}

// The calls without a check only have to return normally. The queries must give their fixed
// answers, so callers can use them without asking for the platform first.
TEST_F(XUPlatformStubsTest, NothingElseIsAvailable) {
    EXPECT_FALSE(XURatePopupManager::IsAvalaiblePopUp());
    XURatePopupManager::ShowPopUp();
    XUSwipeHandlerManager::Update();
    EXPECT_EQ(XUSwipeHandlerManager::PopHistory(), "");
    XUSystemSharingManager::Share("t", "path.png", "https://x");
    // The overload taking raw bytes must accept even data that is no valid picture, since nothing
    // is decoded.
    XUSystemSharingManager::Share("t", {1, 2, 3}, 1, 1, "https://x");
    EXPECT_EQ(XUCountryCodeRegister::LocalPlayerCountryCode(), "BY");
}

// The answer is the inverse of the activity's update flag and is read on each call, so setting the
// flag between the two checks changes the result. Without a reported update the version counts as
// the latest.
TEST_F(XUPlatformStubsTest, VersionIsLatestUnlessTheActivitySaysAnUpdateExists) {
    EXPECT_TRUE(XUApplicationVersionComparator::IsCurrentGameVersionLatest());
    Android::XUBridge::XUActivityJava::SetNeedToUpdate(true);
    EXPECT_FALSE(XUApplicationVersionComparator::IsCurrentGameVersionLatest());
}

// No view is embedded: the address goes unchanged to the application's list of opened addresses,
// and the title does not appear there.
TEST_F(XUPlatformStubsTest, WebViewOpensTheUrlThroughTheSystem) {
    XUApplicationWebViewController::ShowUrlInApplication("https://example.com/terms", "Terms");
    // A fatal check, because calling back() on an empty list is undefined behaviour.
    ASSERT_FALSE(Engine::Application::openedUrls().empty());
    EXPECT_EQ(Engine::Application::openedUrls().back(), "https://example.com/terms");
}

// Only the presence of the name is checked, so other start hooks may be registered as well and
// their order does not matter.
TEST_F(XUPlatformStubsTest, TextureManagerRegistersItsStartHook) {
    XUTextureManager::RegisterEngineStartHooks();
    auto names = Engine::EngineHooks::StartHookNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "XUTextureManager.RuntimeInitialize"), names.end());
}
