// The one button shape of the game's screens: a white rounded rectangle, nine-sliced so its corners keep their
// radius at any size and take the image's colour.
#pragma once

#include "engine/objects/Ref.h"
#include "engine/ui/Image.h"

namespace ResultMenuTemplates {

// Corners of 28 canvas units on the image, which keeps its colour and size.
void RoundCorners(const Engine::Ref<Engine::UI::Image>& image);

}  // namespace ResultMenuTemplates
