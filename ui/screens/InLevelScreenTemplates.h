// The templates of the in-level screens made so far (the sprinkle choice and the text tutorial), registered
// under their screen paths at start-up.
#pragma once

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/ui/RectTransform.h"

namespace InLevelScreenTemplates {

void Register();

// Gives the object a rectangle stretched over its parent's (the whole screen for a screen's root).
Engine::Ref<Engine::RectTransform> FillParent(const Engine::Ref<Engine::GameObject>& object);

}  // namespace InLevelScreenTemplates
