// A cup on the tray, on the preview stand or in a customer's hand: the anchors where the surface, the pitcher,
// the cameras and static toppings go, the idle hops it makes while the menu shows, and hops to a place.
#pragma once

#include <string_view>

#include "core/events/Event.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/objects/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "gameplay/CupType.h"

class CupEffectsController;
class CupSteamController;
enum class GameStateType;

class Cup : public Engine::SceneComponent {
public:
    static constexpr float JumpSeconds = 4.5f;  // period of the idle hops
    static constexpr std::string_view JumpCupSequenceId = "Jump_cup";
    // Seconds between an idle countdown's end and its hops.
    static constexpr float IdleJumpDelay = 2.5f;

    Cup() = default;
    // A subscription and a running sequence belong to one cup alone.
    Cup(const Cup&) = delete;

    // ---- Set on the template.
    Engine::Ref<Engine::Transform> surfaceSpawnPoint;  // where the drawing surface is placed
    Engine::Ref<Engine::Transform> pitcherSpawnPoint;  // parent of the pitcher, the aim and the stick
    Engine::Ref<Engine::Transform> previewCameraRoot;  // camera of the cup's picture screenshot
    Engine::Ref<Engine::Transform> gameCameraRoot;     // camera while drawing
    Engine::Ref<CupSteamController> steamController;
    Engine::Ref<::CupEffectsController> cupEffectsController;
    Engine::Ref<Engine::Transform> staticDecorationObjectRoot;  // parent of toppings that sit on the cup

    // Stores the type; called by whoever instantiates a cup template.
    void Initialize(::CupType type) { cupType = type; }

    ::CupType CupType() const { return cupType; }
    void SetCupType(::CupType type) { cupType = type; }
    // A hidden cup makes no idle hops; its countdown waits until it is shown.
    bool IsHidden() const { return isHidden; }
    void SetIsHidden(bool value) {
        if (value != isHidden) isHidden = value;
    }
    bool IsJumping() const { return isJumping; }
    // Seconds to the next idle hop sequence.
    float JumpTimeLeft() const { return jumpTimeLeft; }
    // The idle sequence now running (delay included), or none.
    Engine::Sequence JumpingStateSequence() const { return jumpingStateSequence; }

    Engine::Ref<Engine::Transform> SurfaceSpawnPoint() const { return surfaceSpawnPoint; }
    Engine::Ref<Engine::Transform> PitcherSpawnPoint() const { return pitcherSpawnPoint; }
    Engine::Ref<Engine::Transform> PreviewCameraRoot() const { return previewCameraRoot; }
    Engine::Ref<Engine::Transform> GameCameraRoot() const { return gameCameraRoot; }
    Engine::Ref<Engine::Transform> StaticDecorationObjectRoot() const { return staticDecorationObjectRoot; }
    Engine::Ref<::CupEffectsController> CupEffectsController() const { return cupEffectsController; }

    // The steam controller's SetSteamState; nothing without one.
    void SetSteamState(bool isActive);
    // Off also kills the running idle sequence, completing it (the cup lands home at unit scale).
    void SetJumpState(bool value);
    // Hops countJumps times along world forward to target's z (x and y are not used) in jumpDuration seconds,
    // detached from its parent on the way and back under it at local zero at the end; with isUseRotate it
    // wobbles with each hop. Kills every tween of id "Jump_cup" first, completing it; the sequence has that id.
    Engine::Sequence JumpCupToPosition(Engine::Vector3 target, int countJumps, float jumpDuration, float jumpPower,
                                       bool isUseRotate);

protected:
    void OnEnable() override;
    void Update() override;
    // Leaves the game manager's event and completes the café's cup-and-tray return sequence.
    void OnDestroy() override;

private:
    void HandleGameStateChanged(GameStateType state);
    void KillIdleSequence();

    Engine::Sequence jumpingStateSequence;
    bool isHidden = true;
    bool isJumping = false;
    float jumpTimeLeft = 0.0f;
    ::CupType cupType = ::CupType::Default;
    Core::SubscriptionToken gameStateToken;
};
