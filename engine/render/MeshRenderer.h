// Draws the mesh of the MeshFilter on the same object.
#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

class MeshRenderer final : public Renderer {
public:
    // The filter's shared mesh; none without a filter.
    const Mesh* DrawnMesh() const override;
};

}  // namespace Engine
