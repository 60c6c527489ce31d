// A unit group keeps the first live template it is given.
#include <gtest/gtest.h>

#include "engine/loop/Debug.h"
#include "framework/helpers/Pool/Pool.h"
#include "framework/helpers/Pool/UnitGroup.h"
#include "tests/framework/helpers/Pool/NewPoolTestSupport.h"

using Engine::GameObject;
using Engine::Ref;
using Modules::General::Pool::PoolManager;
using Modules::General::Pool::PoolPtr;
using Modules::General::Pool::PoolTemplate;
using PoolTests::NewPoolWorld;
using PoolTests::Resettable;

// GetUnitGroup(world.cup) hands back a group that already holds the cup, so the later call meets a
// live template: it logs an error and changes nothing.
TEST(UnitGroup, SetTemplateKeepsTheFirstLiveTemplate) {
    NewPoolWorld world;
    PoolPtr pool = PoolManager::Instance().Pool();
    auto group = pool->GetUnitGroup(world.cup);
    Engine::LogCapture log;
    Ref<GameObject> other = GameObject::Create("Other");
    group->SetTemplate(other);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "You can't reset the template!"));
    EXPECT_TRUE(group->templateObject == world.cup);

    // A group looked up by the bare hash 99 has no template yet, so SetTemplate succeeds here. It
    // is given a component and stores the game object that owns it.
    auto fromComponent = pool->GetUnitGroup(PoolTemplate::FromHash(99));
    fromComponent->SetTemplate(world.cup->GetComponent<Resettable>());
    EXPECT_TRUE(fromComponent->templateObject == world.cup);
}
