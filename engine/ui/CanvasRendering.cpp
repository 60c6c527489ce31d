// Which canvases a camera shows, and each graphic's way from its local space to the target's pixels.
#include "engine/ui/CanvasRendering.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRasterizer.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

namespace {

// Each draw call walks the canvases in draw order and queues every entry on one shared rasterizer,
// either as a renderer or as a mesh with its matrix and clip rectangle, then flushes the queue.
// The draw order and the clip table come from CanvasUpdate, so UpdateAll has to run first:
// DrawOverlays calls it itself, while DrawForCamera counts on an earlier PrepareForCamera. The
// rasterizer and the resolved clips are shared static state that every call resets, so one draw
// must finish before the next starts.
constexpr int kUnknownClip = std::numeric_limits<int>::min();

struct DrawState {
    Detail::CanvasRasterizer rasterizer;
    std::vector<PixelRect> clipPixels;
};

DrawState& State() {
    static DrawState state;
    return state;
}

// Clip space to the viewport's pixels; the caller divides by w.
Matrix4x4 ViewportMatrix(const PixelRect& viewport) {
    const float halfWidth = static_cast<float>(viewport.width) * 0.5f;
    const float halfHeight = static_cast<float>(viewport.height) * 0.5f;
    Matrix4x4 m = Matrix4x4::identity;
    m.m00 = halfWidth;
    // The offset sits in the column multiplied by w, so it survives the later division. With x =
    // 100 and width = 800 the row is 400 and 500: clip x / w of -1 lands on pixel 100 and +1 on
    // 900.
    m.m03 = static_cast<float>(viewport.x) + halfWidth;
    m.m11 = halfHeight;
    m.m13 = static_cast<float>(viewport.y) + halfHeight;
    return m;
}

// The root canvas alone decides, so nested canvases follow its mode, camera and layer. A null
// camera stands for the overlay pass, which also takes camera canvases that have no camera set.
bool Shows(const Camera* camera, const Canvas& canvas) {
    const Canvas* root = canvas.rootCanvas().Get();
    const RenderMode mode = root->renderMode();
    const Camera* own = root->worldCamera().Get();
    const bool overlay = mode == RenderMode::ScreenSpaceOverlay || (mode == RenderMode::ScreenSpaceCamera && !own);
    if (!camera) return overlay;
    if (mode == RenderMode::ScreenSpaceCamera) return own == camera;
    if (mode == RenderMode::WorldSpace) {
        const int layer = root->gameObject()->layer();
        // With culling mask 32 and layer 5, 32 >> 5 is 1, so the canvas shows; layer 4 gives 2,
        // whose low bit is 0.
        return ((static_cast<unsigned>(camera->cullingMask()) >> layer) & 1u) != 0;
    }
    return false;
}

// The pixels whose centres lie inside the mask as seen through worldToPixels, within its enclosing masks.
PixelRect ClipPixels(int clip, const Matrix4x4& worldToPixels, const PixelRect& everything) {
    if (clip < 0) return everything;
    DrawState& state = State();
    // This reference stays valid through the recursion below because clipPixels is sized once per
    // draw and never grows while clips are resolved.
    PixelRect& known = state.clipPixels[static_cast<size_t>(clip)];
    if (known.x != kUnknownClip) return known;
    const Detail::ClipEntry& entry = Detail::CanvasUpdate::Clips()[static_cast<size_t>(clip)];
    const auto corners = entry.rect->GetWorldCorners();
    float left = std::numeric_limits<float>::max();
    float bottom = left;
    float right = -left;
    float top = -left;
    for (const Vector3& corner : corners) {
        const Vector4 p = worldToPixels * Vector4(corner.x, corner.y, corner.z, 1.0f);
        // A corner level with the eye or behind it has w <= 0; raising w to a tiny positive value
        // avoids a division by zero or a flipped sign and pushes the corner far out instead.
        const float w = p.w > 1e-6f ? p.w : 1e-6f;
        left = std::min(left, p.x / w);
        right = std::max(right, p.x / w);
        bottom = std::min(bottom, p.y / w);
        top = std::max(top, p.y / w);
    }
    // Rounding up after taking off half a pixel finds the first centre at or past an edge, and on
    // the far side the exclusive end. Edges 10.2 and 14.5 give 10 and 14, so pixels 10 to 13 are
    // kept. A rotated mask clips to the bounds of its corners.
    const int x0 = static_cast<int>(std::ceil(left - 0.5f));
    const int y0 = static_cast<int>(std::ceil(bottom - 0.5f));
    PixelRect own{x0, y0, static_cast<int>(std::ceil(right - 0.5f)) - x0, static_cast<int>(std::ceil(top - 0.5f)) - y0};
    // The chain of parents ends at a negative index, which yields the whole viewport, so each
    // stored result already lies within all its enclosing masks.
    known = own.Intersect(ClipPixels(entry.parent, worldToPixels, everything));
    return known;
}

void DrawCanvases(const Camera* camera, RenderTexture& target, const PixelRect& viewport, const Matrix4x4& worldToClip,
                  const Matrix4x4& worldToPixels) {
    DrawState& state = State();
    // Clip pixels depend on this call's matrix and viewport, so every slot is marked unresolved
    // again; the marker sits in x.
    state.clipPixels.assign(Detail::CanvasUpdate::Clips().size(), PixelRect{kUnknownClip, 0, 0, 0});
    Detail::CanvasRasterizer& rasterizer = state.rasterizer;
    rasterizer.Begin(target, viewport, worldToClip);
    for (Canvas* canvas : Detail::CanvasUpdate::DrawOrder()) {
        // The life check comes first because Shows already reads from the canvas.
        if (!Engine::Detail::IsAlive(*canvas) || !Shows(camera, *canvas)) continue;
        for (const Detail::DrawEntry& entry : canvas->drawList().entries) {
            if (Renderer* renderer = entry.renderer.Get()) {
                // A queued renderer takes no alpha, so the entry's alpha only decides whether it
                // is drawn at all.
                if (entry.alpha > 0.0f) rasterizer.AddRenderer(*renderer);
                continue;
            }
            const Graphic* graphic = entry.graphic.Get();
            if (!graphic) continue;
            const Matrix4x4 toPixels = worldToPixels * graphic->transform()->localToWorldMatrix();
            rasterizer.AddMesh(graphic->mesh(), toPixels, entry.alpha, graphic->mainTexture(),
                               graphic->mainTextureIsCoverage(), graphic->material(),
                               ClipPixels(entry.clip, worldToPixels, viewport));
        }
    }
    rasterizer.Flush();
}

}  // namespace

void CanvasRendering::PrepareForCamera(const Camera& camera) {
    (void)camera;
    Detail::CanvasUpdate::UpdateAll();
}

bool CanvasRendering::DrawsRenderer(const Renderer& renderer) {
    return Detail::CanvasUpdate::IsDrawnByCanvas(renderer);
}

void CanvasRendering::DrawForCamera(const Camera& camera, RenderTexture& target, const PixelRect& viewport,
                                    const Matrix4x4& worldToClip) {
    DrawCanvases(&camera, target, viewport, worldToClip, ViewportMatrix(viewport) * worldToClip);
}

void CanvasRendering::DrawOverlays(const Ref<RenderTexture>& target) {
    RenderTexture* texture = target.Get();
    if (!texture) return;
    Detail::CanvasUpdate::UpdateAll();
    const PixelRect everything{0, 0, texture->width(), texture->height()};
    DrawCanvases(nullptr, *texture, everything, Matrix4x4::identity, Matrix4x4::identity);
}

}  // namespace Engine::UI
