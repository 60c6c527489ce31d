// Code-built meshes with fixed vertex order, so texture coordinates and winding are known to their users.
#include "engine/render/MeshPrimitives.h"

#include <array>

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

}  // namespace Engine
