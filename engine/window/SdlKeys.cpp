// Printable keys share their ASCII codes with the engine's; the rest are mapped one by one.
#include "engine/window/SdlKeys.h"

namespace Engine::SdlKeys {

// Translates an SDL key symbol in three steps: letters and digits by a direct cast, F1 to F12 by
// their offset, and the remaining known keys through a switch. It keeps no state, and GameWindow's
// OnKey drops whatever comes out as None.
KeyCode ToKeyCode(SDL_Keycode symbol) {
    // SDL names a letter key by its lowercase symbol even with Shift held, so the a to z range is
    // enough.
    if ((symbol >= SDLK_a && symbol <= SDLK_z) || (symbol >= SDLK_0 && symbol <= SDLK_9)) {
        return static_cast<KeyCode>(symbol);
    }
    if (symbol >= SDLK_F1 && symbol <= SDLK_F12) {
        // Relies on both enums numbering F1 to F12 consecutively: SDLK_F3 is 2 past SDLK_F1 and
        // becomes KeyCode::F1 + 2.
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (symbol - SDLK_F1));
    }
    switch (symbol) {
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_RETURN:
        // The game cannot tell keypad Enter from Return, and OnKey types a newline for both.
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_INSERT:
            return KeyCode::Insert;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_PAGEUP:
            return KeyCode::PageUp;
        case SDLK_PAGEDOWN:
            return KeyCode::PageDown;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        default:
            return KeyCode::None;
    }
}

}  // namespace Engine::SdlKeys
