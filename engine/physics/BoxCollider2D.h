// A rectangle for the 2-D physics of interface elements: size and offset in the object's local units. Nothing
// queries it yet; it keeps the shape that scenes and templates give it.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/objects/Component.h"

namespace Engine {

class BoxCollider2D final : public Behaviour {
public:
    // (1, 1) by default.
    Vector2 size() const noexcept { return localSize; }
    void SetSize(Vector2 value) noexcept { localSize = value; }
    // The rectangle's centre relative to the object's origin; (0, 0) by default.
    Vector2 offset() const noexcept { return localOffset; }
    void SetOffset(Vector2 value) noexcept { localOffset = value; }

private:
    Vector2 localSize = Vector2::one;
    Vector2 localOffset = Vector2::zero;
};

}  // namespace Engine
