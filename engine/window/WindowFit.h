// Where the portrait picture sits in a window: the largest size that fits with the aspect kept, centred, and the
// way back from a window pixel to a screen pixel. Plain arithmetic, so every case is testable without a display.
#pragma once

#include "engine/math/Vector2.h"

namespace Engine {

// A rectangle of window pixels, origin top-left (as the window system counts).
struct WindowRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const WindowRect&) const = default;
};

class WindowFit {
public:
    WindowFit() = delete;

    // The window's scale for a desktop area: the largest that fits both ways, never above 1 (a bigger window
    // than the picture shows nothing more); above 0 for any area of at least a pixel.
    static float Scale(int desktopWidth, int desktopHeight, int logicalWidth, int logicalHeight);
    // The picture's place in a window of the given size: fitted with the aspect kept, centred, bars on the
    // other axis. At least one pixel each way.
    static WindowRect Viewport(int windowWidth, int windowHeight, int logicalWidth, int logicalHeight);
    // A window pixel (origin top-left; its centre counts) as a screen point (pixels of the logical size, origin
    // bottom-left), clamped to the screen so a pointer over the bars stays on its edge.
    static Vector2 ToScreen(float windowX, float windowY, const WindowRect& viewport, int logicalWidth,
                            int logicalHeight);
};

}  // namespace Engine
