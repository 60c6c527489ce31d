// Each frame's picture on its way out: drawn off-screen by ScreenFrame, shown in the window when one is open, and
// saved as PNG screenshots when the command line asks (every Nth frame and the last).
#pragma once

#include <optional>
#include <string>

namespace Engine {

class FramePresenter {
public:
    FramePresenter() = delete;

    // Hooks the frame's render pass (headless with no screenshot asked, only the interface's layout):
    // ScreenFrame::Render, then GameWindow::Present when the window is open, then
    // with every set the frames whose number (Time::frameCount) is a multiple of it saved at
    // NumberedPath(screenshotPath, frame). "" saves nothing. Screenshots are opaque, as the screen shows them;
    // with the window at scale 1 they are read back from the window. A screenshot that cannot be written logs one
    // engine error and the game goes on.
    static void Install(std::string screenshotPath, std::optional<int> every);
    // Removes the hook and saves the last frame at screenshotPath when one was asked for and a frame was drawn.
    // False, with the reason in error, when it cannot be written.
    static bool Finish(std::string& error);

    // "shots/cafe.png", 30 -> "shots/cafe-30.png"; a path without an extension gets the number at its end.
    static std::string NumberedPath(const std::string& path, int frame);
};

}  // namespace Engine
