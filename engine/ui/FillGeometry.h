// The partial shapes of filled images: a rectangle cut to a sector around a centre, uv mapped linearly.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/ui/VertexHelper.h"

namespace Engine::UI::Detail {

// The part of rect inside the sector that starts at startRadians and turns counter-clockwise by sweepRadians
// around centre (a point of the rectangle). uv: xMin, yMin, xMax, yMax of the texture over rect.
void AddSector(VertexHelper& vh, const Rect& rect, const Vector4& uv, Color color, Vector2 centre, float startRadians,
               float sweepRadians);

// The sub-rectangle part of rect with the matching part of uv.
void AddSubRect(VertexHelper& vh, const Rect& rect, const Vector4& uv, Color color, const Rect& part);

}  // namespace Engine::UI::Detail
