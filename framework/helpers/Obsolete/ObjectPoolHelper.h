// The entry points the game uses: copies through a pool where one applies, and giving objects back.
#pragma once

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "framework/helpers/Obsolete/ObjectPool.h"

namespace Modules::General::Obsolete {

class ObjectPoolHelper {
public:
    ObjectPoolHelper() = delete;

    // While the application plays: a template carrying a PoolableObjectInfo pops from its pool; otherwise, with
    // autocreatepool, from the manager's pool for the template. When no object came out (not playing, no pool, an
    // empty pool that does not grow) a plain copy named as the template, without preAction. A none template throws
    // the engine's ArgumentException.
    static Engine::Ref<Engine::GameObject> Clone(const Engine::Ref<Engine::GameObject>& templateObject,
                                                 bool autocreatepool = false,
                                                 const ObjectPool::PreAction& preAction = {});
    // An object with a PoolableObjectInfo goes back to its pool; any other object is destroyed (at the end of the
    // frame). None is ignored.
    static void ReturnToPool(const Engine::Ref<Engine::GameObject>& object);
};

}  // namespace Modules::General::Obsolete
