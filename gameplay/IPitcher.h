// What the coffee service drives the level's pitcher through: one pitcher, or two that swap places.
#pragma once

#include <functional>

#include "engine/objects/Ref.h"
#include "gameplay/LiquidType.h"
#include "gameplay/PitcherAnimationType.h"
#include "gameplay/PitcherType.h"

class CoffeeSurfaceController;
enum class GameStateType;

class IPitcher {
public:
    virtual ~IPitcher() = default;

    virtual ::PitcherType PitcherType() const = 0;
    // While the slope timer is above the slope time.
    virtual bool IsPouring() const = 0;
    // While the pour help forbids tilting.
    virtual bool IsPouringRestricted() const = 0;
    // Once, after the template is placed under the cup's pitcher spawn point.
    virtual void Initialize(::PitcherType pitcherType, const Engine::Ref<CoffeeSurfaceController>& surface) = 0;
    // Back to the start position and a fresh movement.
    virtual void ResetPosition() = 0;
    // The developer override's movement type, else the pitchers data's default.
    virtual void RefreshMovementType() = 0;
    virtual void UpdatePitcherControllerState(GameStateType stateType) = 0;
    virtual void ChangeLiquidType(LiquidType liquidType, bool isForced) = 0;
    // Refused silently outside the drawing, twist and decoration states (no callback then runs).
    virtual void SetAnimation(PitcherAnimationType animationType, std::function<void()> endAnimationCallback,
                              std::function<void()> changeColorCallback) = 0;
    // Shown at once; hidden by the Hide animation, which deactivates the pitcher at its end.
    virtual void SetPitcherVisibility(bool isVisible) = 0;
    virtual void DestroyPitcher() = 0;
};
