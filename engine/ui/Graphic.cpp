// Mesh caching, the canvas a graphic belongs to, and its raycast test.
#include "engine/ui/Graphic.h"

#include <utility>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine::UI {

// Caches a mesh per graphic and rebuilds it when one of its inputs changed. Setters raise the
// dirty flag; UpdateGeometry also compares the rectangle, canvas values and effect list with those
// of the last build, then runs OnPopulateMesh and the effects over the result. Rebuild gathers
// these inputs itself and forces the work. Separately, depth and sortingCanvas report the last
// canvas update's draw order, and Raycast tests a point against the rectangle and the masks above.
void Graphic::SetColor(Color value) {
    if (value.r == tint.r && value.g == tint.g && value.b == tint.b && value.a == tint.a) return;
    tint = value;
    dirty = true;
}

void Graphic::SetMaterial(Ref<Material> value) { overrideMaterial = std::move(value); }

Ref<Texture> Graphic::mainTexture() const { return Texture2D::whiteTexture(); }

Ref<Canvas> Graphic::canvas() const {
    auto own = transform();
    for (Transform* at = own.Get(); at; at = at->parent().Get()) {
        // The search begins on the graphic's own object, and a disabled canvas is passed over in
        // favour of one further up.
        auto found = at->GetComponent<Canvas>();
        if (found && found->enabled()) return found;
    }
    return {};
}

// The stamp tells whether drawDepth was set by the latest canvas update. A graphic left out of
// that update reads -1 without anyone having to reset it.
int Graphic::depth() const { return drawStamp == Detail::CanvasUpdate::Stamp() ? drawDepth : -1; }

Ref<Canvas> Graphic::sortingCanvas() const { return depth() < 0 ? Ref<Canvas>() : drawnBy; }

bool Graphic::Raycast(Vector2 screenPoint, const Ref<Camera>& eventCamera) const {
    if (!isActiveAndEnabled() || !CanvasGroup::BlocksRaycasts(gameObject())) return false;
    if (!RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint, eventCamera)) return false;
    // What a mask clips away is not there to be touched (a scrolled-out row of a list).
    auto own = transform();
    // Starts at the parent, so a mask on the graphic's own object does not limit it. The point
    // must lie inside every enabled mask up to the root.
    for (Transform* at = own ? own->parent().Get() : nullptr; at; at = at->parent().Get()) {
        auto mask = at->GetComponent<RectMask2D>();
        if (!mask || !mask->enabled()) continue;
        if (!RectTransformUtility::RectangleContainsScreenPoint(mask->rectTransform(), screenPoint, eventCamera)) {
            return false;
        }
    }
    return true;
}

void Graphic::Rebuild() {
    // Outside any canvas the defaults stay: scale 1 and 100 reference pixels per unit.
    GeometryContext forCanvas;
    if (auto drawnIn = canvas()) forCanvas = {drawnIn->scaleFactor(), drawnIn->referencePixelsPerUnit()};
    std::vector<BaseMeshEffect*> effects;
    for (const auto& effect : GetComponents<BaseMeshEffect>()) {
        if (effect->enabled()) effects.push_back(effect.Get());
    }
    auto rect = rectTransform();
    // Makes the staleness test in UpdateGeometry fail, so the mesh is built even when nothing
    // differs.
    dirty = true;
    UpdateGeometry(rect ? rect->rect() : Rect::zero, forCanvas, effects);
}

// Hashes the effects' addresses. Multiplying after each XOR makes order count, so adding,
// removing, disabling or reordering effects changes the key. An effect's own settings are not part
// of it; a change there has to mark the graphic dirty.
uint64_t Graphic::EffectsKey(std::span<BaseMeshEffect* const> effects) {
    uint64_t key = 14695981039346656037ull;
    for (BaseMeshEffect* effect : effects) {
        key ^= reinterpret_cast<uintptr_t>(effect);
        key *= 1099511628211ull;
    }
    return key;
}

void Graphic::UpdateGeometry(const Rect& rect, const GeometryContext& forCanvas,
                             std::span<BaseMeshEffect* const> effects) {
    const uint64_t effectsKey = EffectsKey(effects);
    const bool sameCanvas = forCanvas.scaleFactor == context.scaleFactor &&
                            forCanvas.referencePixelsPerUnit == context.referencePixelsPerUnit;
    if (!dirty && rect == builtRect && sameCanvas && effectsKey == builtEffects && !MeshOutdated()) return;
    // Stored before OnPopulateMesh, which reads them through geometryContext() and meshRect().
    context = forCanvas;
    builtRect = rect;
    builtEffects = effectsKey;
    // Cleared before the mesh is filled, so a SetVerticesDirty() call made during the build
    // survives and causes another one.
    dirty = false;
    built.Clear();
    OnPopulateMesh(built);
    // Each effect works on the mesh left by the one before it, so component order shapes the
    // result.
    for (BaseMeshEffect* effect : effects) effect->ModifyMesh(built);
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    vh.AddRect(builtRect.min(), builtRect.max(), Vector2(0.0f, 0.0f), Vector2(1.0f, 1.0f), tint);
}

}  // namespace Engine::UI
