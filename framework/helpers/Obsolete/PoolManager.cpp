// Pools by template: the ones placed under the manager and the ones made on demand.
#include "framework/helpers/Obsolete/PoolManager.h"

#include <algorithm>
#include <string>

#include "engine/math/Vector3.h"
#include "framework/helpers/CustomDebug.h"

namespace Modules::General::Obsolete {

using Engine::GameObject;
using Engine::Ref;

Ref<PoolManager> PoolManager::Instance() {
    if (Ref<PoolManager> existing = InstanceIfExist()) return existing;
    return GameObject::Create("PoolManager")->AddComponent<PoolManager>();
}

void PoolManager::OnSingletonAwake() {
    // Pools on inactive objects are not found here, so they are neither listed nor mapped.
    pools = gameObject()->GetComponentsInChildren<ObjectPool>(false);
    for (const Ref<ObjectPool>& pool : pools) {
        if (!pool->templateObject) {
            CustomDebug::LogError("Missing template in pool : " + pool->name(), pool);
            continue;
        }
        const int id = pool->templateObject->GetInstanceID();
        // The first pool found for a template wins. If two pools copy the template with id 7, the
        // first is mapped and the second is logged; it stays in the pools list but FindPool does
        // not return it.
        if (poolMap.count(id) != 0) {
            CustomDebug::LogError("Duplicate : " + pool->templateObject->name(), pool);
            continue;
        }
        poolMap.emplace(id, pool);
    }
}

Ref<Engine::Transform> PoolManager::PoolObjectsRoot() {
    if (!poolObjectsRoot) poolObjectsRoot = GameObject::Create("PoolObjectsRoot")->transform();
    return poolObjectsRoot;
}

// The key is the instance id, not the name, so two templates with the same name have separate
// pools. The mapped pool may have been destroyed since; the result then tests as none.
Ref<ObjectPool> PoolManager::FindPool(const Ref<GameObject>& templateObject) const {
    if (!templateObject) return {};
    auto found = poolMap.find(templateObject->GetInstanceID());
    return found == poolMap.end() ? Ref<ObjectPool>() : found->second;
}

Ref<ObjectPool> PoolManager::PoolForObject(const Ref<GameObject>& templateObject) {
    if (!templateObject) return {};
    if (Ref<ObjectPool> found = FindPool(templateObject)) return found;
    Ref<GameObject> poolObject = GameObject::Create(templateObject->name() + "Pool");
    poolObject->transform()->SetPosition(Engine::Vector3::zero);
    // Joining the manager with the world position kept leaves the pool at the world origin even
    // when the manager stands elsewhere.
    poolObject->transform()->SetParent(transform(), true);
    Ref<ObjectPool> pool = poolObject->AddComponent<ObjectPool>();
    pool->templateObject = templateObject;
    // The new pool starts with no copies, so without this its first Pop would return none.
    pool->autoExtend = true;
    pools.push_back(pool);
    // A destroyed pool may still be mapped under this id, since FindPool reports it as none.
    // Assigning replaces that entry, where emplace would keep the dead one.
    poolMap.insert_or_assign(templateObject->GetInstanceID(), pool);
    return pool;
}

void PoolManager::RemoveObjectPool(const Ref<ObjectPool>& pool) {
    // A destroyed pool tests as none and is ignored, so a pool has to be removed while it is
    // alive.
    if (!pool) return;
    pools.erase(std::remove(pools.begin(), pools.end(), pool), pools.end());
    // Only this pool's own mapping goes: an unmapped duplicate must not take the original's mapping with it.
    for (auto it = poolMap.begin(); it != poolMap.end();) {
        // Searches by pool and not by template id, so it works even when the pool's templateObject
        // has changed or died. Erasing returns the next iterator, which keeps the walk valid.
        it = it->second == pool ? poolMap.erase(it) : std::next(it);
    }
}

}  // namespace Modules::General::Obsolete
