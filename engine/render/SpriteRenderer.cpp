// The quad is rebuilt for each render, so colour and sprite changes show at once.
#include "engine/render/SpriteRenderer.h"

namespace Engine {

SpriteRenderer::SpriteRenderer() { SetSharedMaterial(FlatColorMaterial()); }

void SpriteRenderer::PrepareForCamera(const Camera& /*camera*/) {
    Vector2 low(-size.x * 0.5f, -size.y * 0.5f);
    Vector2 high(size.x * 0.5f, size.y * 0.5f);
    if (const Sprite* picture = sprite.Get()) {
        const float unit = picture->pixelsPerUnit();
        const Rect pixels = picture->rect();
        const Vector2 pivot = picture->pivot();
        low = Vector2(-pivot.x / unit, -pivot.y / unit);
        high = Vector2((pixels.width - pivot.x) / unit, (pixels.height - pivot.y) / unit);
    }
    const Vector3 corners[4] = {Vector3(low.x, low.y, 0), Vector3(high.x, low.y, 0), Vector3(low.x, high.y, 0),
                                Vector3(high.x, high.y, 0)};
    quad.BuildQuad(corners, color);
}

}  // namespace Engine
