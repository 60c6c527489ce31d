// Letterbox arithmetic for the portrait picture.
#include "engine/window/WindowFit.h"

#include <algorithm>
#include <cmath>

namespace Engine {

// Fits a logical picture into a desktop or window and maps window pixels back to it. Scale picks
// the opening size, Viewport places the picture in the current window, and ToScreen inverts that
// placement. The logical sizes are divisors and must be above zero.
float WindowFit::Scale(int desktopWidth, int desktopHeight, int logicalWidth, int logicalHeight) {
    const float byWidth = static_cast<float>(std::max(desktopWidth, 1)) / static_cast<float>(logicalWidth);
    const float byHeight = static_cast<float>(std::max(desktopHeight, 1)) / static_cast<float>(logicalHeight);
    return std::min(1.0f, std::min(byWidth, byHeight));
}

WindowRect WindowFit::Viewport(int windowWidth, int windowHeight, int logicalWidth, int logicalHeight) {
    windowWidth = std::max(windowWidth, 1);
    windowHeight = std::max(windowHeight, 1);
    const double scale =
        std::min(static_cast<double>(windowWidth) / logicalWidth, static_cast<double>(windowHeight) / logicalHeight);
    // A 1080 by 1920 picture in an 800 by 600 window has scale 0.3125: 337.5 rounds to 338, and
    // the left bar is 231 wide. The clamp keeps rounding within the window and the size at least
    // 1, so ToScreen can divide by it.
    const int width = std::clamp(static_cast<int>(std::lround(logicalWidth * scale)), 1, windowWidth);
    const int height = std::clamp(static_cast<int>(std::lround(logicalHeight * scale)), 1, windowHeight);
    return WindowRect{(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
}

Vector2 WindowFit::ToScreen(float windowX, float windowY, const WindowRect& viewport, int logicalWidth,
                            int logicalHeight) {
    // The window pixel's centre, so at scale 1 pixel (x, y) lands on screen pixel (x, height - 1 - y)'s centre.
    const float u = (windowX + 0.5f - static_cast<float>(viewport.x)) / static_cast<float>(viewport.width);
    const float v = (windowY + 0.5f - static_cast<float>(viewport.y)) / static_cast<float>(viewport.height);
    const float x = std::clamp(u, 0.0f, 1.0f) * static_cast<float>(logicalWidth);
    const float y = (1.0f - std::clamp(v, 0.0f, 1.0f)) * static_cast<float>(logicalHeight);
    return Vector2(x, y);
}

}  // namespace Engine
