// The toolkit components' shared access to their rectangle.
#include "engine/ui/UIBehaviour.h"

#include "engine/ui/RectTransform.h"

namespace Engine::UI {

Ref<RectTransform> UIBehaviour::rectTransform() const { return RectTransform::Of(gameObject()); }

}  // namespace Engine::UI
