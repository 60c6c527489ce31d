// Code-built meshes with fixed vertex order, so texture coordinates and winding are known to their users.
#include "engine/render/MeshPrimitives.h"

#include <array>
#include <cmath>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/render/Mesh.h"

namespace Engine {

Ref<Mesh> MeshPrimitives::Quad(float width, float height) {
    const float x = width * 0.5f;
    const float y = height * 0.5f;
    const std::array<Vector3, 4> vertices = {Vector3(-x, -y, 0.0f), Vector3(x, -y, 0.0f), Vector3(-x, y, 0.0f),
                                             Vector3(x, y, 0.0f)};
    const std::array<Vector3, 4> normals = {Vector3::back, Vector3::back, Vector3::back, Vector3::back};
    const std::array<Vector2, 4> uv = {Vector2(0.0f, 0.0f), Vector2(1.0f, 0.0f), Vector2(0.0f, 1.0f),
                                       Vector2(1.0f, 1.0f)};
    const std::array<int, 6> triangles = {0, 2, 1, 2, 3, 1};
    auto mesh = Object::Create<Mesh>();
    mesh->SetName("Quad");
    mesh->SetVertices(vertices);
    mesh->SetNormals(normals);
    mesh->SetUV(uv);
    mesh->SetTriangles(triangles);
    return mesh;
}

Ref<Mesh> MeshPrimitives::Disc(int rings, int spokes, float radius) {
    std::vector<Vector3> vertices{Vector3::zero};
    std::vector<Vector2> uv{Vector2(0.5f, 0.5f)};
    for (int r = 1; r <= rings; ++r) {
        const float f = static_cast<float>(r) / static_cast<float>(rings);
        for (int s = 0; s < spokes; ++s) {
            const float a = static_cast<float>(s) * 2.0f * Mathf::PI / static_cast<float>(spokes);
            vertices.emplace_back(radius * f * std::cos(a), radius * f * std::sin(a), 0.0f);
            uv.emplace_back(0.5f + 0.5f * f * std::cos(a), 0.5f + 0.5f * f * std::sin(a));
        }
    }
    auto at = [&](int ring, int spoke) { return ring == 0 ? 0 : 1 + (ring - 1) * spokes + (spoke % spokes); };
    std::vector<int> triangles;
    for (int s = 0; s < spokes; ++s) {
        // Clockwise seen from -z: centre, next spoke, this spoke.
        triangles.insert(triangles.end(), {0, at(1, s + 1), at(1, s)});
        for (int r = 1; r < rings; ++r) {
            triangles.insert(triangles.end(), {at(r, s), at(r, s + 1), at(r + 1, s + 1)});
            triangles.insert(triangles.end(), {at(r, s), at(r + 1, s + 1), at(r + 1, s)});
        }
    }
    auto mesh = Object::Create<Mesh>();
    mesh->SetName("Disc");
    mesh->SetVertices(vertices);
    mesh->SetUV(uv);
    mesh->SetTriangles(triangles);
    mesh->RecalculateNormals();
    return mesh;
}

}  // namespace Engine
