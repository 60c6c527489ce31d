// Scene queries against the colliders, the contact step the frame loop runs after each FixedUpdate, and the
// settings both read.
#pragma once

#include <span>

#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

namespace Engine {

enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;

    // The nearest hit, within maxDistance of the origin, on an enabled collider of an active object whose
    // layer bit is in layerMask (triggers by the interaction, UseGlobal meaning queriesHitTriggers). A zero
    // direction, a negative or NaN distance hit nothing. Box and sphere colliders are not hit from inside;
    // mesh colliders only on front faces unless queriesHitBackfaces. Equal distances go to the collider
    // created first.
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hitInfo, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Fills results with the hits (one per collider) nearest first and returns how many it wrote: with a
    // one-slot buffer, the nearest hit. Allocates nothing; an empty span gives 0.
    static int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance = Mathf::Infinity,
                               int layerMask = DefaultRaycastLayers,
                               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int RaycastNonAlloc(Vector3 origin, Vector3 direction, std::span<RaycastHit> results,
                               float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Whether queries hit trigger colliders under UseGlobal; true by default.
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);
    // Whether mesh colliders are hit on their back faces too; false by default.
    static bool queriesHitBackfaces();
    static void SetQueriesHitBackfaces(bool value);

    // Contacts between the two layers are not reported while ignored (both directions; a layer may ignore
    // itself). Layers outside 0..31 are ArgumentOutOfRangeException("layer1" / "layer2").
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // Kept for the code that reads it; nothing falls here. (0, -9.81, 0) by default.
    static Vector3 gravity();
    static void SetGravity(Vector3 value);

    // True by default: the frame loop calls Simulate(Time::fixedDeltaTime()) after every FixedUpdate step.
    static bool autoSimulation();
    static void SetAutoSimulation(bool value);
    // One contact step: compares the overlapping collider pairs with those of the previous step and delivers
    // OnTriggerEnter / Stay / Exit and OnCollisionEnter / Exit (see PhysicsContacts). step must be positive
    // (ArgumentOutOfRangeException("step")); it only paces nothing here, as there are no dynamics.
    static void Simulate(float step);

    // Back to the default settings, the ignored layer pairs cleared and the contact memory dropped (no exits).
    static void ResetForTests();
};

}  // namespace Engine
