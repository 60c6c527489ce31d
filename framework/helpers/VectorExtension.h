// Copy-and-change helpers for the engine's 2D and 3D vectors; the input is never modified.
#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/helpers/NumericExtension.h"

namespace Modules::General::VectorExtension {

using Engine::Vector2;
using Engine::Vector3;

constexpr Vector2 ToVector2(Vector3 v) { return {v.x, v.y}; }
constexpr Vector3 ToVector3(Vector2 v) { return {v.x, v.y, 0.0f}; }

// The 2D parts are added or subtracted; a 3D vector keeps its z.
constexpr Vector3 Add(Vector3 v, Vector2 o) { return {v.x + o.x, v.y + o.y, v.z}; }
constexpr Vector2 Add(Vector2 v, Vector3 o) { return {v.x + o.x, v.y + o.y}; }
constexpr Vector3 Sub(Vector3 v, Vector2 o) { return {v.x - o.x, v.y - o.y, v.z}; }
constexpr Vector2 Sub(Vector2 v, Vector3 o) { return {v.x - o.x, v.y - o.y}; }

constexpr Vector3 Translate(Vector3 v, float deltaX, float deltaY, float deltaZ) {
    return {v.x + deltaX, v.y + deltaY, v.z + deltaZ};
}
constexpr Vector3 Translate(Vector3 v, Vector3 offset) { return {v.x + offset.x, v.y + offset.y, v.z + offset.z}; }
constexpr Vector3 Translate(Vector3 v, Vector2 offset) { return {v.x + offset.x, v.y + offset.y, v.z}; }
constexpr Vector2 Translate(Vector2 v, float deltaX, float deltaY) { return {v.x + deltaX, v.y + deltaY}; }
constexpr Vector2 Translate(Vector2 v, Vector2 offset) { return {v.x + offset.x, v.y + offset.y}; }
// Lifts the 2D vector into 3D: deltaZ is the new z itself.
constexpr Vector3 Translate(Vector2 v, float deltaX, float deltaY, float deltaZ) {
    return {v.x + deltaX, v.y + deltaY, deltaZ};
}

constexpr Vector3 SetX(Vector3 v, float value) { return {value, v.y, v.z}; }
constexpr Vector3 SetY(Vector3 v, float value) { return {v.x, value, v.z}; }
constexpr Vector3 SetZ(Vector3 v, float value) { return {v.x, v.y, value}; }
constexpr Vector2 SetX(Vector2 v, float value) { return {value, v.y}; }
constexpr Vector2 SetY(Vector2 v, float value) { return {v.x, value}; }

constexpr Vector3 FlipX(Vector3 v) { return {-v.x, v.y, v.z}; }
constexpr Vector3 FlipY(Vector3 v) { return {v.x, -v.y, v.z}; }
constexpr Vector3 FlipZ(Vector3 v) { return {v.x, v.y, -v.z}; }
constexpr Vector2 FlipX(Vector2 v) { return {-v.x, v.y}; }
constexpr Vector2 FlipY(Vector2 v) { return {v.x, -v.y}; }

// True when every component pair differs by strictly less than epsilon; the default (the smallest positive float)
// makes it exact equality, unlike the engine's approximate ==.
inline bool CompareTo(Vector3 a, Vector3 b, float epsilon = Engine::Mathf::Epsilon) {
    return Engine::Mathf::Abs(a.x - b.x) < epsilon && Engine::Mathf::Abs(a.y - b.y) < epsilon &&
           Engine::Mathf::Abs(a.z - b.z) < epsilon;
}
inline bool CompareTo(Vector2 a, Vector2 b, float epsilon = Engine::Mathf::Epsilon) {
    return Engine::Mathf::Abs(a.x - b.x) < epsilon && Engine::Mathf::Abs(a.y - b.y) < epsilon;
}

// Each component clamped to [a, b].
inline Vector3 Clamp(Vector3 v, float a, float b) {
    return {NumericExtension::Clamp(v.x, a, b), NumericExtension::Clamp(v.y, a, b), NumericExtension::Clamp(v.z, a, b)};
}
inline Vector2 Clamp(Vector2 v, float a, float b) {
    return {NumericExtension::Clamp(v.x, a, b), NumericExtension::Clamp(v.y, a, b)};
}

}  // namespace Modules::General::VectorExtension
