// The picture the player sees: each frame, the cameras that draw to the screen (no target texture of their own),
// lowest depth first, then the overlay canvases, into one screen-sized texture that the window presents and
// screenshots save.
#pragma once

#include "engine/objects/Ref.h"
#include "engine/render/RenderTexture.h"

namespace Engine {

class ScreenFrame {
public:
    ScreenFrame() = delete;

    // Clears the texture (Screen::width x Screen::height, with a depth buffer) to opaque black, renders each
    // enabled camera without a target texture into it (ascending depth, creation order among equals) and draws
    // the overlay canvases over it. Main thread, in the frame's render pass or between frames.
    static Ref<RenderTexture> Render();
    // The texture of the last Render; none before the first.
    static Ref<RenderTexture> texture();
};

}  // namespace Engine
