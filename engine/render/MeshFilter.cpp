// The shared-or-own mesh rule: reading mesh() never edits an asset other objects use.
#include "engine/render/MeshFilter.h"

#include <utility>

namespace Engine {

void MeshFilter::SetSharedMesh(Ref<Mesh> value) { shared = std::move(value); }

Ref<Mesh> MeshFilter::mesh() {
    if (instance && instance == shared) return instance;
    if (Mesh* source = shared.Get()) {
        instance = source->Clone();
        instance->SetName(source->name() + " (Instance)");
    } else {
        instance = Object::Create<Mesh>();
    }
    shared = instance;
    return instance;
}

void MeshFilter::SetMesh(Ref<Mesh> value) {
    shared = value;
    instance = std::move(value);
}

}  // namespace Engine
