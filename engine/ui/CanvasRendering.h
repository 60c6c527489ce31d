// How canvases reach a picture: a camera updates every canvas before it chooses its renderers, leaves the
// particle renderers under canvases to them, and after its own renderers draws the canvases it shows (screen
// space - camera canvases of that camera, world-space canvases on a layer it sees) in their order. Overlay
// canvases have no camera; DrawOverlays puts them over a texture the size of the screen.
#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderKernel.h"

namespace Engine::UI {

class CanvasRendering {
public:
    CanvasRendering() = delete;

    static void PrepareForCamera(const Camera& camera);
    // Whether a canvas draws the renderer (so the camera must not).
    static bool DrawsRenderer(const Renderer& renderer);
    static void DrawForCamera(const Camera& camera, RenderTexture& target, const PixelRect& viewport,
                              const Matrix4x4& worldToClip);
    // Updates the canvases, then draws the overlay ones over target (world units are its pixels).
    static void DrawOverlays(const Ref<RenderTexture>& target);
};

}  // namespace Engine::UI
