// The popup service starts the native manager; popups before that fail there.
#include <gtest/gtest.h>

#include "core/errors/Exception.h"
#include "framework/SystemPopupService.h"
#include "platform/bridge/XUSystemPopupManager.h"

namespace {

// Checks that showing a popup throws InvalidOperationException until InitializeService has brought
// up the native manager and called back before returning; the manager's state is static, so it is
// reset at both ends.
TEST(SystemPopupService, InitializesTheNativeManagerAndCompletes) {
    XUSystemPopupManager::ResetForTests();
    Modules::General::SystemPopupService popups;
    EXPECT_THROW(popups.ShowPopupWithoutButtons("t", "m"), Core::InvalidOperationException);
    bool completed = false;
    popups.InitializeService(
        nullptr, [&] { completed = true; }, nullptr);
    EXPECT_TRUE(completed);
    EXPECT_TRUE(XUSystemPopupManager::IsInitialized());
    XUSystemPopupManager::ResetForTests();
}

}  // namespace
