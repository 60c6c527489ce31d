// The key's template at Paths::Cafe::KeyPath: a small golden key of simple meshes lying flat over the drink,
// with a collider on the key layer for the pouring stream's ray.
#pragma once

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"

namespace KeyTemplate {

Engine::Ref<Engine::GameObject> Build();
void Register();

}  // namespace KeyTemplate
