// Components reach their object through the owner link the engine sets when it attaches them.
#include "engine/objects/Component.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"

namespace Engine {

Ref<GameObject> Component::gameObject() const { return Ref<GameObject>(owner); }

// With no owner, as while a constructor runs, this gives an empty handle instead of dereferencing
// null.
Ref<Transform> Component::transform() const { return owner ? owner->transform() : Ref<Transform>(); }

const std::string& Component::name() const { return owner ? owner->name() : Object::name(); }

// An attached component renames its game object, so its siblings report the new name too.
void Component::SetName(std::string value) {
    if (owner) {
        owner->SetName(std::move(value));
    } else {
        Object::SetName(std::move(value));
    }
}

const std::string& Component::tag() const {
    // Static because a reference is returned, which has to outlive the call.
    static const std::string untagged = "Untagged";
    return owner ? owner->tag() : untagged;
}

bool Component::CompareTag(std::string_view value) const { return tag() == value; }

bool Component::IsActiveForQueries() const { return owner && owner->activeInHierarchy(); }

void Behaviour::SetEnabled(bool value) {
    if (enabledFlag == value) return;
    // Written before World is told, so enabled() already gives the new value to whatever that call
    // runs.
    enabledFlag = value;
    World::OnEnabledChanged(*this);
}

bool Behaviour::isActiveAndEnabled() const { return enabledFlag && gameObject() && gameObject()->activeInHierarchy(); }

}  // namespace Engine
