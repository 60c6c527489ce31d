// The decoration templates: the decorator "Templates/Coffee/Surface/Coffee_decorator" with its shaker jar (the
// jar's moving object rests 2.5 below the jar root, which stands high over the drink) and the cinnamon topping
// "Templates/Sprinkles/Sprinkle_Cinnamon" (brown specks shaken from the jar's height onto the surface).
#pragma once

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"

namespace DecorationTemplates {

// Height of the jar root over the decorator, and of the cinnamon's emitter.
inline constexpr float JarRootHeight = 8.5f;
inline constexpr float CinnamonHeight = 4.6f;

Engine::Ref<Engine::GameObject> BuildDecorator();
Engine::Ref<Engine::GameObject> BuildCinnamon();

}  // namespace DecorationTemplates
