// Holds the mesh a MeshRenderer on the same object draws.
#pragma once

#include <utility>

#include "engine/objects/Component.h"
#include "engine/render/Mesh.h"

namespace Engine {

class MeshFilter final : public Component {
public:
    Ref<Mesh> sharedMesh() const { return shared; }
    void SetSharedMesh(Ref<Mesh> value);

    // This filter's own mesh: the first call copies a shared mesh (named "<name> (Instance)") and uses the
    // copy from then on, or makes an empty mesh when there is none; edits then touch this object only.
    Ref<Mesh> mesh();
    // Uses value as this filter's own mesh, without a copy.
    void SetMesh(Ref<Mesh> value);

private:
    Ref<Mesh> shared;
    Ref<Mesh> instance;  // the mesh mesh() handed out, while it is still the shared one
};

}  // namespace Engine
