// The empty native texture loader: nothing exists, no handles, callbacks kept only to be forwarded.
#include <gtest/gtest.h>

#include <vector>

#include "platform/bridge/XUTextureManager.h"

using Loader = XUTextureManager::XUTextureLoader;

// An unknown path gives an empty info and the handle 0 rather than an exception, and releasing a
// handle that was never given out must not throw either.
TEST(XUTextureLoader, KnowsNoImageAndLoadsNothing) {
    Loader loader;
    const auto info = loader.GetInfo("Img/cup.png");
    EXPECT_FALSE(info.exist);
    EXPECT_EQ(info.width, 0);
    EXPECT_EQ(info.height, 0);
    EXPECT_EQ(loader.LoadTexture("Img/cup.png", true), 0u);
    EXPECT_EQ(loader.LoadTextureAsync("Img/cup.png", false), 0u);
    EXPECT_NO_THROW(loader.ReleaseTexture(7));
}

TEST(XUTextureLoader, ForwardsNativeReportsOnlyBetweenInitAndDeinit) {
    // Reports arrive through static methods, so the callbacks are shared by the whole process; the
    // reset drops those another test may have left.
    Loader::ResetForTests();
    std::vector<int> loads, fails;
    Loader loader;
    Loader::OnTextureLoad(1, 2);  // before Init: nowhere to go
    // Each load is packed as id * 10 + handle: the report (1, 2) becomes 12, and the one after
    // Deinit would add 45.
    loader.Init([&](auto id, auto handle) { loads.push_back(static_cast<int>(id * 10 + handle)); },
                [&](auto id, auto) { fails.push_back(static_cast<int>(id)); });
    Loader::OnTextureLoad(1, 2);
    Loader::OnTextureFail(3, 0);
    loader.Deinit();
    Loader::OnTextureLoad(4, 5);
    EXPECT_EQ(loads, std::vector<int>{12});
    EXPECT_EQ(fails, std::vector<int>{3});
}
