// Relays the engine's contact callbacks of its object as events other code can subscribe to.
#pragma once

#include "core/events/Event.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

class CollisionHandler : public Engine::SceneComponent {
public:
    // Subscribing and leaving replace the listener list atomically; without listeners a callback does nothing.
    Core::Event<const Engine::Collision&> ContactEnterEvent;
    Core::Event<const Engine::Collision&> ContactExitEvent;
    Core::Event<Engine::Ref<Engine::Collider>> TriggerEnterEvent;
    Core::Event<Engine::Ref<Engine::Collider>> TriggerExitEvent;
    Core::Event<Engine::Ref<Engine::Collider>> TriggerStayEvent;  // every physics step while inside

protected:
    void OnCollisionEnter(const Engine::Collision& collision) override { ContactEnterEvent.Raise(collision); }
    void OnCollisionExit(const Engine::Collision& collision) override { ContactExitEvent.Raise(collision); }
    void OnTriggerEnter(Engine::Ref<Engine::Collider> other) override { TriggerEnterEvent.Raise(other); }
    void OnTriggerExit(Engine::Ref<Engine::Collider> other) override { TriggerExitEvent.Raise(other); }
    void OnTriggerStay(Engine::Ref<Engine::Collider> other) override { TriggerStayEvent.Raise(other); }
};
