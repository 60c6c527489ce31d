// One way a pitcher moves over the drink, owned and run by the pitcher's move controller.
#pragma once

#include "engine/math/Vector3.h"

class PitcherController;

class IPitcherMove {
public:
    virtual ~IPitcherMove() = default;

    // May liquid be emitted.
    virtual bool CanPouring() const = 0;
    // May the pitcher tilt.
    virtual bool CanSlopePouring() const = 0;
    // The input step; skipped while the pitcher animates.
    virtual void CustomUpdate() = 0;
    // Runs every frame of the drawing, animating or not.
    virtual void ForceMovementUpdate() = 0;
    // The drawing stage starts.
    virtual void StartMovement() = 0;
    // The pitcher's pouring state changed.
    virtual void OnPoring(PitcherController& pitcherController) = 0;
    // Back to the start of the movement.
    virtual void ResetMovement() = 0;
    // A request to glide to a world position; modes that do not glide ignore it.
    virtual void MoveSmoothlyToPosition(Engine::Vector3 position) = 0;
    virtual void Dispose() = 0;
};
