// Keeps a 2-D box collider over its element's layout rectangle: whenever the rectangle's size changes the
// collider takes the rectangle's size and centre, in the rectangle transform's local units.
#pragma once

#include "engine/objects/Ref.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"

namespace Modules::General::Utilities {

class Box2dColliderScaler : public Engine::UI::UIBehaviour {
public:
    // Set in the template; Reset fills an empty one from the object itself.
    Engine::Ref<Engine::RectTransform> rootTransform;
    Engine::Ref<Engine::BoxCollider2D> rootCollider;

    // The editor's reset: empty references are taken from the object (its rectangle transform, its 2-D box
    // collider), then the collider is fitted at once.
    void Reset();

protected:
    void OnRectTransformDimensionsChange() override;

private:
    // Nothing until both references are set.
    void FitCollider();
};

}  // namespace Modules::General::Utilities
