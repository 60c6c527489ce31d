// A cup template whose component counts its restores, over a clean framework world and a fresh pool manager.
#pragma once

#include <memory>
#include <string>

#include "engine/objects/GameObject.h"
#include "engine/objects/SceneComponent.h"
#include "engine/resources/Resources.h"
#include "framework/helpers/Pool/IPoolRestorable.h"
#include "framework/helpers/Pool/PoolManager.h"
#include "tests/framework/helpers/FrameworkTestWorld.h"

namespace PoolTests {

// Counts how often the pool restores it. The count is also plain state that a copy can take over
// from its template.
class Resettable : public Engine::SceneComponent, public Modules::General::Pool::IPoolRestorable {
public:
    void Restore() override { ++restores; }
    int restores = 0;
};

// Never added to the cup, so asking for it tests a copy that lacks the wanted component.
class Unused : public Engine::SceneComponent {};

// A plain object outside the scene, pooled through a shared pointer.
struct Order {
    int number = 0;
};

class NewPoolWorld {
public:
    NewPoolWorld() {
        // The manager outlives a single test, so pools left by an earlier one are dropped first.
        Modules::General::Pool::PoolManager::ResetForTests();
        Engine::Resources::RegisterTemplate("Templates/Cup", [] {
            auto root = Engine::GameObject::Create("Built cup");
            root->AddComponent<Resettable>();
            return root;
        });
        cup = Engine::Resources::Load<Engine::GameObject>("Templates/Cup");
    }
    // Runs before the members are destroyed, so the pools are let go while the world still exists.
    ~NewPoolWorld() { Modules::General::Pool::PoolManager::ResetForTests(); }

    FrameworkTests::FrameworkTestWorld world;
    Engine::Ref<Engine::GameObject> cup;
};

}  // namespace PoolTests
