// Carried by every pooled copy: which pool it belongs to and whether it is parked there now.
#pragma once

#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/objects/Transform.h"

namespace Modules::General::Obsolete {

class ObjectPool;

class PoolableObjectInfo : public Engine::SceneComponent {
public:
    Engine::Ref<ObjectPool> poolReference;
    // True while parked.
    bool inPool = false;

    // Pushes the own object into poolReference when it has one and is not parked; otherwise nothing.
    void ReturnToPool();
    // CheckPool, then poolReference.
    Engine::Ref<ObjectPool> GetPool();
    // Without a pool: the manager's pool for the own object (made when missing).
    void CheckPool();
    // The own transform, fetched once.
    Engine::Ref<Engine::Transform> CachedTransform();

private:
    Engine::Ref<Engine::Transform> cachedTransform;
};

}  // namespace Modules::General::Obsolete
