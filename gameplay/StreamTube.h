// The tube mesh wrapped round a falling liquid: a ring of 10 vertices at each point, the attached stream opening
// as a cone from its first point, and two triangles per ring edge between consecutive rings.
#pragma once

#include <span>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace StreamTube {

inline constexpr int RingVertices = 10;

// The ten ring directions (cos(k a), 0, sin(k a)), a = 2 pi / 10, the first (1, 0, 0).
std::vector<Engine::Vector3> Circle();

// Appends one tube through the points (world space, moved by toLocal): rings of radius, the first of radius 0
// when cone; triangles index from the vertices already in the lists.
void Append(std::span<const Engine::Vector3> points, float radius, bool cone, const Engine::Matrix4x4& toLocal,
            std::span<const Engine::Vector3> circle, std::vector<Engine::Vector3>& vertices,
            std::vector<Engine::Vector3>& normals, std::vector<int>& indices);

}  // namespace StreamTube
