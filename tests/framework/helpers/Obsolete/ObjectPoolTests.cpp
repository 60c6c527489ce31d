// The older pool: LIFO reuse, copies named as their template, where and how copies are parked, and the callbacks.
#include <gtest/gtest.h>

#include "core/errors/Exception.h"
#include "engine/objects/World.h"
#include "framework/helpers/Obsolete/ObjectPool.h"
#include "framework/helpers/Obsolete/PoolManager.h"
#include "framework/helpers/Obsolete/PoolableObjectInfo.h"
#include "tests/framework/helpers/Obsolete/PoolTestSupport.h"

using Engine::GameObject;
using Engine::Ref;
using Engine::Vector3;
using Modules::General::Obsolete::ObjectPool;
using Modules::General::Obsolete::PoolableObjectInfo;
using Modules::General::Obsolete::PoolManager;
using PoolTests::Journal;
using PoolTests::PoolWorld;

namespace {

// Checks the four marks that Push leaves on an object. The parent is passed in because it depends
// on timing: PoolObjectsRoot before the pool has started, the pool's own transform afterwards. The
// object must already carry a PoolableObjectInfo, since the result of GetComponent is used without
// a check.
void ExpectParked(const Ref<GameObject>& object, const Ref<Engine::Transform>& parent) {
    EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(object->transform()->position(), Vector3(0.0f, 0.0f, -1000.0f));
    EXPECT_TRUE(object->transform()->parent() == parent);
    EXPECT_TRUE(object->GetComponent<PoolableObjectInfo>()->inPool);
}

}  // namespace

TEST(ObjectPool, TheLastCopyParkedComesBackFirstThenNewOnesAreMade) {
    PoolWorld pools;
    Ref<ObjectPool> pool = PoolManager::Instance()->PoolForObject(pools.Message());
    Ref<GameObject> first = pool->Pop();
    Ref<GameObject> second = pool->Pop();
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(first == second);
    pool->Push(first);
    pool->Push(second);
    // Both copies are held now, with second on top because it was pushed last, so the pops below
    // must run in the reverse of the push order.
    EXPECT_EQ(pool->GetObjectsCount(), 2);
    EXPECT_TRUE(pool->Pop() == second);
    EXPECT_TRUE(pool->Pop() == first);
    // The stack is empty again, so this Pop has to make a copy instead of reusing one of the two
    // still in use.
    Ref<GameObject> third = pool->Pop();
    EXPECT_FALSE(third == first || third == second);
    // A copy made by Pop goes straight to the caller and is not counted as held.
    EXPECT_EQ(pool->currentCount, 0);
}

TEST(ObjectPool, ANewCopyIsNamedExactlyAsTheTemplateAndBelongsToThePool) {
    PoolWorld pools;
    Ref<ObjectPool> pool = PoolManager::Instance()->PoolForObject(pools.Message());
    // Calls the making step directly, so the checks below see a copy that has been through neither
    // Push nor Pop.
    Ref<GameObject> copy = pool->CreateNewObject();
    // The template's builder calls its root "Built message", yet the copy bears the last part of
    // the resource path, with nothing added to it.
    EXPECT_EQ(copy->name(), "Message");
    EXPECT_TRUE(copy->GetComponent<PoolableObjectInfo>()->poolReference == pool);
    EXPECT_FALSE(copy->GetComponent<PoolableObjectInfo>()->inPool);
    // This is the local position that the template's builder gives its root, not the parking place
    // at z = -1000.
    EXPECT_EQ(copy->transform()->position(), Vector3(1.0f, 2.0f, 3.0f)) << "a new copy is not parked";
    EXPECT_EQ(pool->GetObjectsCount(), 0);
}

TEST(ObjectPool, ASceneObjectTemplateIsCopiedAsItStandsAndNamedExactlyAsIt) {
    PoolWorld pools;
    Ref<GameObject> row = pools.Row();
    Ref<ObjectPool> pool = PoolManager::Instance()->PoolForObject(row);
    // A pool's object is named after its template with "Pool" added, here "Row" + "Pool".
    EXPECT_EQ(pool->gameObject()->name(), "RowPool");

    Ref<GameObject> copy = pool->Pop();
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy == row);
    EXPECT_EQ(copy->name(), "Row");
    // The row itself is hidden, so the copy can only be active because Pop activated it.
    EXPECT_TRUE(copy->activeSelf());
    // The caption was set on the live row after it was created, so finding it here shows that the
    // copy takes the row's current state.
    EXPECT_EQ(copy->GetComponent<PoolTests::Caption>()->text, "Latte");
    EXPECT_TRUE(copy->GetComponent<PoolableObjectInfo>()->poolReference == pool);
    // Pooling must leave the template as it was: still hidden, and without the PoolableObjectInfo
    // that its copies receive.
    EXPECT_FALSE(row->activeSelf());
    EXPECT_FALSE(row->GetComponent<PoolableObjectInfo>());
    pool->Push(copy);
    EXPECT_TRUE(pool->Pop() == copy);
}

TEST(ObjectPool, APoolThatDoesNotGrowGivesNoneWhenEmptyAndMakesNothing) {
    PoolWorld pools;
    Ref<ObjectPool> pool = PoolManager::Instance()->PoolForObject(pools.Message());
    Ref<GameObject> parked = pool->Pop();
    pool->Push(parked);
    // Growth is turned off only now, because the first Pop above found an empty pool and needed it
    // to make the copy.
    pool->autoExtend = false;
    EXPECT_TRUE(pool->Pop() == parked);
    // Counted after the parked copy has been taken, so the comparison covers the empty Pop alone.
    // It would also expose a copy that was made and then not returned.
    const auto held = Engine::World::HeldObjectCount();
    EXPECT_FALSE(pool->Pop());
    EXPECT_EQ(Engine::World::HeldObjectCount(), held);
}

TEST(ObjectPool, PushParksTheObjectInactiveAtTheParkingPlaceAfterItsCallbacks) {
    PoolWorld pools;
    Ref<ObjectPool> pool = PoolManager::Instance()->PoolForObject(pools.Message());
    PoolWorld::Frame();  // the pool starts: its own transform becomes the parking parent
    Ref<GameObject> copy = pool->Pop();
    // Drops what the Pop above recorded, so the journal holds the callbacks of Push alone.
    pools.journal->clear();

    pool->Push(copy);
    // OnReturnToPool reaches the root and then its child, while OnPush reaches the root alone and
    // comes last.
    EXPECT_EQ(*pools.journal, (Journal{"root.OnReturnToPool", "label.OnReturnToPool", "root.OnPush"}));
    ExpectParked(copy, pool->transform());
    EXPECT_EQ(pool->currentCount, 1);
}

TEST(ObjectPool, PopActivatesRunsThePreActionThenOnCreateFromPoolThenOnPop) {
    PoolWorld pools;
    Ref<ObjectPool> pool = PoolManager::Instance()->PoolForObject(pools.Message());
    // Parks a copy first, so the Pop below takes one from the stack rather than making it.
    pool->Push(pool->CreateNewObject());
    pools.journal->clear();

    // Recorded inside the action, because looking at the object after Pop could not tell whether
    // it was activated before or after the action ran.
    bool activeInPreAction = false;
    Ref<GameObject> popped = pool->Pop([&](const Ref<GameObject>& object) {
        activeInPreAction = object->activeSelf();
        pools.journal->push_back("preAction");
    });
    EXPECT_TRUE(activeInPreAction);
    // The action runs before any callback, so a caller can fill in the object before its
    // components hear OnCreateFromPool. OnPop goes to the root alone, as OnPush does.
    EXPECT_EQ(*pools.journal, (Journal{"preAction", "root.OnCreateFromPool", "label.OnCreateFromPool", "root.OnPop"}));
    EXPECT_FALSE(popped->GetComponent<PoolableObjectInfo>()->inPool);
}

TEST(ObjectPool, APushBeforeThePoolStartedParksUnderPoolObjectsRootAndLaterOnesUnderThePool) {
    PoolWorld pools;
    Ref<PoolManager> manager = PoolManager::Instance();
    Ref<ObjectPool> pool = manager->PoolForObject(pools.Message());
    // No frame has run yet, so the pool has not started and does not yet park under its own
    // transform.
    Ref<GameObject> early = pool->CreateNewObject();
    pool->Push(early);
    ExpectParked(early, manager->PoolObjectsRoot());
    EXPECT_EQ(manager->PoolObjectsRoot()->name(), "PoolObjectsRoot");
    // The shared root stands at the top of the scene, not under the manager.
    EXPECT_FALSE(manager->PoolObjectsRoot()->parent());

    // The frame runs the pool's pending start. The same steps repeated after it must park under
    // the pool itself.
    PoolWorld::Frame();
    Ref<GameObject> late = pool->CreateNewObject();
    pool->Push(late);
    ExpectParked(late, pool->transform());
}

TEST(ObjectPool, StartingMakesAndParksThePreInstantiatedCopies) {
    PoolWorld pools;
    Ref<GameObject> holder = GameObject::Create("Placed pool");
    Ref<ObjectPool> pool = holder->AddComponent<ObjectPool>();
    // The template and the count are set before the first frame, because starting the pool is what
    // reads them.
    pool->templateObject = pools.Message();
    pool->preInstantiateCount = 3;
    PoolWorld::Frame();
    EXPECT_EQ(pool->GetObjectsCount(), 3);
    // All three copies are parked under the pool's own object, so the start must set the parking
    // parent before it parks them.
    EXPECT_EQ(holder->transform()->childCount(), 3);
    for (const auto& child : holder->transform()->GetChildren()) ExpectParked(child->gameObject(), holder->transform());
}

TEST(ObjectPool, MakingACopyWithoutATemplateFailsNamingThePool) {
    PoolWorld pools;
    Ref<ObjectPool> pool = GameObject::Create("Empty pool")->AddComponent<ObjectPool>();
    // Growth must be on here: an empty pool that does not grow returns none and would never reach
    // the missing template.
    pool->autoExtend = true;
    try {
        pool->Pop();
        // Reached only if Pop returns normally; without it the test would pass when nothing is
        // thrown.
        ADD_FAILURE();
    } catch (const Core::InvalidOperationException& error) {
        EXPECT_EQ(error.Message(), "Missing template in pool : Empty pool");
    }
}

TEST(ObjectPool, APushOfAnObjectAlreadyParkedOrOfNoneChangesNothing) {
    PoolWorld pools;
    Ref<ObjectPool> pool = PoolManager::Instance()->PoolForObject(pools.Message());
    Ref<GameObject> copy = pool->CreateNewObject();
    pool->Push(copy);
    // From here on, anything in the journal would come from the repeated push or the push of none.
    pools.journal->clear();
    pool->Push(copy);
    pool->Push(Ref<GameObject>());
    EXPECT_EQ(pool->GetObjectsCount(), 1);
    EXPECT_TRUE(pools.journal->empty());
    // With growth off, two pops show how often the copy is held. Had the second push stored it
    // again, the second Pop would hand the same object to a second user.
    pool->autoExtend = false;
    EXPECT_TRUE(pool->Pop() == copy);
    EXPECT_FALSE(pool->Pop());
}

TEST(ObjectPool, AForeignObjectPushedInJoinsThePool) {
    PoolWorld pools;
    Ref<ObjectPool> pool = PoolManager::Instance()->PoolForObject(pools.Message());
    Ref<GameObject> stranger = GameObject::Create("Stranger");
    // The stranger was not made by the pool and has no PoolableObjectInfo, so Push has to add one
    // and point it at this pool.
    pool->Push(stranger);
    // No frame has run, so the parking parent is still the manager's PoolObjectsRoot.
    ExpectParked(stranger, PoolManager::Instance()->PoolObjectsRoot());
    EXPECT_TRUE(stranger->GetComponent<PoolableObjectInfo>()->poolReference == pool);
}

TEST(ObjectPool, CopiesDestroyedWhileParkedAreSkipped) {
    PoolWorld pools;
    Ref<ObjectPool> pool = PoolManager::Instance()->PoolForObject(pools.Message());
    Ref<GameObject> kept = pool->CreateNewObject();
    Ref<GameObject> lost = pool->CreateNewObject();
    pool->Push(kept);
    // The copy about to be destroyed is pushed last, so it lies on top and Pop meets it before the
    // living one.
    pool->Push(lost);
    Engine::Object::DestroyImmediate(lost);
    // Two were pushed and one was destroyed, and the count covers the living ones alone.
    EXPECT_EQ(pool->GetObjectsCount(), 1);
    EXPECT_TRUE(pool->Pop() == kept);
}

TEST(ObjectPool, PopObjectForUnloadTakesACopyWithoutWakingIt) {
    PoolWorld pools;
    Ref<ObjectPool> pool = PoolManager::Instance()->PoolForObject(pools.Message());
    Ref<GameObject> copy = pool->CreateNewObject();
    pool->Push(copy);
    pools.journal->clear();
    // Unlike Pop, this neither activates the copy nor runs its callbacks, so an object on its way
    // out is not woken first.
    EXPECT_TRUE(pool->PopObjectForUnload() == copy);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_TRUE(pools.journal->empty());
    EXPECT_EQ(pool->GetStackLength(), 0);
    // Pools made by PoolForObject grow on Pop, but this call gives none when the stack is empty
    // instead of making a copy.
    EXPECT_FALSE(pool->PopObjectForUnload());
}
