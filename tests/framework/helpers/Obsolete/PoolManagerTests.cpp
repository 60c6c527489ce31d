// The older pool manager: its own creation, one pool per template, and the pools placed under it.
#include <gtest/gtest.h>

#include "engine/objects/World.h"
#include "framework/helpers/Obsolete/PoolManager.h"
#include "tests/framework/helpers/Obsolete/PoolTestSupport.h"

using Engine::GameObject;
using Engine::Ref;
using Modules::General::Obsolete::ObjectPool;
using Modules::General::Obsolete::PoolManager;
using PoolTests::PoolWorld;

namespace {

// A manager object with pools placed under it before anything awakes, as a scene would hold them.
Ref<PoolManager> PlacedManager(const std::vector<Ref<GameObject>>& templates) {
    // Declared outside the block so that it can be returned after the scope has closed.
    Ref<PoolManager> manager;
    {
        // Until this scope closes nothing awakes, so the manager awakes with its pools already
        // below it and their templates set. Without it, the manager would awake before it had any
        // children.
        Engine::World::ConstructionScope scope;
        Ref<GameObject> managerObject = GameObject::Create("Scene pools");
        manager = managerObject->AddComponent<PoolManager>();
        int index = 0;
        for (const auto& templateObject : templates) {
            // The names follow the order of the list: "Pool 0", "Pool 1" and so on. The tests rely
            // on the same order when they index Pools().
            Ref<GameObject> poolObject = GameObject::Create("Pool " + std::to_string(index++));
            poolObject->transform()->SetParent(managerObject->transform());
            // An empty reference in the list is kept as it is and gives a pool without a template.
            poolObject->AddComponent<ObjectPool>()->templateObject = templateObject;
        }
    }
    return manager;
}

}  // namespace

TEST(ObsoletePoolManager, InstanceMakesAnObjectNamedPoolManagerOnceAndKeepsIt) {
    PoolWorld pools;
    Ref<PoolManager> manager = PoolManager::Instance();
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->name(), "PoolManager");
    EXPECT_FALSE(manager->transform()->parent()) << "not under AutoSingletons";
    EXPECT_TRUE(PoolManager::Instance() == manager);
    // The two calls to Instance above must have left a single manager in the scene.
    EXPECT_EQ(GameObject::FindObjectsOfType<PoolManager>().size(), 1u);
}

TEST(ObsoletePoolManager, PoolForObjectMakesOnePoolPerTemplateUnderTheManager) {
    PoolWorld pools;
    Ref<PoolManager> manager = PoolManager::Instance();
    // FindPool only looks up and never makes a pool, so it finds nothing before the first
    // PoolForObject.
    EXPECT_FALSE(manager->FindPool(pools.Message()));
    Ref<ObjectPool> pool = manager->PoolForObject(pools.Message());
    ASSERT_TRUE(pool);
    // A repeated request for the same template finds the pool that was made the first time.
    EXPECT_TRUE(manager->PoolForObject(pools.Message()) == pool);
    EXPECT_TRUE(manager->FindPool(pools.Message()) == pool);
    EXPECT_EQ(pool->name(), "MessagePool");
    EXPECT_TRUE(pool->transform()->parent() == manager->transform());
    EXPECT_EQ(pool->transform()->position(), Engine::Vector3::zero);
    EXPECT_TRUE(pool->templateObject == pools.Message());
    // A pool made on request starts empty and grows as needed, since nothing has told it how many
    // copies to prepare.
    EXPECT_TRUE(pool->autoExtend);
    EXPECT_EQ(pool->preInstantiateCount, 0);
    EXPECT_FALSE(manager->PoolForObject(pools.Plain()) == pool);
    // Message was asked for three times and Plain once, which gives two pools in total.
    EXPECT_EQ(manager->Pools().size(), 2u);
    // A missing template answers none rather than failing or making a pool.
    EXPECT_FALSE(manager->PoolForObject(Ref<GameObject>()));
}

TEST(ObsoletePoolManager, PlacedPoolsAreMappedByTemplateExceptDuplicatesAndPoolsWithoutOne) {
    PoolWorld pools;
    // The positions matter below: 0 and 1 share a template, 2 has none, and 3 is the only one for
    // Plain.
    Ref<PoolManager> manager = PlacedManager({pools.Message(), pools.Message(), Ref<GameObject>(), pools.Plain()});
    // Every placed pool stays in the list, including the two that the map leaves out.
    ASSERT_EQ(manager->Pools().size(), 4u);
    // Of two pools with the same template, the first one placed keeps the mapping.
    EXPECT_TRUE(manager->FindPool(pools.Message()) == manager->Pools()[0]);
    EXPECT_TRUE(manager->FindPool(pools.Plain()) == manager->Pools()[3]);
    // Instance takes up the manager already in the scene instead of making a second one.
    EXPECT_TRUE(PoolManager::Instance() == manager);
}

TEST(ObsoletePoolManager, RemovingAPoolUnmapsOnlyThatPool) {
    PoolWorld pools;
    Ref<PoolManager> manager = PlacedManager({pools.Message(), pools.Message()});
    // Both are taken before anything is removed, because a removal shifts the positions in
    // Pools().
    const Ref<ObjectPool> original = manager->Pools()[0];
    const Ref<ObjectPool> duplicate = manager->Pools()[1];
    manager->RemoveObjectPool(duplicate);
    EXPECT_EQ(manager->Pools().size(), 1u);
    // The duplicate shares its template with the original, so a removal that went by template
    // alone would unmap the wrong pool. The entry may go only when it points to the pool being
    // removed.
    EXPECT_TRUE(manager->FindPool(pools.Message()) == original);
    manager->RemoveObjectPool(original);
    EXPECT_TRUE(manager->Pools().empty());
    EXPECT_FALSE(manager->FindPool(pools.Message()));
    // A later request makes a new pool.
    EXPECT_FALSE(manager->PoolForObject(pools.Message()) == original);
}

TEST(ObsoletePoolManager, ADestroyedPoolIsReplacedOnTheNextRequest) {
    PoolWorld pools;
    Ref<PoolManager> manager = PoolManager::Instance();
    Ref<ObjectPool> pool = manager->PoolForObject(pools.Message());
    // This goes around RemoveObjectPool, so the manager is not told and has to notice on its own
    // that the pool is gone.
    Engine::Object::DestroyImmediate(pool->gameObject());
    // A destroyed pool counts as absent, even though nobody removed it from the manager.
    EXPECT_FALSE(manager->FindPool(pools.Message()));
    EXPECT_TRUE(manager->PoolForObject(pools.Message()));
}

TEST(ObsoletePoolManager, PoolObjectsRootIsMadeAgainAfterItWasDestroyed) {
    PoolWorld pools;
    Ref<PoolManager> manager = PoolManager::Instance();
    Ref<Engine::Transform> root = manager->PoolObjectsRoot();
    // The root is kept between calls, so objects parked early share one parent.
    EXPECT_TRUE(manager->PoolObjectsRoot() == root);
    // Drops the root behind the manager's back. The next call must see that the stored one is dead
    // and make another, or Push would park under a destroyed transform.
    Engine::Object::DestroyImmediate(root->gameObject());
    Ref<Engine::Transform> again = manager->PoolObjectsRoot();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->name(), "PoolObjectsRoot");
}
