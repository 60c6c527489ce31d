// A mesh renderer has no mesh of its own: it asks its object's filter each time it is drawn.
#include "engine/render/MeshRenderer.h"

#include "engine/objects/GameObject.h"
#include "engine/render/MeshFilter.h"

namespace Engine {

const Mesh* MeshRenderer::DrawnMesh() const {
    auto filter = GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh().Get() : nullptr;
}

}  // namespace Engine
