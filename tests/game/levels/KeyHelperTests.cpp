// The level's key: taken by the stream once, nothing without a key in play.
#include <gtest/gtest.h>

#include "engine/loop/FrameLoop.h"
#include "engine/objects/World.h"
#include "game/levels/KeyHelper.h"

namespace {

TEST(KeyHelper, WithoutAKeyInPlayTakingDoesNothing) {
    Engine::TestWorld world;
    KeyHelper keys;
    EXPECT_FALSE(keys.ExistsInGameKey());
    EXPECT_NO_THROW(keys.TakeKey());
    EXPECT_FALSE(keys.ExistsInGameKey());
}

TEST(KeyHelper, AKeyIsTakenOnceAndLeavesTheScene) {
    Engine::TestWorld world;
    KeyHelper keys;
    auto key = Engine::GameObject::Create("Key");
    keys.SetActiveKey(key);
    EXPECT_TRUE(keys.ExistsInGameKey());
    keys.TakeKey();
    EXPECT_FALSE(keys.ExistsInGameKey());
    keys.TakeKey();  // a second hit in the same frame
    Engine::FrameLoop::Step(1.0f / 60.0f);
    EXPECT_FALSE(key);
}

}  // namespace
