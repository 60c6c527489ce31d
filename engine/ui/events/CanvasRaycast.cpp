// Hit testing over the canvases' last drawing lists.
#include "engine/ui/events/CanvasRaycast.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine::EventSystems::Detail {

namespace {

// Gathers a hit for each graphic under the point, sorts the hits topmost first and hands out only
// their results. RaycastAll walks the canvases in drawing order, has EventCameraOf settle how each
// is seen, and tests the graphics in its drawing list. The sort keys travel beside each result, so
// TopmostFirst needs nothing from the canvas. The hits are gathered in one static buffer, so a
// call must not begin while another is still running.
struct Sorted {
    RaycastResult result;
    bool overlay = false;
    float cameraDepth = 0.0f;
    int canvasOrder = 0;
};

// The camera through which the pointer sees the root canvas; none for an overlay.
Ref<Camera> EventCameraOf(const Canvas& root, bool& overlay) {
    overlay = false;
    switch (root.renderMode()) {
        case RenderMode::ScreenSpaceOverlay:
            break;
        case RenderMode::ScreenSpaceCamera:
            // Without a camera this mode falls through to the overlay result below.
            if (root.worldCamera()) return root.worldCamera();
            break;
        case RenderMode::WorldSpace:
            // This can return no camera while overlay stays false; RaycastAll then skips the
            // canvas.
            return root.worldCamera() ? root.worldCamera() : Camera::main();
    }
    overlay = true;
    return {};
}

// Each key counts only when those before it are equal: a camera of depth 1 beats one of depth 0
// whatever the canvas order.
bool TopmostFirst(const Sorted& a, const Sorted& b) {
    if (a.overlay != b.overlay) return a.overlay;
    if (a.cameraDepth != b.cameraDepth) return a.cameraDepth > b.cameraDepth;
    if (a.canvasOrder != b.canvasOrder) return a.canvasOrder > b.canvasOrder;
    return a.result.depth > b.result.depth;
}

// Clearing the vector keeps its capacity, so later calls can reuse the memory.
std::vector<Sorted>& Scratch() {
    static std::vector<Sorted> hits;
    return hits;
}

}  // namespace

void CanvasRaycast::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) {
    results.clear();
    std::vector<Sorted>& hits = Scratch();
    hits.clear();
    const std::vector<Canvas*>& order = UI::Detail::CanvasUpdate::DrawOrder();
    for (size_t i = 0; i < order.size(); ++i) {
        Canvas* canvas = order[i];
        // The order comes from an earlier update and holds plain pointers, so the alive test must
        // come before any call on the canvas.
        if (!Engine::Detail::IsAlive(*canvas) || !canvas->isActiveAndEnabled()) continue;
        bool overlay = false;
        const Ref<Camera> camera = EventCameraOf(*canvas->rootCanvas(), overlay);
        // A point outside the camera's part of the screen rules out the whole canvas; an overlay
        // has no such limit.
        if (!overlay && (!camera || !camera->pixelRect().Contains(screenPoint))) continue;
        const Vector3 eye = camera ? camera->transform()->position() : Vector3(screenPoint.x, screenPoint.y, -100.0f);
        for (const UI::Detail::DrawEntry& entry : canvas->drawList().entries) {
            const UI::Graphic* graphic = entry.graphic.Get();
            if (!graphic || !graphic->raycastTarget() || !graphic->Raycast(screenPoint, camera)) continue;
            Sorted hit;
            hit.overlay = overlay;
            hit.cameraDepth = camera ? camera->depth() : 0.0f;
            // The position in the drawing order: a canvas drawn later has a greater number and
            // sorts first.
            hit.canvasOrder = static_cast<int>(i);
            RaycastResult& result = hit.result;
            result.gameObject = graphic->gameObject();
            result.eventCamera = camera;
            result.depth = graphic->depth();
            result.sortingLayer = canvas->sortingLayerID();
            result.sortingOrder = canvas->sortingOrder();
            result.screenPosition = screenPoint;
            RectTransformUtility::ScreenPointToWorldPointInRectangle(graphic->rectTransform(), screenPoint, camera,
                                                                     result.worldPosition);
            // Overlay hits are all at distance 0; the others are measured from the camera's
            // position.
            result.distance = overlay ? 0.0f : (result.worldPosition - eye).magnitude();
            hits.push_back(std::move(hit));
        }
    }
    // Being stable, the sort leaves hits with equal keys in the order they were found.
    std::stable_sort(hits.begin(), hits.end(), TopmostFirst);
    for (size_t i = 0; i < hits.size(); ++i) {
        // The index can be given only now, as it is the place after sorting.
        hits[i].result.index = static_cast<int>(i);
        results.push_back(std::move(hits[i].result));
    }
}

}  // namespace Engine::EventSystems::Detail
