// The scene singleton that finds each template's pool, makes missing ones, and owns the root "PoolObjectsRoot"
// where copies wait that were pushed before their pool started.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "framework/helpers/Obsolete/ObjectPool.h"
#include "framework/helpers/SingletonSceneComponent.h"

namespace Modules::General::Obsolete {

class PoolManager : public SingletonSceneComponent<PoolManager> {
public:
    // The registered manager; when there is none, a new scene object "PoolManager" with a manager on it.
    static Engine::Ref<PoolManager> Instance();

    // The transform of the root scene object "PoolObjectsRoot", made on first use (and again after it died).
    Engine::Ref<Engine::Transform> PoolObjectsRoot();
    // The pool mapped under the template's instance id, or none.
    Engine::Ref<ObjectPool> FindPool(const Engine::Ref<Engine::GameObject>& templateObject) const;
    // FindPool, or a new pool: a scene object "<template name>Pool" at the world origin under this manager, its
    // ObjectPool copying the template with autoExtend on, listed and mapped. None for a none template.
    Engine::Ref<ObjectPool> PoolForObject(const Engine::Ref<Engine::GameObject>& templateObject);
    // Unlists the pool and unmaps its template (only where the mapping is this pool).
    void RemoveObjectPool(const Engine::Ref<ObjectPool>& pool);

    const std::vector<Engine::Ref<ObjectPool>>& Pools() const noexcept { return pools; }

protected:
    // Lists the pools on the manager's object and its active descendants and maps each by its template; a pool
    // without a template or with a template already mapped is reported through the debug log and not mapped.
    void OnSingletonAwake() override;

private:
    std::vector<Engine::Ref<ObjectPool>> pools;
    std::unordered_map<int, Engine::Ref<ObjectPool>> poolMap;
    Engine::Ref<Engine::Transform> poolObjectsRoot;
};

}  // namespace Modules::General::Obsolete
