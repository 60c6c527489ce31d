// The older developer menu's templates as factories: "DevCanvas" (the open button and the panel) and, under
// "Templates/DevMenu/", the panel's eleven widget templates and the radio toggle.
#pragma once

#include "engine/objects/GameObject.h"

namespace DevMenuTemplates {

void Register();

Engine::Ref<Engine::GameObject> BuildDevCanvas();

}  // namespace DevMenuTemplates
