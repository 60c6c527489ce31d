// The root of a user-interface tree and the unit of its drawing order. A root canvas sizes and places its own
// rectangle: in front of its camera (screen space - camera, drawn by that camera after its renderers), over the
// screen in pixels (overlay, drawn by CanvasRendering::DrawOverlays), or where its object is (world space, drawn by
// every camera whose culling mask holds its layer). A nested canvas draws inside its parent's order unless it
// overrides the sorting; removing it puts its elements back into the parent's order.
#pragma once

#include <vector>

#include "engine/math/Rect.h"
#include "engine/objects/SceneComponent.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasDrawList.h"

namespace Engine {

class RectTransform;

namespace UI {
class Graphic;
namespace Detail {
class CanvasUpdate;
}  // namespace Detail
}  // namespace UI

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas final : public SceneComponent {
public:
    Canvas();
    ~Canvas() override;

    // Every canvas alive, in creation order (engine-internal users check their state).
    static const std::vector<Canvas*>& All();
    // Lays out every canvas and brings its placement and drawing order up to date (cameras do it before drawing).
    static void ForceUpdateCanvases();

    // A nested canvas answers its root's mode. ScreenSpaceCamera without a camera behaves as an overlay.
    RenderMode renderMode() const;
    void SetRenderMode(RenderMode value) noexcept { mode = value; }
    Ref<Camera> worldCamera() const { return camera; }
    void SetWorldCamera(Ref<Camera> value) { camera = std::move(value); }
    // World units from the camera to the canvas plane in screen space - camera; 100 by default.
    float planeDistance() const noexcept { return distance; }
    void SetPlaneDistance(float value) noexcept { distance = value; }

    // Screen pixels per canvas unit: the root's canvas scaler's when it has an enabled one, else the value set
    // (1 by default). A nested canvas answers its root's.
    float scaleFactor() const;
    void SetScaleFactor(float value) noexcept { scale = value; }
    // Sprite pixels per canvas unit at scale 1; 100 by default (or the scaler's).
    float referencePixelsPerUnit() const;
    void SetReferencePixelsPerUnit(float value) noexcept { referencePixels = value; }

    // Canvases that sort on their own (roots, and nested ones overriding the sorting) draw by sorting layer, then
    // sorting order, both ascending, then in creation order (a nested one after its root).
    int sortingOrder() const noexcept { return order; }
    void SetSortingOrder(int value) noexcept { order = value; }
    int sortingLayerID() const noexcept { return sortingLayer; }
    void SetSortingLayerID(int value) noexcept { sortingLayer = value; }
    bool overrideSorting() const noexcept { return overrides; }
    void SetOverrideSorting(bool value) noexcept { overrides = value; }

    // No enabled canvas above it.
    bool isRootCanvas() const;
    Ref<Canvas> rootCanvas() const;
    // Whether it draws in an order of its own (a root, or nested and overriding the sorting).
    bool sortsOnItsOwn() const;
    // The root's screen area in pixels: its camera's pixel rect, or the whole screen (overlays and world space).
    Rect pixelRect() const;
    // Place among the canvases at the last update (0 drawn first); -1 when it was not drawn on its own.
    int renderOrder() const noexcept { return drawOrder; }
    // The graphics this canvas drew on its own at the last update, in drawing order (later over earlier).
    std::vector<Ref<UI::Graphic>> GraphicsInDrawOrder() const;
    // The last update's drawing list (for the engine's drawing).
    const UI::Detail::CanvasDrawList& drawList() const noexcept { return lastDrawn; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    friend class RectTransform;
    friend class UI::Detail::CanvasUpdate;

    // A root canvas outside world space sets its rectangle and pose from the screen or camera.
    void PlaceRoot(RectTransform& rect);

    RenderMode mode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> camera;
    float distance = 100.0f;
    float scale = 1.0f;
    float referencePixels = 100.0f;
    int order = 0;
    int sortingLayer = 0;
    bool overrides = false;
    int drawOrder = -1;
    UI::Detail::CanvasDrawList lastDrawn;  // rebuilt by each canvas update
};

}  // namespace Engine
