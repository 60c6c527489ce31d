// The drink's surface: a disc in the object's x-z plane, built and refined when the component is created, whose uv
// maps the disc onto the unit square that every paint texture, mask and uv query shares.
#pragma once

#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/objects/Transform.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

class CoffeeSurfaceMesh : public Engine::SceneComponent {
public:
    // Ring factors of the outer band: ring k (1..10) lies at radius x (0.85 + k x 0.015).
    static constexpr int RingsCount = 10;
    // The refiner's target: enough triangles to break up the long centre fan.
    static constexpr int TargetTrianglesCount = 2000;
    // Vertex indices of the disc must fit the refiner's 16-bit edge keys.
    static constexpr int MaxSegmentsCount = 6553;

    // Editor values, set before the component awakes (in its template).
    int segmentsCount = 64;  // spokes around the disc; 3..MaxSegmentsCount
    float radius = 1.0f;     // disc radius in local units; positive

    // Editor references.
    Engine::Ref<Engine::MeshRenderer> CoffeRenderer;             // the controller puts the result material on it
    Engine::Ref<Engine::Transform> dynamicDecorationObjectRoot;  // parent of toppings placed on the surface
    Engine::Ref<Engine::Transform> DynamicDecorationObjectRoot() const { return dynamicDecorationObjectRoot; }

    Engine::Ref<Engine::MeshCollider> MeshCollider() const { return meshCollider; }
    void SetMeshCollider(Engine::Ref<Engine::MeshCollider> value) { meshCollider = value; }

    // Builds the disc (centre fan and ten rings in the outer 15 % of the radius), refines it to
    // TargetTrianglesCount triangles and hands it to the mesh filter. A segment count outside 3..MaxSegmentsCount
    // is ArgumentOutOfRangeException("segmentsCount"), a radius that is not positive
    // ArgumentOutOfRangeException("radius"): both would give a degenerate or unaddressable mesh.
    void CreateMesh();

    // The disc before refinement: 1 + 10 x segmentsCount vertices, 19 x segmentsCount triangles of one winding.
    static Engine::Ref<Engine::Mesh> BuildDisc(int segmentsCount, float radius);

protected:
    // Finds (or, as the component needs them, adds) the mesh filter and renderer, builds the mesh and the collider;
    // the collider gets the mesh only while the game runs.
    void Awake() override;

private:
    Engine::Ref<Engine::MeshFilter> mFilter;
    Engine::Ref<Engine::MeshCollider> meshCollider;
};
