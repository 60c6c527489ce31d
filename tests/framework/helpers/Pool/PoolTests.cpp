// The newer pools: units reused in the order given back, the work and idle anchors, clearing, and plain objects.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/loop/FrameLoop.h"
#include "engine/objects/GameObject.h"
#include "framework/helpers/Pool/Pool.h"
#include "framework/helpers/Pool/PoolManager.h"
#include "tests/framework/helpers/Pool/NewPoolTestSupport.h"

using Engine::GameObject;
using Engine::Ref;
using Modules::General::Pool::PoolManager;
using Modules::General::Pool::PoolPtr;
using Modules::General::Pool::PoolTemplate;
using Modules::General::Pool::PoolUnitStateType;
using PoolTests::NewPoolWorld;
using PoolTests::Order;
using PoolTests::Resettable;
using PoolTests::Unused;

TEST(Pool, UnitsAreReusedInTheOrderTheyWereGivenBack) {
    NewPoolWorld world;
    PoolPtr pool = PoolManager::Instance().Pool();
    Ref<GameObject> first = pool->TakeSceneObject(world.cup);
    Ref<GameObject> second = pool->TakeSceneObject(world.cup);
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(first == second);
    EXPECT_EQ(first->name(), "Cup");
    EXPECT_TRUE(pool->Restore(first));
    EXPECT_TRUE(pool->Restore(second));
    // The unit given back first leaves first, so these pools work as a queue, where the older
    // ObjectPool works as a stack.
    EXPECT_TRUE(pool->TakeSceneObject(world.cup) == first);
    EXPECT_TRUE(pool->TakeSceneObject(world.cup) == second);
    // Four takes needed two copies, because the last two reused idle units.
    EXPECT_EQ(pool->CreatedCount(), 2);
}

TEST(Pool, AUnitGivenBackTwiceIsMovedOnce) {
    NewPoolWorld world;
    PoolPtr pool = PoolManager::Instance().Pool();
    Ref<GameObject> cup = pool->TakeSceneObject(world.cup);
    EXPECT_TRUE(pool->Restore(cup));
    // Still answers true, since the pool knows the unit, but the unit is already idle and nothing
    // more may happen to it.
    EXPECT_TRUE(pool->Restore(cup));
    auto group = pool->GetUnitGroup(world.cup);
    // A second entry in the idle list would hand the same cup to two users at once.
    EXPECT_EQ(group->idleList.size(), 1u);
    EXPECT_TRUE(group->workList.empty());
    EXPECT_EQ(group->idleList.front()->State, PoolUnitStateType::Idle);
    // The component's Restore ran once for the two calls.
    EXPECT_EQ(cup->GetComponent<Resettable>()->restores, 1);
}

TEST(Pool, TakenObjectsWorkUnderWorkAndGivenBackOnesHideUnderIdle) {
    NewPoolWorld world;
    PoolManager& manager = PoolManager::Instance();
    PoolPtr pool = manager.Pool();
    Ref<GameObject> cup = pool->TakeSceneObject(world.cup);
    EXPECT_EQ(manager.WorkAnchor()->name(), "Work");
    EXPECT_EQ(manager.WorkAnchor()->parent()->name(), "PoolManager");
    EXPECT_TRUE(cup->transform()->parent() == manager.WorkAnchor());
    EXPECT_TRUE(cup->activeInHierarchy());

    pool->Restore(cup);
    EXPECT_TRUE(cup->transform()->parent() == manager.IdleAnchor());
    EXPECT_EQ(manager.IdleAnchor()->name(), "Idle");
    // Being active in the hierarchy depends on the parents too, so this holds whether the cup
    // itself or its anchor is switched off.
    EXPECT_FALSE(cup->activeInHierarchy());
    EXPECT_EQ(cup->GetComponent<Resettable>()->restores, 1);
}

TEST(Pool, RestoringComponentsFollowsTheGroupsFlag) {
    NewPoolWorld world;
    PoolPtr pool = PoolManager::Instance().MakePool("Cups");
    // Set before the first take, so the flag already applies when the first unit comes back.
    pool->SetRestoreComponentsForObject(world.cup, false);
    Ref<GameObject> cup = pool->TakeSceneObject(world.cup);
    pool->Restore(cup);
    EXPECT_EQ(cup->GetComponent<Resettable>()->restores, 0);

    // The second argument decides whether existing groups follow the new default. With false, the
    // cup group keeps its own setting.
    pool->SetRestoreComponentsByDefault(true, false);
    EXPECT_FALSE(pool->GetUnitGroup(world.cup)->restoreComponents);
    pool->SetRestoreComponentsByDefault(true, true);
    EXPECT_TRUE(pool->GetUnitGroup(world.cup)->restoreComponents);
    // The cup is the only idle unit, so this takes it again and the result can be ignored. Without
    // this step the cup would still be idle and the next Restore would do nothing.
    pool->TakeSceneObject(world.cup);
    pool->Restore(cup);
    EXPECT_EQ(cup->GetComponent<Resettable>()->restores, 1);
}

TEST(Pool, ClearWithoutTheWorkListKeepsAGroupInUseAndThePoolRegistered) {
    NewPoolWorld world;
    PoolManager& manager = PoolManager::Instance();
    PoolPtr pool = manager.MakePool("Cups");
    Ref<GameObject> working = pool->TakeSceneObject(world.cup);
    Ref<GameObject> idle = pool->TakeSceneObject(world.cup);
    pool->Restore(idle);

    // Answers false because a unit is still at work. The idle one is dropped all the same, which
    // takes the created count from 2 to 1.
    EXPECT_FALSE(pool->Clear(false));
    EXPECT_EQ(pool->poolCache.size(), 1u);
    EXPECT_EQ(pool->CreatedCount(), 1);
    // A pool that could not be emptied must stay registered, or the unit at work would have no
    // pool to return to by name.
    manager.ClearPool("Cups", false);
    EXPECT_TRUE(manager.GetPool("Cups") == pool);
    // Destruction is deferred to the frame, so the references are checked after it.
    Engine::FrameLoop::Step(0.02f);
    EXPECT_FALSE(idle);
    EXPECT_TRUE(working);
}

TEST(Pool, ClearWithTheWorkListDestroysEveryPooledObject) {
    NewPoolWorld world;
    PoolManager& manager = PoolManager::Instance();
    PoolPtr pool = manager.MakePool("Cups");
    Ref<GameObject> working = pool->TakeSceneObject(world.cup);
    Ref<GameObject> idle = pool->TakeSceneObject(world.cup);
    pool->Restore(idle);
    // A plain object in a second group, so that clearing has to deal with more than scene objects.
    auto order = pool->TakeObject<Order>(PoolTemplate::Of(std::string("orders")));

    EXPECT_TRUE(pool->Clear(true));
    // Three units had been created, two cups and one order, and none remains.
    EXPECT_EQ(pool->CreatedCount(), 0);
    EXPECT_TRUE(pool->poolCache.empty());
    EXPECT_TRUE(pool->unitGroupMark.empty());
    // The cup still exists until the frame below, but the pool has already forgotten it and will
    // not take it back.
    EXPECT_FALSE(pool->Restore(working));
    Engine::FrameLoop::Step(0.02f);
    EXPECT_FALSE(working);
    EXPECT_FALSE(idle);
    // Clear emptied the pool without unregistering it; this call takes the name out of the
    // manager.
    manager.ClearPool("Cups", true);
    EXPECT_FALSE(manager.GetPool("Cups"));
}

TEST(Pool, ClearGroupRemovesOnlyAGroupWithNothingAtWork) {
    NewPoolWorld world;
    PoolPtr pool = PoolManager::Instance().MakePool("Cups");
    Ref<GameObject> working = pool->TakeSceneObject(world.cup);
    // With false, a group that has a unit at work stays whole.
    PoolManager::Instance().ClearPoolGroup("Cups", world.cup, false);
    EXPECT_EQ(pool->poolCache.size(), 1u);
    PoolManager::Instance().ClearGroup("Cups", world.cup, true);
    EXPECT_TRUE(pool->poolCache.empty());
    // A pool name that does not exist is passed over without an error.
    PoolManager::Instance().ClearGroup("Missing", world.cup, true);
}

TEST(Pool, SceneObjectsAndComponentsNeedATemplatePlainObjectsDoNot) {
    NewPoolWorld world;
    PoolPtr pool = PoolManager::Instance().Pool();
    // There is nothing to copy without a template, so both calls answer none, and the count below
    // shows that no unit was made.
    EXPECT_FALSE(pool->TakeSceneObject(nullptr));
    EXPECT_FALSE(pool->TakeObject<Engine::Component>(nullptr));
    EXPECT_EQ(pool->CreatedCount(), 0);

    // For a plain object the template is merely the key of its group, and the object itself is
    // made from its type.
    auto order = pool->TakeObject<Order>(PoolTemplate::Of(std::string("orders")));
    ASSERT_NE(order, nullptr);
    order->number = 7;
    EXPECT_EQ(pool->CreatedCount(), 1);
    EXPECT_TRUE(pool->Restore(order));
    // A separately built template with the same text finds the same group. The number is still 7,
    // so a plain object comes back with its old contents and the user has to reset it.
    EXPECT_EQ(pool->TakeObject<Order>(PoolTemplate::Of(std::string("orders")))->number, 7);
    // The first order was taken again on the line above and is at work, so this take has to make a
    // second one.
    EXPECT_NE(pool->TakeObject<Order>(PoolTemplate::Of(std::string("orders"))), order);
    EXPECT_EQ(pool->CreatedCount(), 2);
}

TEST(Pool, AComponentTypeTakesThatComponentOfANewCopy) {
    NewPoolWorld world;
    PoolPtr pool = PoolManager::Instance().Pool();
    // The pool copies the whole cup but keeps and hands out the component, so the same component
    // must be given back.
    Ref<Resettable> resettable = pool->TakeObject<Resettable>(world.cup);
    ASSERT_TRUE(resettable);
    EXPECT_EQ(resettable->gameObject()->name(), "Cup");
    EXPECT_FALSE(pool->Restore(resettable->gameObject())) << "the unit is the component, not its object";
    EXPECT_TRUE(pool->Restore(resettable));

    // The argument includes inactive objects, which is needed because the restored cup is hidden
    // under the idle anchor.
    const std::size_t cups = GameObject::FindObjectsOfType<Resettable>(true).size();
    // The copy has to be made before it turns out to lack the component. It must then be
    // destroyed, not left in the scene or counted.
    Ref<Unused> missing = pool->TakeObject<Unused>(Engine::Resources::Load<GameObject>("Templates/Cup"));
    EXPECT_FALSE(missing);
    Engine::FrameLoop::Step(0.02f);
    EXPECT_EQ(GameObject::FindObjectsOfType<Resettable>(true).size(), cups) << "the copy without the component is gone";
    EXPECT_EQ(pool->CreatedCount(), 1);
}

TEST(Pool, ASceneObjectOrOneOfItsComponentsServesAsTemplateCopiedAsItStands) {
    NewPoolWorld world;
    PoolPtr pool = PoolManager::Instance().Pool();
    Ref<GameObject> shelf = GameObject::Create("Shelf");
    Ref<GameObject> mug = GameObject::Create("Mug");
    mug->transform()->SetParent(shelf->transform(), false);
    // The value is set on the live mug, so a copy showing 5 was made from the mug as it stands.
    mug->AddComponent<Resettable>()->restores = 5;

    Ref<GameObject> copy = pool->TakeSceneObject(mug);
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy == mug);
    EXPECT_EQ(copy->name(), "Mug");
    EXPECT_EQ(copy->GetComponent<Resettable>()->restores, 5);
    EXPECT_TRUE(copy->transform()->parent() == PoolManager::Instance().WorkAnchor());

    // A component serves as template for the object it sits on, and the result is that component
    // on a new copy.
    Ref<Resettable> fromComponent = pool->TakeObject<Resettable>(mug->GetComponent<Resettable>());
    ASSERT_TRUE(fromComponent);
    EXPECT_FALSE(fromComponent->gameObject() == copy);
    EXPECT_EQ(fromComponent->gameObject()->name(), "Mug");
    // The shelf still holds the mug alone, so copies do not end up beside their template.
    EXPECT_EQ(shelf->transform()->childCount(), 1);
}

TEST(Pool, RestoreOfAnObjectThePoolDoesNotHoldAnswersFalse) {
    NewPoolWorld world;
    PoolManager& manager = PoolManager::Instance();
    Ref<GameObject> cup = manager.MakePool("A")->TakeSceneObject(world.cup);
    // Each pool knows its own units only, even when another pool uses the same template.
    EXPECT_FALSE(manager.MakePool("B")->Restore(cup));
    EXPECT_FALSE(manager.Pool()->Restore(GameObject::Create("Stranger")));
    EXPECT_FALSE(manager.Pool()->Restore(std::make_shared<Order>()));
}

TEST(Pool, ObjectsDestroyedWhileIdleAreNotHandedOutAgain) {
    NewPoolWorld world;
    PoolPtr pool = PoolManager::Instance().Pool();
    Ref<GameObject> lost = pool->TakeSceneObject(world.cup);
    pool->Restore(lost);
    // Destroyed at once while it waits in the idle list, so the next take meets a dead unit first
    // and has to pass over it.
    Engine::Object::DestroyImmediate(lost);
    Ref<GameObject> fresh = pool->TakeSceneObject(world.cup);
    ASSERT_TRUE(fresh);
    // The dead unit no longer counts: one made, one lost and one made again leaves 1.
    EXPECT_EQ(pool->CreatedCount(), 1);
}
