// The newer manager's pools by name and its default pool "Pool".
#include <gtest/gtest.h>

#include "framework/helpers/Pool/PoolManager.h"
#include "tests/framework/helpers/Pool/NewPoolTestSupport.h"

using Modules::General::Pool::PoolManager;
using Modules::General::Pool::PoolPtr;
using PoolTests::NewPoolWorld;

TEST(NamedPoolManager, ThePoolsAreNamedAndTheDefaultOneIsPool) {
    NewPoolWorld world;
    PoolManager& manager = PoolManager::Instance();
    EXPECT_EQ(&PoolManager::Instance(), &manager);
    // GetPool only looks up, so even the default pool is absent until Pool() makes it.
    EXPECT_FALSE(manager.GetPool("Pool"));
    PoolPtr pool = manager.Pool();
    EXPECT_EQ(manager.Pool(), pool);
    EXPECT_EQ(manager.GetPool("Pool"), pool);
    // MakePool returns the existing pool when the name is taken.
    EXPECT_EQ(manager.MakePool("Pool"), pool);
    EXPECT_NE(manager.MakePool("Other"), pool);
    // Clearing with true also takes the pool out of the manager, so the name is free and the next
    // Pool() call registers a new one.
    manager.ClearPool("Pool", true);
    EXPECT_FALSE(manager.GetPool("Pool"));
    EXPECT_NE(manager.Pool(), pool) << "a cleared default pool is made again";
    EXPECT_EQ(manager.GetPool("Pool"), manager.Pool());
}
