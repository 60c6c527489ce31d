// Sprite creation checks: the rectangle must lie inside the texture and the border inside the rectangle.
#include "engine/ui/Sprite.h"

#include <cmath>
#include <string>
#include <utility>

#include "core/errors/Exception.h"
#include "core/text/NumberFormat.h"
#include "engine/ui/ValueText.h"

namespace Engine {

namespace {

// Builds sprites only from checked arguments and turns their pixel rectangles into texture
// coordinates. The short Create fills in the whole texture and a middle pivot, then hands over to
// the full one, which runs the checks before making the object. The uv methods work from the
// stored pixels and the texture's current size on each call, so they need the texture to be alive
// and fall back to the full 0 to 1 range when it is gone.
bool Finite(const Rect& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
}

}  // namespace

Sprite::Sprite(Ref<Texture2D> texture, Rect rect, Vector2 pivotPixels, float pixelsPerUnit, Vector4 border)
    : source(std::move(texture)), pixels(rect), pivotPixels(pivotPixels), unitPixels(pixelsPerUnit), edges(border) {}

Ref<Sprite> Sprite::Create(Ref<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border) {
    Texture2D* pixelsOf = texture.Get();
    if (!pixelsOf) throw Core::ArgumentNullException("texture");
    const float width = static_cast<float>(pixelsOf->width());
    const float height = static_cast<float>(pixelsOf->height());
    // Finite comes first because comparisons with NaN are false and would let such a rectangle
    // through the range tests.
    if (!Finite(rect) || rect.x < 0.0f || rect.y < 0.0f || rect.width <= 0.0f || rect.height <= 0.0f ||
        rect.xMax() > width || rect.yMax() > height) {
        throw Core::ArgumentException("The sprite rectangle " + Detail::ValueText(rect) +
                                          " lies outside its texture of " + std::to_string(pixelsOf->width()) + " x " +
                                          std::to_string(pixelsOf->height()) + ".",
                                      "rect");
    }
    // Written as a negated test so that NaN is refused too.
    if (!(pixelsPerUnit > 0.0f) || !std::isfinite(pixelsPerUnit)) {
        throw Core::ArgumentException(
            "The sprite's pixels per unit must be positive, not " + Core::FormatFloat(pixelsPerUnit) + ".",
            "pixelsPerUnit");
    }
    // Opposite edges are added together: on a rectangle 32 wide, left 16 and right 16 just fit,
    // while 20 and 16 do not.
    if (!(border.x >= 0.0f && border.y >= 0.0f && border.z >= 0.0f && border.w >= 0.0f) ||
        border.x + border.z > rect.width || border.y + border.w > rect.height) {
        throw Core::ArgumentException("The sprite border does not fit its rectangle " + Detail::ValueText(rect) + ".",
                                      "border");
    }
    // The pivot changes from a fraction to pixels here: (0.5, 0.5) on a 64 x 32 rectangle is
    // stored as (32, 16).
    auto sprite = Object::Create<Sprite>(std::move(texture), rect, Vector2(pivot.x * rect.width, pivot.y * rect.height),
                                         pixelsPerUnit, border);
    // Read through pixelsOf because texture has been moved from.
    sprite->SetName(pixelsOf->name());
    return sprite;
}

Ref<Sprite> Sprite::Create(Ref<Texture2D> texture) {
    Texture2D* pixelsOf = texture.Get();
    if (!pixelsOf) throw Core::ArgumentNullException("texture");
    const Rect whole(0.0f, 0.0f, static_cast<float>(pixelsOf->width()), static_cast<float>(pixelsOf->height()));
    return Create(std::move(texture), whole, Vector2(0.5f, 0.5f));
}

// A rectangle at x 64, 128 wide, in a texture 256 wide runs from 0.25 to 0.75.
Vector4 Sprite::outerUV() const {
    const Texture2D* pixelsOf = source.Get();
    if (!pixelsOf) return Vector4(0, 0, 1, 1);
    const float w = static_cast<float>(pixelsOf->width());
    const float h = static_cast<float>(pixelsOf->height());
    return Vector4(pixels.xMin() / w, pixels.yMin() / h, pixels.xMax() / w, pixels.yMax() / h);
}

// Left and bottom edges move up, right and top edges move down: with 16 pixel borders, that same
// rectangle runs from 80 / 256 = 0.3125 to 176 / 256 = 0.6875.
Vector4 Sprite::innerUV() const {
    const Texture2D* pixelsOf = source.Get();
    if (!pixelsOf) return Vector4(0, 0, 1, 1);
    const float w = static_cast<float>(pixelsOf->width());
    const float h = static_cast<float>(pixelsOf->height());
    return Vector4((pixels.xMin() + edges.x) / w, (pixels.yMin() + edges.y) / h, (pixels.xMax() - edges.z) / w,
                   (pixels.yMax() - edges.w) / h);
}

}  // namespace Engine
