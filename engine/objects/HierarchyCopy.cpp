// The copy is built inside one construction scope, so nothing in it awakes before every object, component and
// retargeted handle exists; then it awakes like any new object.
#include "engine/objects/HierarchyCopy.h"

#include <cstddef>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "core/errors/Exception.h"
#include "engine/objects/HandleRetargeting.h"
#include "engine/objects/World.h"

namespace Engine {

namespace {

// The root's place: the original's local values under the new parent, or its world values (as a root, or kept
// under the parent), or the given pose.
void Place(Transform& copy, const Transform& original, const InstancePlacement& placement) {
    if (placement.parent && !placement.worldPositionStays && !placement.hasPose) {
        copy.SetParent(placement.parent, false);
        return;
    }
    copy.SetPositionAndRotation(original.position(), original.rotation());
    if (placement.parent) copy.SetParent(placement.parent, !placement.hasPose);
    if (placement.hasPose) copy.SetPositionAndRotation(placement.position, placement.rotation);
}

}  // namespace

Ref<GameObject> HierarchyCopy::Copy(GameObject& original, const InstancePlacement& placement) {
    std::vector<GameObject*> originals;
    World::CollectTree(original, originals);
    for (GameObject* object : originals) {
        for (Component* component : object->components) {
            if (component->copier || component == object->transformComponent || !Detail::IsAlive(*component)) continue;
            throw Core::NotSupportedException("'" + original.name() + "' cannot be instantiated: its component '" +
                                              Detail::ShortTypeName(typeid(*component)) + "' on '" + object->name() +
                                              "' cannot be copied.");
        }
    }

    Ref<GameObject> root;
    World::ConstructionScope scope;
    Detail::HandleRetargeting retargeting;
    std::vector<GameObject*> copies;
    copies.reserve(originals.size());
    std::unordered_map<const GameObject*, GameObject*> copyOf;
    try {
        for (GameObject* source : originals) {
            GameObject* copy = GameObject::CreateRaw(source == &original ? source->name() + "(Clone)" : source->name());
            if (copies.empty()) root = Ref<GameObject>(copy);
            copies.push_back(copy);
            copyOf[source] = copy;
            copy->SetHideFlags(source->hideFlags());
            copy->tagName = source->tagName;
            copy->layerIndex = source->layerIndex;
            copy->active = source->active;
            const Transform& from = *source->transformComponent;
            Transform& to = *copy->transformComponent;
            to.SetLocalPosition(from.localPosition());
            to.SetLocalRotation(from.localRotation());
            to.SetLocalScale(from.localScale());
            if (source != &original) to.SetParent(copyOf.at(from.parent()->gameObject().Get())->transform(), false);
            retargeting.MapCopy(*source, *copy);
            retargeting.MapCopy(from, to);
        }
        Place(*copies.front()->transformComponent, *original.transformComponent, placement);

        for (std::size_t i = 0; i < originals.size(); ++i) {
            for (const auto& component : originals[i]->GetComponents<Component>()) {
                if (component == originals[i]->transform()) continue;
                std::unique_ptr<Component> made = retargeting.Recording([&] { return component->copier(*component); });
                Component* attached = GameObject::AttachComponent(*copies[i], std::move(made));
                if (attached) retargeting.MapCopy(*component, *attached);
            }
        }
        retargeting.RetargetAll();
    } catch (...) {
        // Nothing in the copy has awoken, so it goes without a callback.
        if (!copies.empty()) World::DestroyNow(*copies.front());
        throw;
    }
    return root;
}

}  // namespace Engine
