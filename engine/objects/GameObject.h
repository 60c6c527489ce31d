// A scene object: a name, a layer, an active switch, its Transform and its components, owned by the engine.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Object.h"
#include "engine/objects/Transform.h"
#include "engine/scene/Scene.h"

namespace Engine {

class GameObject final : public Object {
public:
    // A new active object at the root of the active scene, with components Ts added in order (each awakes as
    // it is added).
    template <class... Ts>
    static Ref<GameObject> Create(std::string name = "New Game Object");
    // Builds an object hierarchy with the factory, then places its root under parent. Every component the
    // factory added awakes after the whole hierarchy exists (in the order they were added), when active.
    // With worldPositionStays false the root's local placement is kept relative to the new parent.
    static Ref<GameObject> Instantiate(const std::function<Ref<GameObject>()>& factory, Ref<Transform> parent = {},
                                       bool worldPositionStays = false);

    // The first active object with that name in the loaded scenes (roots in order, depth first); a name with
    // "/" is a path from a root ("/Root/Child" or "Root/Child"). None when not found.
    static Ref<GameObject> Find(std::string_view name);
    static Ref<GameObject> FindWithTag(std::string_view tag);
    static std::vector<Ref<GameObject>> FindGameObjectsWithTag(std::string_view tag);

    Ref<Transform> transform() const { return Ref<Transform>(transformComponent); }
    Scene scene() const;
    // The resource path of the template this object is, or whose copy it is the root of; "" for every other
    // object (set only by the resources' template building).
    const std::string& templatePath() const noexcept { return sourceTemplate; }

    int layer() const noexcept { return layerIndex; }
    // 0..31; anything else throws ArgumentOutOfRangeException("value").
    void SetLayer(int value);
    const std::string& tag() const noexcept { return tagName; }
    void SetTag(std::string value) { tagName = std::move(value); }
    bool CompareTag(std::string_view value) const { return tagName == value; }

    bool activeSelf() const noexcept { return active; }
    // Active itself and every ancestor active.
    bool activeInHierarchy() const;
    // Delivers OnDisable / OnEnable (and Awake on first activation) to the subtree whose state changes.
    void SetActive(bool value);

    // Adds a component (any Component but Transform, which every object has once). On an active object its
    // Awake and then (when enabled) OnEnable run before this returns. Arguments go to T's constructor.
    template <class T, class... Args>
    Ref<T> AddComponent(Args&&... args);
    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    bool TryGetComponent(Ref<T>& found) const;
    template <class T>
    std::vector<Ref<T>> GetComponents() const;
    // The object itself first, then its descendants depth first; inactive objects only with includeInactive.
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
    // The object itself first, then its ancestors nearest first; inactive objects only with includeInactive.
    template <class T>
    Ref<T> GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInParent(bool includeInactive = false) const;

    ~GameObject() override;
    GameObject(const GameObject&) = delete;

protected:
    bool IsActiveForQueries() const override { return activeInHierarchy(); }

private:
    friend class World;
    friend class Transform;
    friend class Templates;
    friend class HierarchyCopy;
    explicit GameObject(std::string name);

    // Builds a template with the factory: its root inactive and in no loaded scene, so nothing in it awakes, is
    // destroyed by scene loads or is found by scene queries.
    static Ref<GameObject> BuildDetached(const std::function<Ref<GameObject>()>& factory);

    static GameObject* CreateRaw(std::string name);
    // Registers the component with the engine and runs its awakening; the engine owns it from here.
    static Component* AttachComponent(GameObject& owner, std::unique_ptr<Component> component);
    template <class T>
    void CollectInChildren(std::vector<Ref<T>>& found, bool includeInactive, bool firstOnly) const;

    Transform* transformComponent = nullptr;
    std::vector<Component*> components;  // the Transform first, then in the order added
    std::string tagName = "Untagged";
    int layerIndex = 0;
    int sceneHandle = 0;
    bool active = true;
    std::string sourceTemplate;
};

template <class... Ts>
Ref<GameObject> GameObject::Create(std::string name) {
    GameObject* created = CreateRaw(std::move(name));
    Ref<GameObject> handle(created);
    (created->AddComponent<Ts>(), ...);
    return handle;
}

template <class T, class... Args>
Ref<T> GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    static_assert(!std::is_same_v<T, Transform>, "every game object already has its one Transform");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    static_cast<Component*>(raw)->copier = Detail::CopierFor<T>();
    if (!AttachComponent(*this, std::move(owned))) return {};
    return Ref<T>(raw);
}

template <class T>
Ref<T> GameObject::GetComponent() const {
    for (Component* component : components) {
        if (!Detail::IsAlive(*component)) continue;
        if (auto* typed = dynamic_cast<T*>(component)) return Ref<T>(typed);
    }
    return {};
}

template <class T>
bool GameObject::TryGetComponent(Ref<T>& found) const {
    found = GetComponent<T>();
    return static_cast<bool>(found);
}

template <class T>
std::vector<Ref<T>> GameObject::GetComponents() const {
    std::vector<Ref<T>> found;
    for (Component* component : components) {
        if (!Detail::IsAlive(*component)) continue;
        if (auto* typed = dynamic_cast<T*>(component)) found.emplace_back(typed);
    }
    return found;
}

template <class T>
void GameObject::CollectInChildren(std::vector<Ref<T>>& found, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (Component* component : components) {
        if (!Detail::IsAlive(*component)) continue;
        if (auto* typed = dynamic_cast<T*>(component)) {
            found.emplace_back(typed);
            if (firstOnly) return;
        }
    }
    for (Transform* child : transformComponent->children) {
        child->owner->CollectInChildren(found, includeInactive, firstOnly);
        if (firstOnly && !found.empty()) return;
    }
}

template <class T>
Ref<T> GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<Ref<T>> found;
    CollectInChildren(found, includeInactive, true);
    return found.empty() ? Ref<T>() : found.front();
}

template <class T>
std::vector<Ref<T>> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<Ref<T>> found;
    CollectInChildren(found, includeInactive, false);
    return found;
}

template <class T>
Ref<T> GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* at = transformComponent; at; at = at->parentTransform) {
        const GameObject* object = at->owner;
        if (!includeInactive && !object->activeInHierarchy()) continue;
        if (auto found = object->GetComponent<T>()) return found;
    }
    return {};
}

template <class T>
std::vector<Ref<T>> GameObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<Ref<T>> found;
    for (const Transform* at = transformComponent; at; at = at->parentTransform) {
        const GameObject* object = at->owner;
        if (!includeInactive && !object->activeInHierarchy()) continue;
        for (auto& item : object->GetComponents<T>()) found.push_back(std::move(item));
    }
    return found;
}

// Component's forwarding queries.
template <class T>
Ref<T> Component::GetComponent() const {
    return owner ? owner->GetComponent<T>() : Ref<T>();
}
template <class T>
bool Component::TryGetComponent(Ref<T>& found) const {
    found = GetComponent<T>();
    return static_cast<bool>(found);
}
template <class T>
std::vector<Ref<T>> Component::GetComponents() const {
    return owner ? owner->GetComponents<T>() : std::vector<Ref<T>>();
}
template <class T>
Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
    return owner ? owner->GetComponentInChildren<T>(includeInactive) : Ref<T>();
}
template <class T>
std::vector<Ref<T>> Component::GetComponentsInChildren(bool includeInactive) const {
    return owner ? owner->GetComponentsInChildren<T>(includeInactive) : std::vector<Ref<T>>();
}
template <class T>
Ref<T> Component::GetComponentInParent(bool includeInactive) const {
    return owner ? owner->GetComponentInParent<T>(includeInactive) : Ref<T>();
}
template <class T>
std::vector<Ref<T>> Component::GetComponentsInParent(bool includeInactive) const {
    return owner ? owner->GetComponentsInParent<T>(includeInactive) : std::vector<Ref<T>>();
}

}  // namespace Engine
