// Base of the toolkit's components: a scene component with the notifications the user interface delivers.
#pragma once

#include "engine/objects/SceneComponent.h"

namespace Engine {
class RectTransform;
}

namespace Engine::UI {

class UIBehaviour : public SceneComponent {
public:
    // The object's rectangle transform (added when missing); none once the object is gone.
    Ref<RectTransform> rectTransform() const;

protected:
    // The size of the object's rectangle changed (see RectTransform::sizeChanged).
    virtual void OnRectTransformDimensionsChange() {}

private:
    friend class Engine::RectTransform;
};

}  // namespace Engine::UI
