// Draws a sprite's rectangle in its object's plane (x right, y up) as a flat quad of `color`: the sprite's size
// in world units (its pixels / pixels per unit) around its pivot, or `size` centred on the object without one.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/render/Renderer.h"
#include "engine/render/RibbonMesh.h"
#include "engine/ui/Sprite.h"

namespace Engine {

class SpriteRenderer final : public Renderer {
public:
    // Starts with the flat-colour material.
    SpriteRenderer();

    Ref<Sprite> sprite;
    Color color = Color::white;
    // World units, used without a sprite; 1 x 1 by default.
    Vector2 size{1.0f, 1.0f};

    const Mesh* DrawnMesh() const override { return &quad.mesh(); }
    void PrepareForCamera(const Camera& camera) override;

private:
    RibbonMesh quad;
};

}  // namespace Engine
