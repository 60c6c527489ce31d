// A part attached to one game object for its whole life; Behaviour adds the enabled switch.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/Object.h"

namespace Engine {

class GameObject;
class Transform;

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
    bool IsActiveForQueries() const override;

private:
    friend class World;
    friend class GameObject;
    friend class Transform;
    GameObject* owner = nullptr;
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
