// Keeps exactly one of the surface's two input colliders active: the dynamic one for the follow mode, the static
// one for every other pitcher movement mode.
#pragma once

#include <memory>

#include "core/events/Event.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "gameplay/PitcherMoveType.h"

class UaService;

class CoffeeSurfaceInputManager : public Engine::SceneComponent {
public:
    // Set on the template; a missing one is skipped.
    Engine::Ref<Engine::GameObject> inputColliderStatic;
    Engine::Ref<Engine::GameObject> inputColliderDynamic;

    void RefreshCollidersStates(PitcherMoveType type);

protected:
    // The pitcher data's default movement.
    void Start() override;
    // Follows the UA overrides while enabled.
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleSettingsUpdated(UaService& service);

    std::weak_ptr<UaService> subscribedUa;
    Core::SubscriptionToken uaSubscription;
};
