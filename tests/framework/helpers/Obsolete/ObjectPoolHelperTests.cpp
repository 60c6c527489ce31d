// Cloning through pools while playing, plain copies otherwise, and giving objects back or destroying them.
#include <gtest/gtest.h>

#include "engine/loop/Application.h"
#include "framework/helpers/Obsolete/ObjectPoolHelper.h"
#include "framework/helpers/Obsolete/PoolManager.h"
#include "framework/helpers/Obsolete/PoolableObjectInfo.h"
#include "tests/framework/helpers/Obsolete/PoolTestSupport.h"

using Engine::GameObject;
using Engine::Ref;
using Modules::General::Obsolete::ObjectPool;
using Modules::General::Obsolete::ObjectPoolHelper;
using Modules::General::Obsolete::PoolableObjectInfo;
using Modules::General::Obsolete::PoolManager;
using PoolTests::PoolWorld;

// Follows objects through cloning and return. While the application plays, Clone takes a copy from
// the template's pool, creating one on request, and ReturnToPool parks that copy for reuse.
// Without a usable pool Clone makes a plain copy, and ReturnToPool destroys an object that has no
// PoolableObjectInfo. That component links a copy to its pool, so the tests look for it to see
// which path was taken. PoolWorld sets up the scene, and play begins with its first Frame.
TEST(ObjectPoolHelper, ClonesThroughTheTemplatesPoolWhilePlaying) {
    PoolWorld pools;
    PoolWorld::Frame();
    ASSERT_TRUE(Engine::Application::isPlaying());
    int preActions = 0;
    Ref<GameObject> copy =
        ObjectPoolHelper::Clone(pools.Message(), true, [&](const Ref<GameObject>&) { ++preActions; });
    Ref<ObjectPool> pool = PoolManager::Instance()->FindPool(pools.Message());
    ASSERT_TRUE(pool);
    EXPECT_TRUE(copy->GetComponent<PoolableObjectInfo>()->poolReference == pool);
    EXPECT_EQ(preActions, 1);

    ObjectPoolHelper::ReturnToPool(copy);
    // The parked copy is handed out again, so this is the same object and not merely an equal one.
    EXPECT_TRUE(ObjectPoolHelper::Clone(pools.Message(), true) == copy);
}

TEST(ObjectPoolHelper, MakesAPlainCopyNamedAsTheTemplateWithoutAPoolOrWhenNotPlaying) {
    PoolWorld pools;
    // No frame has run yet, so even a request to create a pool must end in a plain copy.
    ASSERT_FALSE(Engine::Application::isPlaying());
    int preActions = 0;
    Ref<GameObject> early =
        ObjectPoolHelper::Clone(pools.Message(), true, [&](const Ref<GameObject>&) { ++preActions; });
    EXPECT_EQ(early->name(), "Message");
    EXPECT_FALSE(early->GetComponent<PoolableObjectInfo>());
    // InstanceIfExist looks without creating, which shows that cloning outside play does not bring
    // up the manager.
    EXPECT_FALSE(PoolManager::InstanceIfExist());

    PoolWorld::Frame();
    // The application is playing now, but this template has no pool and none is requested.
    Ref<GameObject> unpooled =
        ObjectPoolHelper::Clone(pools.Plain(), false, [&](const Ref<GameObject>&) { ++preActions; });
    EXPECT_EQ(unpooled->name(), "Plain");
    EXPECT_FALSE(unpooled->GetComponent<PoolableObjectInfo>());
    // One counter serves both clones: the action runs for pooled copies only.
    EXPECT_EQ(preActions, 0);
}

TEST(ObjectPoolHelper, ASceneObjectIsClonedUnderItsOwnNameWithOrWithoutAPool) {
    struct Case {
        const char* path;
        bool playing;
        bool autocreatepool;
        bool pooled;
    };
    const Case cases[] = {
        {"not playing", false, true, false},
        {"playing without a pool", true, false, false},
        {"playing through a new pool", true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        PoolWorld pools;
        // Play has to begin before the row is cloned, because Clone picks its path from the state
        // at that moment.
        if (c.playing) PoolWorld::Frame();
        Ref<GameObject> row = pools.Row();
        Ref<GameObject> copy = ObjectPoolHelper::Clone(row, c.autocreatepool);
        ASSERT_TRUE(copy);
        EXPECT_FALSE(copy == row);
        EXPECT_EQ(copy->name(), "Row");
        EXPECT_EQ(copy->GetComponent<PoolTests::Caption>()->text, "Latte");
        // Name and caption are the same on all paths; only the pool component tells them apart.
        EXPECT_EQ(static_cast<bool>(copy->GetComponent<PoolableObjectInfo>()), c.pooled);
    }
}

TEST(ObjectPoolHelper, ATemplateCarryingPoolInfoUsesItsOwnPoolEvenWithoutAutoCreate) {
    PoolWorld pools;
    Engine::Resources::RegisterTemplate("Templates/Pooled", [] {
        auto root = GameObject::Create("Pooled");
        // The component sits on the template itself, which is enough for Clone to use a pool
        // without being asked to create one.
        root->AddComponent<PoolableObjectInfo>();
        return root;
    });
    Ref<GameObject> templateObject = Engine::Resources::Load<GameObject>("Templates/Pooled");
    PoolWorld::Frame();
    Ref<GameObject> copy = ObjectPoolHelper::Clone(templateObject);
    // Read after the clone, when the template's own component must refer to the pool that served
    // the copy.
    Ref<ObjectPool> pool = templateObject->GetComponent<PoolableObjectInfo>()->poolReference;
    ASSERT_TRUE(pool);
    EXPECT_TRUE(PoolManager::Instance()->FindPool(templateObject) == pool);
    EXPECT_TRUE(copy->GetComponent<PoolableObjectInfo>()->poolReference == pool);
}

TEST(ObjectPoolHelper, AnEmptyPoolThatDoesNotGrowFallsBackToAPlainCopy) {
    PoolWorld pools;
    PoolWorld::Frame();
    // The new pool holds no parked copies, and with autoExtend off it may not make one, so Clone
    // has to go elsewhere.
    PoolManager::Instance()->PoolForObject(pools.Message())->autoExtend = false;
    Ref<GameObject> copy = ObjectPoolHelper::Clone(pools.Message(), true);
    EXPECT_EQ(copy->name(), "Message");
    EXPECT_FALSE(copy->GetComponent<PoolableObjectInfo>());
}

TEST(ObjectPoolHelper, ReturnToPoolDestroysAnObjectWithoutPoolInfo) {
    PoolWorld pools;
    Ref<GameObject> sound = GameObject::Create("One-shot sound");
    ObjectPoolHelper::ReturnToPool(sound);
    EXPECT_TRUE(sound) << "destroyed at the end of the frame";
    // Destruction is deferred, so the reference turns empty only after a frame has run.
    PoolWorld::Frame();
    EXPECT_FALSE(sound);
    // An empty reference is accepted and ignored.
    ObjectPoolHelper::ReturnToPool(Ref<GameObject>());
}

TEST(ObjectPoolHelper, ReturnToPoolLeavesAnObjectWithInfoButNoPoolWhereItIs) {
    PoolWorld pools;
    Ref<GameObject> object = GameObject::Create("Orphan");
    object->AddComponent<PoolableObjectInfo>();
    object->transform()->SetPosition({4, 5, 6});
    ObjectPoolHelper::ReturnToPool(object);
    // A frame runs so that a deferred destruction would show; the object must survive, active and
    // in place.
    PoolWorld::Frame();
    ASSERT_TRUE(object);
    EXPECT_TRUE(object->activeSelf());
    EXPECT_EQ(object->transform()->position(), Engine::Vector3(4, 5, 6));
}

TEST(ObjectPoolHelper, ReturningAParkedCopyAgainDoesNothing) {
    PoolWorld pools;
    Ref<ObjectPool> pool = PoolManager::Instance()->PoolForObject(pools.Message());
    Ref<GameObject> copy = pool->Pop();
    ObjectPoolHelper::ReturnToPool(copy);
    // Clears what the first return recorded, so that any entry found later comes from the second.
    pools.journal->clear();
    ObjectPoolHelper::ReturnToPool(copy);
    // Parking the copy twice would count it twice and let two callers receive the same object.
    EXPECT_EQ(pool->GetObjectsCount(), 1);
    EXPECT_TRUE(pools.journal->empty());
    EXPECT_TRUE(copy) << "parked copies are never destroyed";
}

TEST(PoolableObjectInfo, GetPoolFindsOrMakesThePoolOfItsOwnObject) {
    PoolWorld pools;
    Ref<GameObject> object = GameObject::Create("Loose");
    Ref<PoolableObjectInfo> info = object->AddComponent<PoolableObjectInfo>();
    Ref<ObjectPool> pool = info->GetPool();
    ASSERT_TRUE(pool);
    // An object without a pool becomes the template of its own new pool, and the second call below
    // finds that pool instead of making another.
    EXPECT_TRUE(pool->templateObject == object);
    EXPECT_TRUE(info->GetPool() == pool);
    EXPECT_TRUE(info->CachedTransform() == object->transform());
}
