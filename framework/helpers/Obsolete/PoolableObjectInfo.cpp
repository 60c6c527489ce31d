// A pooled copy's way back to its pool.
#include "framework/helpers/Obsolete/PoolableObjectInfo.h"

#include "framework/helpers/Obsolete/ObjectPool.h"
#include "framework/helpers/Obsolete/PoolManager.h"

namespace Modules::General::Obsolete {

void PoolableObjectInfo::ReturnToPool() {
    // Push sets inPool itself, so a second call stops at this test.
    if (poolReference && !inPool) poolReference->Push(gameObject());
}

Engine::Ref<ObjectPool> PoolableObjectInfo::GetPool() {
    CheckPool();
    return poolReference;
}

// The own object serves as the template: the pool is looked up under its instance id and will copy
// this object. A destroyed pool tests as none and is replaced in the same way.
void PoolableObjectInfo::CheckPool() {
    if (poolReference) return;
    if (auto manager = PoolManager::Instance()) poolReference = manager->PoolForObject(gameObject());
}

Engine::Ref<Engine::Transform> PoolableObjectInfo::CachedTransform() {
    if (!cachedTransform) cachedTransform = transform();
    return cachedTransform;
}

}  // namespace Modules::General::Obsolete
