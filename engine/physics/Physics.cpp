// Queries walk the collider registry in creation order; the settings live here for queries and contacts alike.
#include "engine/physics/Physics.h"

#include <cmath>

#include "core/errors/Exception.h"
#include "engine/objects/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsContacts.h"

namespace Engine {

namespace {

// Answers ray queries and holds the physics settings. The Raycast overloads end in Nearest, while
// RaycastNonAlloc keeps a sorted list; both get their hits from ForEachHit, which filters
// colliders by participation, trigger rule and layer before asking each for its own hit. All
// settings sit in the one object State() returns, so a change shows in the next query or step.
// Simulate checks its argument and hands over to PhysicsContacts::Step, which reads the ignored
// layer pairs back through GetIgnoreLayerCollision.
struct Settings {
    bool hitTriggers = true;
    bool hitBackfaces = false;
    bool autoSimulation = true;
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    unsigned ignoredPairs[32] = {};  // bit j of entry i: layers i and j do not report contacts
};

Settings& State() {
    static Settings settings;
    return settings;
}

// Must run before a layer is used as an index or shift count: ignoredPairs has 32 entries, and
// shifting a 32-bit value by 32 or more is undefined.
void CheckLayer(int layer, const char* name) {
    if (layer < 0 || layer > 31)
        throw Core::ArgumentOutOfRangeException(name, "A layer index must lie between 0 and 31.");
}

bool Queryable(const Collider& collider, int layerMask, bool hitTriggers) {
    if (!collider.participates()) return false;
    if (collider.isTrigger() && !hitTriggers) return false;
    const int layer = collider.gameObject()->layer();
    // The cast makes the shift fill with zeros even for negative masks such as AllLayers. With
    // DefaultRaycastLayers (~4), layer 2 shifts a 0 into the lowest bit and is skipped, while
    // layer 0 finds a 1.
    return (static_cast<unsigned>(layerMask) >> layer) & 1u;
}

bool HitsTriggers(QueryTriggerInteraction triggers) {
    switch (triggers) {
        case QueryTriggerInteraction::Ignore:
            return false;
        case QueryTriggerInteraction::Collide:
            return true;
        case QueryTriggerInteraction::UseGlobal:
            // Leaves the switch for the global setting below; Ignore and Collide never consult it.
            break;
    }
    return State().hitTriggers;
}

// Visits the hit of every queryable collider the ray meets within maxDistance, in creation order.
template <class Visit>
void ForEachHit(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers, Visit&& visit) {
    // Written as a negated >= so that NaN is refused along with negative distances; a distance of
    // zero still passes.
    if (!(maxDistance >= 0.0f) || ray.direction.sqrMagnitude() == 0.0f) return;
    const bool hitTriggers = HitsTriggers(triggers);
    for (Collider* collider : Detail::AllColliders()) {
        if (!Queryable(*collider, layerMask, hitTriggers)) continue;
        // A fresh hit per collider, so fields one collider type leaves unset keep their defaults
        // instead of the previous collider's values.
        RaycastHit hit;
        if (collider->Raycast(ray, hit, maxDistance)) visit(hit);
    }
}

bool Nearest(const Ray& ray, RaycastHit* hitInfo, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    bool found = false;
    RaycastHit best;
    ForEachHit(ray, maxDistance, layerMask, triggers, [&](const RaycastHit& hit) {
        // Only a strictly nearer hit replaces the best, so on equal distances the collider visited
        // first, the older one, wins.
        if (found && !(hit.distance < best.distance)) return;
        best = hit;
        found = true;
    });
    // On a miss the caller's hitInfo is left untouched.
    if (found && hitInfo) *hitInfo = best;
    return found;
}

}  // namespace

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return Nearest(Ray(origin, direction), nullptr, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hitInfo, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return Nearest(Ray(origin, direction), &hitInfo, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    return Nearest(ray, nullptr, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return Nearest(ray, &hitInfo, maxDistance, layerMask, triggers);
}

int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance, int layerMask,
                             QueryTriggerInteraction triggers) {
    if (results.empty()) return 0;
    const int capacity = static_cast<int>(results.size());
    int count = 0;
    ForEachHit(ray, maxDistance, layerMask, triggers, [&](const RaycastHit& hit) {
        // Insertion into the sorted prefix; a hit as far as one already kept goes after it.
        int at = count;
        while (at > 0 && hit.distance < results[static_cast<size_t>(at - 1)].distance) --at;
        // Reached only when the buffer is full and the hit is no nearer than any kept one; with
        // free slots, at is at most count and so below capacity.
        if (at >= capacity) return;
        // The slot that gets overwritten: the first free one, or the farthest hit when full. With
        // capacity 2 holding distances 3 and 5, a hit at 1 moves 3 into slot 1, drops 5 and lands
        // in slot 0, and count stays 2.
        const int last = count < capacity ? count : capacity - 1;
        for (int i = last; i > at; --i) results[static_cast<size_t>(i)] = results[static_cast<size_t>(i - 1)];
        results[static_cast<size_t>(at)] = hit;
        if (count < capacity) ++count;
    });
    return count;
}

int Physics::RaycastNonAlloc(Vector3 origin, Vector3 direction, std::span<RaycastHit> results, float maxDistance,
                             int layerMask, QueryTriggerInteraction triggers) {
    return RaycastNonAlloc(Ray(origin, direction), results, maxDistance, layerMask, triggers);
}

bool Physics::queriesHitTriggers() { return State().hitTriggers; }
void Physics::SetQueriesHitTriggers(bool value) { State().hitTriggers = value; }
bool Physics::queriesHitBackfaces() { return State().hitBackfaces; }
void Physics::SetQueriesHitBackfaces(bool value) { State().hitBackfaces = value; }

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    CheckLayer(layer1, "layer1");
    CheckLayer(layer2, "layer2");
    // The table is kept symmetric, so a lookup needs one entry only. Ignoring layers 3 and 5 sets
    // bit 5 in entry 3 and bit 3 in entry 5; a layer paired with itself sets the same bit twice.
    auto& pairs = State().ignoredPairs;
    if (ignore) {
        pairs[layer1] |= 1u << layer2;
        pairs[layer2] |= 1u << layer1;
    } else {
        pairs[layer1] &= ~(1u << layer2);
        pairs[layer2] &= ~(1u << layer1);
    }
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    CheckLayer(layer1, "layer1");
    CheckLayer(layer2, "layer2");
    return (State().ignoredPairs[layer1] >> layer2) & 1u;
}

Vector3 Physics::gravity() { return State().gravity; }
void Physics::SetGravity(Vector3 value) { State().gravity = value; }

bool Physics::autoSimulation() { return State().autoSimulation; }
void Physics::SetAutoSimulation(bool value) { State().autoSimulation = value; }

void Physics::Simulate(float step) {
    // The negated comparison catches NaN, zero and negative steps; isfinite adds infinity.
    if (!(step > 0.0f) || !std::isfinite(step)) {
        throw Core::ArgumentOutOfRangeException("step", "A physics step must last a positive time.");
    }
    PhysicsContacts::Step();
}

void Physics::ResetForTests() {
    State() = Settings{};
    PhysicsContacts::Reset();
}

}  // namespace Engine
