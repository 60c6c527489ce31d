// The contact step: which collider pairs touch now against the previous step, and the callbacks that follow.
#pragma once

namespace Engine {

// Pairs are reported when at least one side has a Rigidbody (on its object or an ancestor), the two do not share
// that body, and their layers are not ignored (Physics::IgnoreLayerCollision). A pair with a trigger on either side
// is a trigger pair (OnTriggerEnter, then OnTriggerStay at every later step, then OnTriggerExit); otherwise a
// collision pair (OnCollisionEnter, then OnCollisionExit). A pair ends when its volumes stop touching or a side
// stops taking part (collider destroyed or disabled, object deactivated or destroyed); the exit comes at the next
// step, to each side whose collider is still alive and whose object is active. Within a step every exit comes
// first, then the enters and stays, pairs in the creation order of their colliders, and in a pair the side created
// first hears it first. A side hears it on its collider's object and, when its body sits on another object, there
// too: every awoken scene component there, enabled or not (a contact may be what enables it). An exception is
// logged and delivery goes on.
class PhysicsContacts {
public:
    // Run by Physics::Simulate.
    static void Step();
    // Forgets the pairs without delivering exits.
    static void Reset();
};

}  // namespace Engine
