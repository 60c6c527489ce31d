// The cross-promotion video window that sits in the game screen; for now an empty component the game screen only
// switches off once the player has touched the screen.
#pragma once

#include "engine/objects/SceneComponent.h"

namespace CrossPromo {

class InGameVideoViewController : public Engine::SceneComponent {};

}  // namespace CrossPromo
