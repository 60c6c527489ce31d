// The colour-scheme editor's start-up registration: the manager asset's loader and the UA menu template
// "ColorSchemeWidget".
#pragma once

#include "engine/objects/GameObject.h"

namespace ColorSchemes {

void RegisterAssets();
Engine::Ref<Engine::GameObject> BuildColorSchemeWidget();

}  // namespace ColorSchemes
