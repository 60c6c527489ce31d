// The follow mode: the pitcher chases the point under the finger, shifted by the finger offset so the finger does
// not hide it, and stays within the surface's radius.
#pragma once

#include "engine/ui/CanvasScaler.h"
#include "gameplay/FingerMove.h"

class FollowMove : public FingerMove {
public:
    // Share of the way to the point under the finger covered each frame.
    static constexpr float FollowFactor = 0.55f;

    FollowMove(Engine::Ref<Engine::Transform> moveRoot, Engine::Ref<Engine::Transform> cupRotationRoot,
               Engine::Ref<MilkCup> milkCup, Engine::Vector2 fingerOffset, float surfaceRadius);

    // A follow pitcher never glides.
    void MoveSmoothlyToPosition(Engine::Vector3) override {}

protected:
    // The pointer plus the finger offset in reference pixels, scaled to the screen's height.
    Engine::Vector3 GetInputPosition() const override;
    void PerformMovement(Engine::Vector3 hitPoint) override;
    // Beyond the surface radius the pitcher is put back on the circle, on its own side.
    void CheckMoveRestrictions() override;

private:
    Engine::Ref<Engine::UI::CanvasScaler> scaler;
};
