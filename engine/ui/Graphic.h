// Base of everything a canvas draws: a colour, an optional material, a texture, and a mesh built in the
// element's local space. The mesh is rebuilt only when something it depends on changed (a setter, the
// rectangle's size, the canvas scale, the mesh effects on the object); drawing reuses it.
//
// A material override is drawn with its shader's fragment stage (a MeshKernel), given the graphic's texture as
// "_MainTex" and the vertex colour; without one the texture times the vertex colour is blended over the target.
#pragma once

#include <cstdint>
#include <span>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/VertexHelper.h"

namespace Engine {
class Canvas;
}

namespace Engine::UI {

class BaseMeshEffect;

namespace Detail {
class CanvasUpdate;
}

// What a mesh is built for: the canvas's pixels per canvas unit and its reference sprite pixels per unit.
struct GeometryContext {
    float scaleFactor = 1.0f;
    float referencePixelsPerUnit = 100.0f;
};

class Graphic : public UIBehaviour {
public:
    // White by default.
    Color color() const noexcept { return tint; }
    void SetColor(Color value);
    // Whether pointer raycasts may hit it; true by default.
    bool raycastTarget() const noexcept { return raycastable; }
    void SetRaycastTarget(bool value) noexcept { raycastable = value; }
    // The material drawn with; none (the default) draws the texture times the colour.
    Ref<Material> material() const { return overrideMaterial; }
    void SetMaterial(Ref<Material> value);

    // The texture the mesh's uv address; the engine's white texture unless a subclass has one.
    virtual Ref<Texture> mainTexture() const;
    // True when the texture's red channel is coverage (font glyphs): the colour is drawn with alpha x red.
    virtual bool mainTextureIsCoverage() const { return false; }

    // The nearest enabled canvas on the object or above it; none outside canvases.
    Ref<Canvas> canvas() const;
    // At the last canvas update: the canvas that drew it in its own order, and its place in that order (0 first);
    // none and -1 when it was not drawn.
    Ref<Canvas> sortingCanvas() const;
    int depth() const;

    // Whether a pointer at the screen point would land on it: active and enabled, inside its rectangle and the
    // rectangle masks above it as the camera (none for overlays) sees them, and no canvas group above it lets
    // raycasts through. raycastTarget is the raycaster's to check.
    virtual bool Raycast(Vector2 screenPoint, const Ref<Camera>& eventCamera) const;

    // The mesh must be built again before it is next drawn.
    void SetVerticesDirty() noexcept { dirty = true; }
    // Builds the mesh now for the canvas it is under, whatever changed.
    void Rebuild();
    // The mesh as last built, in local space.
    const VertexHelper& mesh() const noexcept { return built; }

protected:
    // Fills the mesh; by default one quad over the rectangle in the graphic's colour.
    virtual void OnPopulateMesh(VertexHelper& vh);
    // Whether the mesh went stale for a reason of the subclass's own (a font atlas that was cleared).
    virtual bool MeshOutdated() const { return false; }
    // The canvas and the rectangle the mesh is being built for (valid inside OnPopulateMesh).
    const GeometryContext& geometryContext() const noexcept { return context; }
    const Rect& meshRect() const noexcept { return builtRect; }

private:
    friend class Detail::CanvasUpdate;
    friend class BaseMeshEffect;

    // Rebuilds when stale; effects are the enabled mesh effects on the object, in component order.
    void UpdateGeometry(const Rect& rect, const GeometryContext& forCanvas, std::span<BaseMeshEffect* const> effects);
    static uint64_t EffectsKey(std::span<BaseMeshEffect* const> effects);

    Color tint = Color::white;
    bool raycastable = true;
    Ref<Material> overrideMaterial;
    VertexHelper built;
    GeometryContext context;
    Rect builtRect;
    uint64_t builtEffects = 0;
    bool dirty = true;
    int drawDepth = -1;
    uint64_t drawStamp = 0;  // the canvas update that set drawDepth
    Ref<Canvas> drawnBy;
};

}  // namespace Engine::UI
