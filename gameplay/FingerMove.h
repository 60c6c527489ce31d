// The finger mode: the pitcher follows the player's drag by the drag's step in the horizontal plane, never so far
// that its spout at full tilt would leave the drink; after a mask change it glides to the nearest mask point until
// the player drags.
#pragma once

#include <array>
#include <optional>

#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/physics/RaycastHit.h"
#include "gameplay/IPitcherMove.h"

class MilkCup;

class FingerMove : public IPitcherMove {
public:
    // Length of the restriction ray below the spout.
    static constexpr float RayCastMaxDistane = 15.0f;
    // Share of the way to the glide target covered each frame.
    static constexpr float GlideFactor = 0.35f;

    // surfaceCenterPosition is the current cup's surface spawn point now.
    FingerMove(Engine::Ref<Engine::Transform> moveRoot, Engine::Ref<Engine::Transform> cupRotationRoot,
               Engine::Ref<MilkCup> milkCup, Engine::Vector2 fingerOffset, float surfaceRadius);

    bool CanPouring() const override { return canPouring; }
    bool CanSlopePouring() const override { return canSlopePouring; }
    // While held: a ray from the game camera through the pointer onto the drink's input colliders moves the
    // pitcher (a touch that starts over the interface does not; a drag under way does), tests the full-tilt
    // spout and cancels a glide.
    void CustomUpdate() override;
    // The glide towards its target, every frame until a drag cancels it.
    void ForceMovementUpdate() override;
    void StartMovement() override {}
    void OnPoring(PitcherController&) override {}
    // Ends the drag under way.
    void ResetMovement() override { oldPoint.reset(); }
    // The target at the pitcher's own height.
    void MoveSmoothlyToPosition(Engine::Vector3 position) override;
    void Dispose() override {}

    std::optional<Engine::Vector3> OldPoint() const { return oldPoint; }
    std::optional<Engine::Vector3> SmoothMovementPosition() const { return smoothMovementPosition; }

protected:
    // The pointer's screen position the ray goes through.
    virtual Engine::Vector3 GetInputPosition() const;
    // The root moves by the input point's horizontal step since the last frame of the drag.
    virtual void PerformMovement(Engine::Vector3 hitPoint);
    // A step that takes the spout off the drink is undone.
    virtual void CheckMoveRestrictions();

    Engine::Ref<Engine::Transform> cupRotationRoot;
    Engine::Ref<MilkCup> milkCup;
    Engine::Ray ray;
    Engine::Ref<Engine::Transform> moveRoot;
    std::array<Engine::RaycastHit, 1> raycastHits{};
    std::optional<Engine::Vector3> oldPoint;
    Engine::Vector2 fingerOffset;
    float surfaceRadius;
    Engine::Vector3 surfaceCenterPosition;
    Engine::Vector3 deltaMove = Engine::Vector3::zero;
    std::optional<Engine::Vector3> smoothMovementPosition;
    bool canPouring = true;
    bool canSlopePouring = true;
};
