// The "watch a video" mark of the rewarded-video buttons: a play triangle in a ring, white on the button's colour.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Image.h"

namespace ResultMenuTemplates {

Engine::Ref<Engine::UI::Image> PlayIcon(const Engine::Ref<Engine::GameObject>& parent, float side,
                                        Engine::Vector2 position);

}  // namespace ResultMenuTemplates
