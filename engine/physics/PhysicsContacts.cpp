// Contact pairs are found by testing every pair of taking-part colliders once per step; the sets are small in
// this game (door volumes, keys, a few bodies), so a bounds check before the exact volume test is enough.
#include "engine/physics/PhysicsContacts.h"

#include <cmath>
#include <exception>
#include <vector>

#include "core/errors/Exception.h"
#include "engine/loop/Debug.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/SceneComponent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

namespace {

// Finds the collider pairs that overlap now, compares them with the last step's and calls the
// matching handlers. CollectPairs snapshots the participants and fills current; Step then moves
// previous into before, lists the ended pairs and delivers through DeliverPair and Deliver. The
// lists share one ContactState, so their storage is reused from step to step, and its stepping
// flag stops a callback from starting another step over them. Each pair keeps handles, which tell
// whether a collider still lives, beside the raw addresses it had when collected.
struct Pair {
    Ref<Collider> a;  // created first
    Ref<Collider> b;
    Collider* rawA = nullptr;
    Collider* rawB = nullptr;
    bool trigger = false;
};

// One collider's state, read once per step so that the pair loop need not work it out again for
// every partner. The body pointer serves only for null and identity tests while the pairs are
// collected, before any callback runs.
struct Participant {
    Collider* collider;
    Collider::Volume volume;
    Bounds box;
    const Rigidbody* body;
    int layer;
};

// Only previous carries meaning from one step to the next; the other lists are working space that
// a step refills.
struct ContactState {
    std::vector<Pair> previous;
    std::vector<Pair> current;
    std::vector<Participant> participants;
    std::vector<Pair> before;
    std::vector<Pair> ended;
    bool stepping = false;
};

ContactState& State() {
    static ContactState state;
    return state;
}

enum class Event { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionExit };

Bounds VolumeBounds(const Collider::Volume& volume) {
    if (volume.sphere) {
        const float size = volume.radius * 2.0f;
        return Bounds(volume.center, Vector3(size, size, size));
    }
    Vector3 reach;
    for (int axis = 0; axis < 3; ++axis) {
        // Adds up how far each box axis reaches along this world axis; the absolute values pick
        // the farthest corner. With unit axes, half extents (2, 1, 1) turned 45 degrees about z
        // reach 0.707 * 2 + 0.707 * 1, about 2.12, along x.
        reach[axis] = std::fabs(volume.axes[0][axis]) * volume.halfExtents.x +
                      std::fabs(volume.axes[1][axis]) * volume.halfExtents.y +
                      std::fabs(volume.axes[2][axis]) * volume.halfExtents.z;
    }
    return Bounds(volume.center, reach * 2.0f);
}

// The argument order matters: the earlier pair is read through its handles, the later one through
// its raw addresses. A changed trigger flag makes a different pair, so a touching pair that turns
// into a trigger gets a collision exit and then a trigger enter.
bool SamePair(const Pair& earlier, const Pair& now) {
    // Pointers and liveness both: after a world reset a freed collider's address may be reused.
    return earlier.a.Get() == now.rawA && earlier.b.Get() == now.rawB && earlier.trigger == now.trigger;
}

}  // namespace

class PhysicsContactsDelivery {
public:
    // Tells one side (its own collider own, the other side other) about the event.
    static void Deliver(Event event, const Ref<Collider>& own, const Ref<Collider>& other);
};

namespace {

void CollectPairs(ContactState& s) {
    s.participants.clear();
    for (Collider* collider : Detail::AllColliders()) {
        if (!collider->participates()) continue;
        Participant entry{collider, collider->WorldVolume(), Bounds(), collider->attachedRigidbody().Get(),
                          collider->gameObject()->layer()};
        entry.box = VolumeBounds(entry.volume);
        s.participants.push_back(entry);
    }
    s.current.clear();
    const size_t count = s.participants.size();
    for (size_t i = 0; i < count; ++i) {
        const Participant& first = s.participants[i];
        // Starting at i + 1 meets each pair once and never a collider with itself, and keeps the
        // older collider as a, so SamePair need not try the sides swapped.
        for (size_t j = i + 1; j < count; ++j) {
            const Participant& second = s.participants[j];
            // Drops pairs without a body first; otherwise two null bodies would pass for one
            // shared body in the next test. The exact volume test comes last, after the cheaper
            // ones.
            if (!first.body && !second.body) continue;
            if (first.body == second.body) continue;  // parts of one body never touch each other
            if (Physics::GetIgnoreLayerCollision(first.layer, second.layer)) continue;
            if (!first.box.Intersects(second.box)) continue;
            if (!Collider::Overlaps(first.volume, second.volume)) continue;
            Pair pair;
            pair.a = Ref<Collider>(first.collider);
            pair.b = Ref<Collider>(second.collider);
            pair.rawA = first.collider;
            pair.rawB = second.collider;
            pair.trigger = first.collider->isTrigger() || second.collider->isTrigger();
            s.current.push_back(std::move(pair));
        }
    }
}

// wantedIsEarlier says which step wanted comes from, because SamePair treats its two arguments
// differently.
bool Contains(const std::vector<Pair>& pairs, const Pair& wanted, bool wantedIsEarlier) {
    for (const Pair& pair : pairs) {
        if (wantedIsEarlier ? SamePair(wanted, pair) : SamePair(pair, wanted)) return true;
    }
    return false;
}

void DeliverPair(Event event, const Pair& pair) {
    PhysicsContactsDelivery::Deliver(event, pair.a, pair.b);
    PhysicsContactsDelivery::Deliver(event, pair.b, pair.a);
}

}  // namespace

void PhysicsContactsDelivery::Deliver(Event event, const Ref<Collider>& own, const Ref<Collider>& other) {
    Collider* collider = own.Get();
    // A side whose collider is gone hears nothing, but the call for the other side still runs.
    if (!collider) return;
    Ref<GameObject> receivers[2] = {collider->gameObject(), {}};
    if (auto body = collider->attachedRigidbody()) {
        // The second slot stays empty when the body sits on the collider's own object, so that
        // object is not told twice.
        if (body->gameObject() != receivers[0]) receivers[1] = body->gameObject();
    }
    for (const Ref<GameObject>& object : receivers) {
        if (!object || !object->activeInHierarchy()) continue;
        for (const Ref<SceneComponent>& handle : object->GetComponents<SceneComponent>()) {
            SceneComponent* component = handle.Get();
            // Checked just before each call, since an earlier handler may have destroyed this
            // component.
            if (!component || !component->didAwake()) continue;
            try {
                switch (event) {
                    case Event::TriggerEnter:
                        component->OnTriggerEnter(other);
                        break;
                    case Event::TriggerStay:
                        component->OnTriggerStay(other);
                        break;
                    case Event::TriggerExit:
                        component->OnTriggerExit(other);
                        break;
                    case Event::CollisionEnter:
                        component->OnCollisionEnter(Collision(other, own));
                        break;
                    case Event::CollisionExit:
                        component->OnCollisionExit(Collision(other, own));
                        break;
                }
            } catch (...) {
                Debug::LogException(std::current_exception(), Ref<Object>(component));
            }
        }
    }
}

void PhysicsContacts::Step() {
    auto& s = State();
    // Thrown before StepEnd exists, so a refused nested call leaves the outer step's flag and
    // lists alone.
    if (s.stepping) throw Core::InvalidOperationException("A physics step cannot run inside a contact callback.");
    s.stepping = true;
    // Its destructor runs however the step ends, so an exception cannot leave stepping set and
    // block every later step.
    struct StepEnd {
        ContactState& state;
        ~StepEnd() {
            state.before.clear();
            state.ended.clear();
            state.stepping = false;
        }
    } stepEnd{s};
    CollectPairs(s);
    // Decide everything before the first callback: handlers may add, remove or move colliders.
    s.before.swap(s.previous);
    // A copy, not a move, because current is still walked below for the enters and stays.
    s.previous = s.current;
    s.ended.clear();
    for (const Pair& pair : s.before) {
        if (!Contains(s.current, pair, true)) s.ended.push_back(pair);
    }
    for (const Pair& pair : s.ended) DeliverPair(pair.trigger ? Event::TriggerExit : Event::CollisionExit, pair);
    for (const Pair& pair : s.current) {
        // A continuing trigger pair gets a stay; a continuing collision pair gets no call.
        const bool continuing = Contains(s.before, pair, false);
        if (pair.trigger) {
            DeliverPair(continuing ? Event::TriggerStay : Event::TriggerEnter, pair);
        } else if (!continuing) {
            DeliverPair(Event::CollisionEnter, pair);
        }
    }
}

// With previous empty, the next step treats every touching pair as new and sends its enter again.
void PhysicsContacts::Reset() {
    auto& s = State();
    s.previous.clear();
    s.current.clear();
    s.participants.clear();
    s.before.clear();
    s.ended.clear();
}

}  // namespace Engine
