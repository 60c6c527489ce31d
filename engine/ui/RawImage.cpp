// A quad over the rectangle with the chosen part of the texture.
#include "engine/ui/RawImage.h"

#include <utility>

#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

// Holds a texture and a uv window, marks the vertices dirty when either is set, and emits one quad
// from them when the mesh is populated.
void RawImage::SetTexture(Ref<Texture> value) {
    picture = std::move(value);
    SetVerticesDirty();
}

void RawImage::SetUvRect(Rect value) {
    uv = value;
    SetVerticesDirty();
}

void RawImage::SetNativeSize() {
    const Texture* shown = picture.Get();
    auto rect = rectTransform();
    if (!shown || !rect) return;
    // Joining the anchors makes the size delta the whole size. A 256 by 128 texture with a uv of
    // half width and full height gives 128 by 128.
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta(
        Vector2(static_cast<float>(shown->width()) * uv.width, static_cast<float>(shown->height()) * uv.height));
}

Ref<Texture> RawImage::mainTexture() const {
    if (picture) return picture;
    return Texture2D::whiteTexture();
}

void RawImage::OnPopulateMesh(VertexHelper& vh) {
    const Rect& area = meshRect();
    vh.AddRect(area.min(), area.max(), uv.min(), uv.max(), color());
}

}  // namespace Engine::UI
