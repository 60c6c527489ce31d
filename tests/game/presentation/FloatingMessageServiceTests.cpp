// Hiding every floating message at once: each shrinks away, goes back to its pool and leaves the list.
#include <gtest/gtest.h>

#include "engine/loop/FrameLoop.h"
#include "engine/objects/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "framework/helpers/Obsolete/ObjectPool.h"
#include "framework/helpers/Obsolete/PoolableObjectInfo.h"
#include "game/presentation/FloatingMessageService.h"
#include "tests/gameplay/GameplayTestSupport.h"

namespace {

using Engine::GameObject;
using Engine::Ref;
using Modules::General::Obsolete::ObjectPool;
using Modules::General::Obsolete::PoolableObjectInfo;

class FloatingMessages : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::TweenManager::AttachToFrameLoop();
        pool = GameObject::Create("Pool")->AddComponent<ObjectPool>();
    }
    Ref<FloatingMessage> Message(const char* name, float hideDuration) {
        auto object = GameObject::Create(name);
        object->AddComponent<PoolableObjectInfo>()->poolReference = pool;
        auto message = object->AddComponent<FloatingMessage>();
        message->vfxRoot = GameObject::Create("Vfx");
        message->hideDuration = hideDuration;
        service.AddActiveMessage(message);
        return message;
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::FrameLoop::Step(0.02f);
    }

    GameplayTests::ContentWorld content;
    Ref<ObjectPool> pool;
    FloatingMessageService service;
};

TEST_F(FloatingMessages, HidingAllShrinksEachAwayThenParksItInItsPool) {
    auto first = Message("First", 0.1f);
    auto second = Message("Second", 0.1f);
    ASSERT_EQ(service.ActiveMessages().size(), 2u);
    service.HideAllMessages();
    Frames(2);
    EXPECT_TRUE(first->gameObject()->activeSelf());  // still shrinking
    EXPECT_LT(first->transform()->localScale().x, 1.0f);
    Frames(5);
    EXPECT_TRUE(service.ActiveMessages().empty());
    for (const auto& message : {first, second}) {
        ASSERT_TRUE(message);
        EXPECT_FALSE(message->gameObject()->activeSelf());
        EXPECT_FALSE(message->vfxRoot->activeSelf());
        EXPECT_FALSE(message->IsShowing());
    }
    EXPECT_EQ(pool->GetObjectsCount(), 2);
}

TEST_F(FloatingMessages, HidingTwiceOrAHiddenMessageDoesNothingMore) {
    auto message = Message("Only", 0.0f);
    int hidden = 0;
    message->SetOnHideCallback([&] { ++hidden; });
    service.HideAllMessages();
    service.HideAllMessages();
    Frames(3);
    message->Hide();
    Frames(2);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(pool->GetObjectsCount(), 1);
}

TEST_F(FloatingMessages, AnInactiveMessageHidesAtOnceAndADestroyedOneIsForgotten) {
    auto inactive = Message("Inactive", 0.5f);
    auto destroyed = Message("Destroyed", 0.5f);
    Engine::Object::DestroyImmediate(destroyed->gameObject());
    inactive->gameObject()->SetActive(false);  // disabling a showing message hides it
    EXPECT_FALSE(inactive->IsShowing());
    service.HideAllMessages();
    EXPECT_TRUE(service.ActiveMessages().empty());
    EXPECT_EQ(pool->GetObjectsCount(), 1);
}

}  // namespace
