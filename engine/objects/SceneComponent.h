// Base of every script component: the engine drives its lifecycle hooks, which are empty so no override has to
// call a base.
#pragma once

#include <functional>

#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Routine.h"

namespace Engine {

class Collider;
class Collision;

class SceneComponent : public Behaviour {
public:
    SceneComponent() = default;
    // A copy's life starts anew, as a new component's: not awake, not started, running no routines.
    SceneComponent(const SceneComponent& original) : Behaviour(original) {}

    // Runs the routine's first step at once, then one step per frame; it stops when this component is
    // destroyed or its object deactivated. On an inactive object nothing starts: an error is logged and the
    // handle is empty.
    RoutineHandle StartRoutine(Routine routine);
    // A routine made of a step function called once per advance until it returns RoutineDone().
    RoutineHandle StartRoutine(std::function<RoutineStep()> step);
    // Stops a routine this component started; other handles and empty ones are ignored.
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();

    bool didAwake() const noexcept { return awakeCalled; }
    bool didStart() const noexcept { return startCalled; }

protected:
    // Once, when the object is first active (inside AddComponent, Instantiate or SetActive(true)).
    virtual void Awake() {}
    // After Awake, and each time the component becomes enabled on an active object.
    virtual void OnEnable() {}
    // Once, before the first Update, at the start of the first frame in which the component is enabled.
    virtual void Start() {}
    // Every fixed step (Time::fixedDeltaTime of scaled time), before Update.
    virtual void FixedUpdate() {}
    virtual void Update() {}
    // After every Update and routine step of the frame.
    virtual void LateUpdate() {}
    // The frame's immediate-mode GUI pass.
    virtual void OnGUI() {}
    // When the component is disabled, its object deactivated, or before OnDestroy.
    virtual void OnDisable() {}
    // Once, when destroyed, if Awake ran.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}
    // Physics contacts, after the fixed step's FixedUpdate: a collision with a collider of this object (or of
    // the body on this object) began or ended; a trigger was entered, is still occupied (every step), or left.
    virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
    virtual void OnCollisionExit(const Collision& collision) { (void)collision; }
    virtual void OnTriggerEnter(Ref<Collider> other) { (void)other; }
    virtual void OnTriggerStay(Ref<Collider> other) { (void)other; }
    virtual void OnTriggerExit(Ref<Collider> other) { (void)other; }

private:
    friend class World;
    friend class PhysicsContactsDelivery;
    bool awakeCalled = false;
    bool enableDelivered = false;  // OnEnable ran and OnDisable has not yet
    bool startCalled = false;
    bool startQueued = false;
    bool constructionPending = false;  // built inside a construction scope; awakes when it closes
};

}  // namespace Engine
