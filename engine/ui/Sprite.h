// A picture cut from a texture: the texture, the rectangle of its pixels, the pivot, the pixels per world unit
// and the nine-slice border. Images, the cup preview and the screens draw sprites.
#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/objects/Object.h"
#include "engine/render/Texture2D.h"

namespace Engine {

class Sprite final : public Object {
public:
    // rect: pixels of the texture (x, y from its bottom-left); pivot: normalised within rect (0.5, 0.5 is the
    // middle); border: left, bottom, right, top in pixels. None for texture is ArgumentNullException("texture");
    // a rectangle reaching outside the texture (or not finite) is ArgumentException naming it ("rect"); a border
    // wider than the rectangle is ArgumentException("border"); pixelsPerUnit zero or less ArgumentException.
    static Ref<Sprite> Create(Ref<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit = 100.0f,
                              Vector4 border = Vector4(0, 0, 0, 0));
    // The whole texture, pivot in the middle.
    static Ref<Sprite> Create(Ref<Texture2D> texture);

    // None once the texture is destroyed.
    Ref<Texture2D> texture() const { return source; }
    Rect rect() const noexcept { return pixels; }
    Rect textureRect() const noexcept { return pixels; }
    // In pixels from the rectangle's bottom-left corner.
    Vector2 pivot() const noexcept { return pivotPixels; }
    float pixelsPerUnit() const noexcept { return unitPixels; }
    Vector4 border() const noexcept { return edges; }
    // The rectangle in the texture's uv space (0..1): xMin, yMin, xMax, yMax.
    Vector4 outerUV() const;
    // outerUV moved inwards by the border.
    Vector4 innerUV() const;

    explicit Sprite(Ref<Texture2D> texture, Rect rect, Vector2 pivotPixels, float pixelsPerUnit, Vector4 border);

private:
    Ref<Texture2D> source;
    Rect pixels;
    Vector2 pivotPixels;
    float unitPixels;
    Vector4 edges;
};

}  // namespace Engine
