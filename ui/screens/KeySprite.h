// The key of the key counters (the HUD's and the menu's): a ring, a shaft and two teeth, white for tinting.
#pragma once

#include "engine/objects/Ref.h"
#include "engine/ui/Sprite.h"

namespace ResultMenuTemplates {

Engine::Ref<Engine::Sprite> KeySprite();

}  // namespace ResultMenuTemplates
