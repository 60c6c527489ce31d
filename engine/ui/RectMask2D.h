// Clips everything drawn below it on the canvas to its own rectangle (as seen on screen, rounded to whole
// pixels); nested masks clip to the part they share. The scroll views' viewport.
#pragma once

#include "engine/ui/UIBehaviour.h"

namespace Engine::UI {

class RectMask2D final : public UIBehaviour {};

}  // namespace Engine::UI
