// A part attached to one game object for its whole life; Behaviour adds the enabled switch.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/objects/Object.h"

namespace Engine {

class GameObject;
class Transform;
class Component;

namespace Detail {
// Makes a new, unattached component equal to original, whose exact type it was recorded for.
using ComponentCopier = std::unique_ptr<Component> (*)(const Component& original);
template <class T>
std::unique_ptr<Component> CopyComponent(const Component& original) {
    return std::make_unique<T>(dynamic_cast<const T&>(original));
}
// None for a type without a usable copy constructor: Instantiate refuses objects that carry one.
template <class T>
constexpr ComponentCopier CopierFor() {
    if constexpr (std::is_copy_constructible_v<T>) {
        return &CopyComponent<T>;
    } else {
        return nullptr;
    }
}
}  // namespace Detail

class Component : public Object {
public:
    // Never none while the component is alive.
    Ref<GameObject> gameObject() const;
    Ref<Transform> transform() const;

    const std::string& name() const override;
    void SetName(std::string value) override;
    const std::string& tag() const;
    bool CompareTag(std::string_view value) const;

    // The same queries as the game object's (defined in GameObject.h).
    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    bool TryGetComponent(Ref<T>& found) const;
    template <class T>
    std::vector<Ref<T>> GetComponents() const;
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    Ref<T> GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInParent(bool includeInactive = false) const;

protected:
    // Components are made by GameObject::AddComponent; the owner is not yet set while the constructor runs,
    // so set-up belongs in Awake.
    Component() = default;
    // The copy Instantiate makes: every field of the original, attached to no object yet. A type whose copy
    // would share something it must own alone (a subscription, a running tween, a resource it frees) deletes or
    // writes its copy constructor; so does one holding a container of move-only values, which would otherwise
    // fail to compile in AddComponent.
    Component(const Component& original) : Object(original, CopyTag{}), copier(original.copier) {}
    bool IsActiveForQueries() const override;

private:
    friend class World;
    friend class GameObject;
    friend class Transform;
    friend class HierarchyCopy;
    GameObject* owner = nullptr;
    Detail::ComponentCopier copier = nullptr;  // set by AddComponent for the exact type it made
};

class Behaviour : public Component {
public:
    bool enabled() const noexcept { return enabledFlag; }
    // On an active, awakened scene component this calls OnEnable / OnDisable at once.
    void SetEnabled(bool value);
    // Enabled and on an object active in the hierarchy.
    bool isActiveAndEnabled() const;

private:
    bool enabledFlag = true;
};

}  // namespace Engine
