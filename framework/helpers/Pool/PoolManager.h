// The newer family's one manager: pools by name, and the scene anchors "Work" and "Idle" (hidden) that pooled
// scene objects are parked under.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "framework/helpers/Pool/Pool.h"
#include "framework/helpers/Pool/PoolTarget.h"

namespace Modules::General::Pool {

using PoolPtr = std::shared_ptr<Modules::General::Pool::Pool>;

// Main thread only. The anchors' scene object "PoolManager" survives scene loads, and is made again when it was
// destroyed anyway.
class PoolManager {
public:
    PoolManager(const PoolManager&) = delete;
    PoolManager& operator=(const PoolManager&) = delete;

    // Made on first access.
    static PoolManager& Instance();

    // The default pool "Pool" (made again when it was cleared away).
    PoolPtr Pool();
    // The pool of that name, made and registered when missing.
    PoolPtr MakePool(const std::string& name);
    // The pool of that name, or none.
    PoolPtr GetPool(const std::string& name) const;
    void ClearPoolGroup(const std::string& name, const PoolTemplate& templateKey, bool clearWorkList);
    void ClearGroup(const std::string& name, const PoolTemplate& templateObject, bool clearWorkList);
    // The name is unregistered when the pool is missing or its Clear answers true.
    void ClearPool(const std::string& name, bool clearWorkList);

    Engine::Ref<Engine::Transform> WorkAnchor();
    Engine::Ref<Engine::Transform> IdleAnchor();

    // Forgets the manager, its pools and anchors (a test's world reset has destroyed the objects already).
    static void ResetForTests();

private:
    PoolManager();
    void EnsureAnchors();

    std::map<std::string, PoolPtr> pools;
    PoolPtr defaultPool;
    Engine::Ref<Engine::GameObject> root;
    Engine::Ref<Engine::Transform> workAnchor;
    Engine::Ref<Engine::Transform> idleAnchor;
};

}  // namespace Modules::General::Pool
