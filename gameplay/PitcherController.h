// The player's pouring tool in the drawing stage: held, it tilts from its resting angle to its pouring angle over
// the slope time and then pours, one stream particle a frame at the spout, with steam and bubbles where the stream
// meets the drink; released, it tilts back. It keeps its aim marker under the spout, follows the pour help's
// restriction, switches its liquid (with the colour-change animation) and glides to a newly shown mask.
#pragma once

#include <array>
#include <functional>

#include "core/events/Event.h"
#include "engine/math/Vector3.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/objects/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "gameplay/IPitcher.h"

class LiquidStream;
class MilkCup;
class PitcherAnimationController;
class PitcherMoveController;
class PitcherMoveUpController;
class SteamController;

class PitcherController : public Engine::SceneComponent, public IPitcher {
public:
    PitcherController() = default;
    // A subscription and a material copy belong to one pitcher.
    PitcherController(const PitcherController&) = delete;

    // Raised with the pitcher whenever IsPouring changes, after it is stored.
    Core::Event<PitcherController&> OnPouring;

    // ---- Set on the template.
    Engine::Ref<MilkCup> _cupModel;
    Engine::Ref<Engine::Transform> _cupRotationPoint;  // tilted about its local x axis; the model hangs below it
    Engine::Ref<Engine::GameObject> _aim;              // the model's own aim object, switched off at initialisation
    Engine::Ref<SteamController> _steam;
    Engine::Ref<Engine::GameObject> _bubbles;
    Engine::Ref<Engine::ParticleSystem> _bubblesPS;
    Engine::Ref<LiquidStream> _stream;
    Engine::Ref<Engine::MeshRenderer> milkSurfaceRenderer;  // the liquid inside the pitcher

    // ---- IPitcher.
    ::PitcherType PitcherType() const override { return pitcherType; }
    bool IsPouring() const override { return isPouring; }
    bool IsPouringRestricted() const override { return isPouringRestricted; }
    // Makes "Move_up_root" between the spawn point and the pitcher, rests the tilt, copies the liquid material,
    // sets up the movement, height and idle sound, takes the slope time, places the aim and follows the surface's
    // shown mask.
    void Initialize(::PitcherType type, const Engine::Ref<CoffeeSurfaceController>& surface) override;
    void ResetPosition() override;
    void RefreshMovementType() override;
    // CoffeeDraw starts the movement and plays Appear; every other state stops the movement.
    void UpdatePitcherControllerState(GameStateType stateType) override;
    void ChangeLiquidType(LiquidType liquidType, bool isForced) override { ChangeLiquid(liquidType, isForced); }
    void SetAnimation(PitcherAnimationType animationType, std::function<void()> endAnimationCallback,
                      std::function<void()> changeColorCallback) override;
    void SetPitcherVisibility(bool isVisible) override;
    void DestroyPitcher() override;

    // ---- The rest.
    // slopeTimer / slopeTime, unclamped.
    float SlopePercent() const { return slopeTime > 0.0f ? slopeTimer / slopeTime : 0.0f; }
    float SlopeTimer() const { return slopeTimer; }
    float SlopeTime() const { return slopeTime; }
    LiquidType CurrentLiquidType() const { return currentLiquidType; }
    Engine::Ref<::PitcherAnimationController> PitcherAnimationController() const { return pitcherAnimationController; }
    Engine::Ref<::PitcherMoveController> PitcherMoveController() const { return pitcherMoveController; }
    Engine::Ref<::PitcherMoveUpController> PitcherMoveUpController() const { return pitcherMoveUpController; }
    Engine::Ref<Engine::Transform> MoveUpRoot() const { return moveUpRoot; }
    Engine::Ref<Engine::Transform> AnimationRoot() const;
    Engine::Ref<MilkCup> CupModel() const { return _cupModel; }
    Engine::Ref<Engine::Material> MilkSurfaceMaterial() const { return milkSurfaceMaterial; }
    Engine::Ref<CoffeeSurfaceController> Surface() const { return coffeeSurfaceController; }
    void RefreshPositionY();
    void ResetMovement();
    // Forced, or during Appear: the colours at once. Chocolate on a pitcher that is not the player's chocolate
    // pitcher: the colour-change animation with the colours kept. Otherwise the animation switches the colours
    // at its lowest point. A liquid without data still becomes the pitcher's liquid, colours unchanged.
    void ChangeLiquid(LiquidType type, bool isForced);
    // The world point of the mask nearest to the spot under the spout; the pitcher's own position when the ray
    // finds no surface collider.
    Engine::Vector3 ShowNearestMaskPoint(const Engine::Texture2D& mask);

protected:
    // Only while drawing and without the reward popup: the aim, the pour restriction, the slope.
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void RefreshAimPosition();
    void RefreshPourRestriction();
    void UpdateCupSlope(bool pouring);
    void ApplyTilt();
    void ApplyLiquidColours(LiquidType type);
    void StopBubbles();
    bool OwnsLiquid(LiquidType liquid) const;
    void HandleMaskUpdated(const Engine::Ref<Engine::Texture2D>& mask, LiquidType liquid);

    Engine::Ref<Engine::Material> milkSurfaceMaterial;
    std::array<Engine::RaycastHit, 1> hits{};
    float slopeTimer = 0.0f;
    float slopeTime = 0.0f;
    LiquidType currentLiquidType = LiquidType::None;
    Engine::Ref<::PitcherAnimationController> pitcherAnimationController;
    Engine::Ref<::PitcherMoveController> pitcherMoveController;
    Engine::Ref<::PitcherMoveUpController> pitcherMoveUpController;
    Engine::Ref<CoffeeSurfaceController> coffeeSurfaceController;
    Engine::Ref<Engine::Transform> moveUpRoot;
    bool isPouring = false;
    bool isPouringRestricted = false;
    ::PitcherType pitcherType = ::PitcherType::None;
    Core::SubscriptionToken maskToken;
};
