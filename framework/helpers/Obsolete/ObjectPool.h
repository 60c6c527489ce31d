// One template's pool of idle copies: the last copy parked is the first reused, and the pool never destroys one.
#pragma once

#include <functional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/objects/Transform.h"

namespace Modules::General::Obsolete {

// Parked copies are inactive, at (0, 0, -1000), under Parent (or "PoolObjectsRoot" before the pool has started).
// Main thread only.
class ObjectPool : public Engine::SceneComponent {
public:
    using PreAction = std::function<void(const Engine::Ref<Engine::GameObject>&)>;

    // The scene object copied (the design's "template", a C++ keyword).
    Engine::Ref<Engine::GameObject> templateObject;
    // Where idle copies are parked; the pool's own transform once the pool has started.
    Engine::Ref<Engine::Transform> Parent;
    // Copies made and parked when the pool starts.
    int preInstantiateCount = 0;
    // An empty pool makes a new copy on demand.
    bool autoExtend = false;
    // Idle copies after the last push or pop.
    int currentCount = 0;

    const Engine::Vector3 parkingPosition{0.0f, 0.0f, -1000.0f};

    // Parks the object: inPool set, on the stack, OnReturnToPool (object and active descendants) then OnPush
    // (object itself), moved to the parking position, re-parented (keeping its world position) and deactivated.
    // None is ignored, and so is an object already parked here; an object without PoolableObjectInfo gets one
    // that refers to this pool.
    virtual void Push(const Engine::Ref<Engine::GameObject>& object);
    // The last parked copy, or with autoExtend a new one, or none (with nothing done). The object is activated,
    // preAction runs, then OnCreateFromPool (object and active descendants) and OnPop (object itself). Copies
    // destroyed while parked are dropped. A missing template fails as CreateNewObject does.
    virtual Engine::Ref<Engine::GameObject> Pop(const PreAction& preAction = {});
    virtual int GetObjectsCount() const;
    // The stack alone: nothing activated, parked or called.
    virtual void PushObject(const Engine::Ref<Engine::GameObject>& object);
    virtual Engine::Ref<Engine::GameObject> PopObject();
    // A copy of the template named exactly as the template, with a PoolableObjectInfo referring to this pool; not
    // parked. Without a live template: InvalidOperationException("Missing template in pool : <pool's name>").
    virtual Engine::Ref<Engine::GameObject> CreateNewObject();

    int GetStackLength() const;
    // An idle copy taken without activating it or calling anything; none when empty.
    Engine::Ref<Engine::GameObject> PopObjectForUnload();

protected:
    // Parent = own transform, then preInstantiateCount copies made and parked.
    void Start() override;

    std::vector<Engine::Ref<Engine::GameObject>> stack;

private:
    void DropDestroyed();
};

}  // namespace Modules::General::Obsolete
