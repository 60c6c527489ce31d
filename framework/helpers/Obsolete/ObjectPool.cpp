// Parking and reusing copies of one template.
#include "framework/helpers/Obsolete/ObjectPool.h"

#include <algorithm>

#include "core/errors/Exception.h"
#include "engine/objects/Component.h"
#include "engine/resources/Instantiate.h"
#include "framework/helpers/Obsolete/IPoolCallback.h"
#include "framework/helpers/Obsolete/PoolManager.h"
#include "framework/helpers/Obsolete/PoolableObjectInfo.h"

namespace Modules::General::Obsolete {

namespace {

using Engine::GameObject;
using Engine::Ref;

// Collected first and checked again before each call, so a callback that destroys a component (or the object)
// never leads to a call on a dead one.
void Notify(const Ref<GameObject>& object, bool withActiveDescendants, void (IPoolCallback::*callback)()) {
    const std::vector<Ref<Engine::Component>> components =
        withActiveDescendants ? object->GetComponentsInChildren<Engine::Component>(false)
                              : object->GetComponents<Engine::Component>();
    for (const auto& component : components) {
        // IPoolCallback is not derived from Component, so the cast goes across the class hierarchy
        // at run time; components that do not implement it give null and are skipped.
        if (auto* target = dynamic_cast<IPoolCallback*>(component.Get())) (target->*callback)();
    }
}

}  // namespace

void ObjectPool::Start() {
    // Set before the loop, because Push parks under Parent and would use the manager's root while
    // Parent is none. A count of 0 or less makes nothing; with a positive count a missing template
    // throws out of Start.
    Parent = transform();
    for (int i = 0; i < preInstantiateCount; ++i) Push(CreateNewObject());
}

void ObjectPool::Push(const Ref<GameObject>& object) {
    if (!object) return;
    // A second entry for one copy would hand it to two users.
    if (std::find(stack.begin(), stack.end(), object) != stack.end()) return;
    Ref<PoolableObjectInfo> info = object->GetComponent<PoolableObjectInfo>();
    // Only a newly added info is pointed at this pool; one that is already there keeps its
    // reference.
    if (!info) {
        info = object->AddComponent<PoolableObjectInfo>();
        info->poolReference = Ref<ObjectPool>(this);
    }
    // The flag and the stack entry come before the callbacks, so a callback that returns the
    // object again is stopped by inPool in ReturnToPool or by the duplicate test above.
    info->inPool = true;
    PushObject(object);
    // Must run before SetActive(false), because the descendant search leaves out inactive objects.
    Notify(object, true, &IPoolCallback::OnReturnToPool);
    Notify(object, false, &IPoolCallback::OnPush);
    // A callback may have destroyed the object. Its dead entry stays on the stack until
    // DropDestroyed removes it at the next Pop.
    if (!object) return;
    Ref<Engine::Transform> objectTransform = object->transform();
    objectTransform->SetPosition(parkingPosition);
    Ref<Engine::Transform> parkingParent = Parent ? Parent : PoolManager::Instance()->PoolObjectsRoot();
    // The position is set first and the new parent taken with the world position kept, so the copy
    // stays at (0, 0, -1000) in world space wherever the parent is.
    if (!(objectTransform->parent() == parkingParent)) objectTransform->SetParent(parkingParent, true);
    object->SetActive(false);
    currentCount = GetObjectsCount();
}

Ref<GameObject> ObjectPool::Pop(const PreAction& preAction) {
    // Dead entries go first, so the test for an empty stack sees only usable copies: a pool
    // holding nothing but destroyed ones extends or returns none.
    DropDestroyed();
    Ref<GameObject> object;
    if (!stack.empty()) {
        object = PopObject();
    } else if (autoExtend) {
        object = CreateNewObject();
    } else {
        return {};
    }
    // Activation comes before the callbacks, as the search for active descendants would otherwise
    // miss the object's own components.
    object->SetActive(true);
    // Cleared before preAction and the callbacks, since ReturnToPool ignores an object whose
    // inPool is still true.
    if (auto info = object->GetComponent<PoolableObjectInfo>()) info->inPool = false;
    if (preAction) preAction(object);
    // Tested again before each round, because preAction or a callback may destroy the object; the
    // caller then gets a reference that tests as none.
    if (object) Notify(object, true, &IPoolCallback::OnCreateFromPool);
    if (object) Notify(object, false, &IPoolCallback::OnPop);
    currentCount = GetObjectsCount();
    return object;
}

// Counts live entries rather than the stack's size: with three parked and one of them destroyed
// since, the result is 2.
int ObjectPool::GetObjectsCount() const {
    return static_cast<int>(
        std::count_if(stack.begin(), stack.end(), [](const auto& entry) { return entry.IsAlive(); }));
}

int ObjectPool::GetStackLength() const { return GetObjectsCount(); }

void ObjectPool::PushObject(const Ref<GameObject>& object) { stack.push_back(object); }

// Takes the end of the vector, where PushObject adds, so the last copy in is the first out. It
// does not test whether the entry is alive; Pop and PopObjectForUnload drop dead entries
// beforehand.
Ref<GameObject> ObjectPool::PopObject() {
    if (stack.empty()) return {};
    Ref<GameObject> top = stack.back();
    stack.pop_back();
    return top;
}

// The copy comes out as it was parked: inactive and with inPool still true, so ReturnToPool on its
// info does nothing.
Ref<GameObject> ObjectPool::PopObjectForUnload() {
    DropDestroyed();
    return PopObject();
}

Ref<GameObject> ObjectPool::CreateNewObject() {
    if (!templateObject) throw Core::InvalidOperationException("Missing template in pool : " + gameObject()->name());
    Ref<GameObject> copy = Engine::Instantiate(templateObject);
    copy->SetName(templateObject->name());
    Ref<PoolableObjectInfo> info = copy->GetComponent<PoolableObjectInfo>();
    if (!info) info = copy->AddComponent<PoolableObjectInfo>();
    // Set even when the copy brought an info over from the template, whose reference may name
    // another pool or none.
    info->poolReference = Ref<ObjectPool>(this);
    return copy;
}

void ObjectPool::DropDestroyed() {
    // remove_if keeps the order of the survivors, so last in, first out still holds afterwards.
    stack.erase(std::remove_if(stack.begin(), stack.end(), [](const auto& entry) { return !entry.IsAlive(); }),
                stack.end());
}

}  // namespace Modules::General::Obsolete
