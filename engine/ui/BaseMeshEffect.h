// Base of the components that change the mesh of the graphic on the same object after it is built (outline,
// shadow). Changing an effect's settings marks the graphic's mesh stale.
#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/VertexHelper.h"

namespace Engine::UI {

class BaseMeshEffect : public UIBehaviour {
public:
    // The graphic on the same object; none without one.
    Ref<Graphic> graphic() const { return GetComponent<Graphic>(); }
    // Called with the graphic's finished mesh each time it is built, while this effect is enabled.
    virtual void ModifyMesh(VertexHelper& vh) = 0;

protected:
    // For setters: the graphic rebuilds its mesh before it is drawn next.
    void MarkGraphicDirty() const {
        if (auto target = graphic()) target->SetVerticesDirty();
    }
};

}  // namespace Engine::UI
