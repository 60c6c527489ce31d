// The canvas registry, the inherited settings of nested canvases and the placement of a root canvas.
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/loop/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

// Never destroyed: canvases freed during process exit still unregister safely.
std::vector<Canvas*>& Registry() {
    // Created at the first call, so a canvas built during static initialisation already finds a
    // list.
    static auto* canvases = new std::vector<Canvas*>();
    return *canvases;
}

// Gives the local scale that yields a wanted world scale under a scaled parent: 2 under a parent
// scale of 4 gives 0.5. A zero parent component gives 0 instead of infinity or NaN.
Vector3 DivideByScale(Vector3 value, Vector3 scale) {
    return {scale.x != 0.0f ? value.x / scale.x : 0.0f, scale.y != 0.0f ? value.y / scale.y : 0.0f,
            scale.z != 0.0f ? value.z / scale.z : 0.0f};
}

bool SameVector(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// Null when the scaler is missing or disabled; callers then fall back to the values set on the
// root canvas.
UI::CanvasScaler* EnabledScaler(const Canvas& canvas) {
    auto scaler = canvas.GetComponent<UI::CanvasScaler>();
    return scaler && scaler->enabled() ? scaler.Get() : nullptr;
}

}  // namespace

// Registration happens at construction, before Awake, so users of All() must check a canvas's
// state themselves.
Canvas::Canvas() { Registry().push_back(this); }

Canvas::~Canvas() {
    auto& list = Registry();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

const std::vector<Canvas*>& Canvas::All() { return Registry(); }

void Canvas::ForceUpdateCanvases() { UI::Detail::CanvasUpdate::UpdateAll(); }

void Canvas::Awake() {
    if (auto rect = RectTransform::Of(gameObject())) rect->drivingCanvas = this;
}

void Canvas::OnDestroy() {
    auto rect = GetComponent<RectTransform>();
    // Cleared only while it still points here, so another canvas that has taken the rectangle over
    // keeps it.
    if (rect && rect->drivingCanvas == this) rect->drivingCanvas = nullptr;
}

bool Canvas::isRootCanvas() const { return rootCanvas().Get() == this; }

// Climbs to the very top and keeps the last enabled canvas found, skipping disabled ones on the
// way. The search starts from this canvas without checking its own enabled state, so the result is
// never empty.
Ref<Canvas> Canvas::rootCanvas() const {
    Ref<Canvas> root(const_cast<Canvas*>(this));
    auto own = transform();
    for (Transform* at = own ? own->parent().Get() : nullptr; at; at = at->parent().Get()) {
        auto above = at->GetComponent<Canvas>();
        if (above && above->enabled()) root = above;
    }
    return root;
}

bool Canvas::sortsOnItsOwn() const { return overrides || isRootCanvas(); }

RenderMode Canvas::renderMode() const {
    const Canvas* root = rootCanvas().Get();
    return root == this ? mode : root->mode;
}

Rect Canvas::pixelRect() const {
    const Canvas* root = rootCanvas().Get();
    if (root->mode == RenderMode::ScreenSpaceCamera) {
        if (const Camera* eye = root->camera.Get()) return eye->pixelRect();
    }
    return Rect(0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas().Get();
    if (const UI::CanvasScaler* scaler = EnabledScaler(*root)) {
        // A world space canvas has no screen size to scale against, so the scaler's fixed figure
        // is used.
        if (root->mode == RenderMode::WorldSpace) return scaler->dynamicPixelsPerUnit();
        return scaler->ScaleFactorFor(root->pixelRect().size());
    }
    return root->scale;
}

float Canvas::referencePixelsPerUnit() const {
    const Canvas* root = rootCanvas().Get();
    if (const UI::CanvasScaler* scaler = EnabledScaler(*root)) return scaler->ReferencePixelsPerUnitForCanvas();
    return root->referencePixels;
}

std::vector<Ref<UI::Graphic>> Canvas::GraphicsInDrawOrder() const {
    std::vector<Ref<UI::Graphic>> graphics;
    // Entries that stand for a particle renderer have no graphic and are skipped.
    for (const UI::Detail::DrawEntry& entry : lastDrawn.entries) {
        if (entry.graphic) graphics.push_back(entry.graphic);
    }
    return graphics;
}

// Sizes the rectangle in canvas units and scales it back up to cover the pixel area. At 1920 x
// 1080 with factor 2 the rectangle is 960 x 540 and its scale 2, so an overlay spans 1920 x 1080
// world units.
void Canvas::PlaceRoot(RectTransform& rect) {
    if (!Detail::IsAlive(*this) || !enabled() || mode == RenderMode::WorldSpace || !isRootCanvas()) return;
    Transform* own = transform().Get();
    if (!own) return;
    const Rect pixels = pixelRect();
    const float factor = scaleFactor();
    const float unitsPerCanvas = factor > 0.0f ? 1.0f / factor : 1.0f;
    // With both anchors at one point, the size is delta alone and owes nothing to a parent
    // rectangle.
    rect.minAnchor = Vector2::zero;
    rect.maxAnchor = Vector2::zero;
    rect.pivotPoint = Vector2(0.5f, 0.5f);
    rect.delta = Vector2(pixels.width * unitsPerCanvas, pixels.height * unitsPerCanvas);

    // The overlay pose: one world unit per pixel, centred on the pixel area because the pivot is
    // the middle.
    Vector3 position(pixels.x + pixels.width * 0.5f, pixels.y + pixels.height * 0.5f, 0.0f);
    Quaternion rotation = Quaternion::identity;
    float worldPerPixel = 1.0f;
    const Camera* eye = mode == RenderMode::ScreenSpaceCamera ? camera.Get() : nullptr;
    if (eye && Detail::IsAlive(*eye)) {
        auto eyeTransform = eye->transform();
        rotation = eyeTransform->rotation();
        position = eyeTransform->position() + rotation * Vector3(0.0f, 0.0f, distance);
        const float height = pixels.height > 0.0f ? pixels.height : 1.0f;
        // The height the camera sees at the canvas plane, divided by the pixel height. An
        // orthographic size of 5 over 1000 pixels gives 0.01 world units per pixel.
        worldPerPixel = eye->orthographic()
                            ? 2.0f * eye->orthographicSize() / height
                            : 2.0f * distance * std::tan(eye->fieldOfView() * 0.5f * Mathf::Deg2Rad) / height;
    }
    const float worldScale = worldPerPixel * factor;
    const Vector3 scale(worldScale, worldScale, worldScale);
    Transform* parent = own->parent().Get();
    const Vector3 localScale = parent ? DivideByScale(scale, parent->lossyScale()) : scale;
    // Each part is written only when it differs, so a canvas that has not moved makes no transform
    // changes on an update.
    if (!SameVector(own->localScale(), localScale)) own->SetLocalScale(localScale);
    if (!SameVector(own->position(), position)) own->SetPosition(position);
    if (own->rotation() != rotation) own->SetRotation(rotation);
}

}  // namespace Engine
