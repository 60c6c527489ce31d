// Owns a pitcher's movement mode: chooses it (the developer override first), forwards the pitcher's pouring and
// animation events to it, runs it each frame of the drawing, and adds the auto help's pull towards the mask.
#pragma once

#include <memory>

#include "core/events/Event.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/objects/Transform.h"
#include "gameplay/IPitcherMove.h"
#include "gameplay/PitcherMoveType.h"

class CoffeeSurfaceController;
class MilkCup;
class PitcherAnimationController;
class PitcherController;
class UaService;

class PitcherMoveController : public Engine::SceneComponent {
public:
    using MoveType = PitcherMoveType;

    PitcherMoveController() = default;
    // A mode and its subscriptions belong to one pitcher.
    PitcherMoveController(const PitcherMoveController&) = delete;
    ~PitcherMoveController() override;

    // Stores the nodes and the surface, then switches to the developer override's type, else to moveType.
    void Initialize(const Engine::Ref<Engine::Transform>& moveRoot,
                    const Engine::Ref<Engine::Transform>& cupRotationMove, const Engine::Ref<MilkCup>& milkCup,
                    MoveType moveType, const Engine::Ref<CoffeeSurfaceController>& coffeeSurface);
    // The same type keeps the running mode. Otherwise the mode is disposed and the new one made: FingerMove,
    // TouchMove or FollowMove; any other type throws ArgumentOutOfRangeException("moveType") with the old mode
    // disposed but kept and the type unchanged.
    void SwitchMovement(MoveType moveType);

    // The mode's answers; true without a mode.
    bool CanPouring() const;
    bool CanSlopePouring() const;
    // Forwarded to the mode; nothing without one.
    void StartMovement();
    void ResetMovement();
    void Dispose();
    void MoveSmoothlyToPosition(Engine::Vector3 position);
    // A pitcher swap: from's running automatic path goes on in this pitcher's automatic mode; other modes hold
    // nothing to hand over.
    void TakeOverMovement(PitcherMoveController& from);

    MoveType CurrentMovement() const { return currentMovement; }
    IPitcherMove* PitcherMove() const { return pitcherMove.get(); }
    Engine::Ref<CoffeeSurfaceController> CoffeeSurface() const { return coffeeSurface; }

protected:
    void Awake() override;
    // Follows the developer settings, the pitcher's pouring and its animations.
    void OnEnable() override;
    // Leaves all three and disposes the mode.
    void OnDisable() override;
    // Only while drawing and without the reward popup: the input step (not while animating), the glide step, the
    // auto help.
    void Update() override;

private:
    void Unsubscribe();
    void HandleSettingsUpdated(UaService& service);

    Engine::Ref<PitcherController> pitcherController;
    Engine::Ref<PitcherAnimationController> pitcherAnimationController;
    Engine::Ref<CoffeeSurfaceController> coffeeSurface;
    Engine::Ref<Engine::Transform> moveRoot;
    Engine::Ref<Engine::Transform> cupRotationMove;
    Engine::Ref<MilkCup> milkCup;
    std::unique_ptr<IPitcherMove> pitcherMove;
    MoveType currentMovement = MoveType::None;

    std::weak_ptr<UaService> subscribedUa;
    Core::SubscriptionToken uaToken;
    Core::SubscriptionToken pouringToken;
    Core::SubscriptionToken animateToken;
};
