// Shared arrangements of the physics tests: a clean engine with default physics settings and layer names, and
// small builders for colliders and meshes.
#pragma once

#include <array>
#include <string>

#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"

namespace PhysicsTests {

// Declare one first in a physics test. It resets the global physics settings and layer names when
// it is made and again when it goes, so a test neither inherits changes from an earlier one nor
// passes its own on.
class PhysicsWorld {
public:
    PhysicsWorld() { Reset(); }
    ~PhysicsWorld() { Reset(); }
    // A copy would reset the global state at its own end, while the test using the first object is
    // still running.
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

private:
    static void Reset() {
        Engine::Physics::ResetForTests();
        Engine::LayerMask::ResetLayerNames();
    }
    // As a member it is built before the constructor's Reset() runs and destroyed after the
    // destructor's, so both resets happen while the test world exists.
    Engine::TestWorld world;
};

// A 2 x 2 square in the local x-z plane facing +y: uv (0, 0) at (-1, 0, -1), (1, 1) at (1, 0, 1).
inline Engine::Ref<Engine::Mesh> FlatSquare() {
    using Engine::Vector2;
    using Engine::Vector3;
    const std::array<Vector3, 4> vertices = {Vector3(-1, 0, -1), Vector3(1, 0, -1), Vector3(-1, 0, 1),
                                             Vector3(1, 0, 1)};
    // In the order of the vertices above, u follows x and v follows z: u = (x + 1) / 2, v = (z +
    // 1) / 2.
    const std::array<Vector2, 4> uv = {Vector2(0, 0), Vector2(1, 0), Vector2(0, 1), Vector2(1, 1)};
    // Cross(b - a, c - a) points up for both triangles.
    const std::array<int, 6> triangles = {0, 2, 1, 2, 3, 1};
    auto mesh = Engine::Object::Create<Engine::Mesh>();
    mesh->SetVertices(vertices);
    mesh->SetUV(uv);
    // For the first triangle b - a = (0, 0, 2) and c - a = (2, 0, 0), whose cross product is (0,
    // 4, 0).
    mesh->SetTriangles(triangles);
    return mesh;
}

inline Engine::Ref<Engine::MeshCollider> AddSquare(const std::string& name, Engine::Vector3 position) {
    auto object = Engine::GameObject::Create(name);
    object->transform()->SetPosition(position);
    auto collider = object->AddComponent<Engine::MeshCollider>();
    // Each square gets a mesh of its own, so a test can edit one without changing another.
    collider->SetSharedMesh(FlatSquare());
    return collider;
}

// The size is the full edge length: 2 reaches 1 to each side of the position.
inline Engine::Ref<Engine::BoxCollider> AddBox(const std::string& name, Engine::Vector3 position,
                                               Engine::Vector3 size = Engine::Vector3::one) {
    auto object = Engine::GameObject::Create(name);
    object->transform()->SetPosition(position);
    auto box = object->AddComponent<Engine::BoxCollider>();
    box->SetSize(size);
    return box;
}

inline Engine::Ref<Engine::SphereCollider> AddSphere(const std::string& name, Engine::Vector3 position,
                                                     float radius = 0.5f) {
    auto object = Engine::GameObject::Create(name);
    object->transform()->SetPosition(position);
    auto sphere = object->AddComponent<Engine::SphereCollider>();
    sphere->SetRadius(radius);
    return sphere;
}

}  // namespace PhysicsTests
