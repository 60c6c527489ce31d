// Cloning through pools and giving objects back, for code that does not hold a pool itself.
#include "framework/helpers/Obsolete/ObjectPoolHelper.h"

#include "engine/loop/Application.h"
#include "engine/resources/Instantiate.h"
#include "framework/helpers/Obsolete/PoolManager.h"
#include "framework/helpers/Obsolete/PoolableObjectInfo.h"

namespace Modules::General::Obsolete {

using Engine::GameObject;
using Engine::Ref;

Ref<GameObject> ObjectPoolHelper::Clone(const Ref<GameObject>& templateObject, bool autocreatepool,
                                        const ObjectPool::PreAction& preAction) {
    Ref<GameObject> object;
    if (Engine::Application::isPlaying() && templateObject) {
        Ref<ObjectPool> pool;
        if (Ref<PoolableObjectInfo> info = templateObject->GetComponent<PoolableObjectInfo>()) {
            // Fills in a missing reference before it is read. A template that carries an info
            // therefore gets a pool even when autocreatepool is false.
            info->CheckPool();
            pool = info->poolReference;
        } else if (autocreatepool) {
            pool = PoolManager::Instance()->PoolForObject(templateObject);
        }
        if (pool) object = pool->Pop(preAction);
    }
    // Also reached when a callback destroyed the popped object, as a dead reference tests as none.
    if (!object) {
        // Throws for a none template, so the name is read only from a live one.
        object = Engine::Instantiate(templateObject);
        object->SetName(templateObject->name());
    }
    return object;
}

void ObjectPoolHelper::ReturnToPool(const Ref<GameObject>& object) {
    if (!object) return;
    if (Ref<PoolableObjectInfo> info = object->GetComponent<PoolableObjectInfo>()) {
        // The info pushes only when it has a pool and is not parked, so returning an object twice
        // is harmless; with no pool the object is left as it is, neither parked nor destroyed.
        info->ReturnToPool();
    } else {
        Engine::Object::Destroy(object);
    }
}

}  // namespace Modules::General::Obsolete
