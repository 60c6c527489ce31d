// The window system's key symbols as the engine's key codes.
#pragma once

#include <SDL_keycode.h>

#include "engine/input/KeyCode.h"

namespace Engine::SdlKeys {

// Letters, digits, space and the control keys the engine names; None for any other key.
KeyCode ToKeyCode(SDL_Keycode symbol);

}  // namespace Engine::SdlKeys
