// The desktop window the game plays in: portrait at the Screen's size, scaled to fit the desktop, presenting the
// screen frame; the mouse is the single touch, keys and typed text reach Input, closing quits, and losing focus or
// minimising reaches the game as focus and pause. Main thread only.
#pragma once

#include <string>

#include "engine/render/RenderTexture.h"
#include "engine/window/WindowFit.h"

namespace Engine {

class GameWindow {
public:
    GameWindow() = delete;

    // Opens the window at Screen::width x Screen::height times WindowFit::Scale of the desktop's usable area
    // (or at most scale when it is given), and hooks its events into the start of every frame. False, with the
    // window system's reason in error, when no display can be opened.
    static bool Open(std::string& error, float maxScale = 1.0f);
    // Closes the window and removes its hook; nothing when it is not open.
    static void Close();
    static bool isOpen();
    // The window's scale at opening: its size over the logical size.
    static float scale();

    // Takes the window's events into Input and the application (run by the frame-start hook).
    static void PumpEvents();
    // Shows frame fitted into the window's current size (fitted again after a resize), black bars around it.
    // With presented (a texture of the frame's size), it receives what the window shows, read back before the
    // picture goes on screen; that needs the picture at scale 1 (false otherwise, or when there is no window).
    static bool Present(const RenderTexture& frame, RenderTexture* presented = nullptr);
};

}  // namespace Engine
