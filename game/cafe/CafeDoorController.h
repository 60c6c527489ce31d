// The café's door: both leaves swing open while a customer stands in the doorway's trigger volume and swing back
// when the last one has left; a change of heart half way turns the running swing round instead of starting anew.
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/objects/Transform.h"
#include "engine/tween/Tween.h"

class CafeDoorController : public Engine::SceneComponent {
public:
    static constexpr float DoorMoveDuration = 0.2f;  // seconds of one swing

    // Editor: the leaves, and the anchors whose rotations are the leaves' open positions.
    Engine::Ref<Engine::Transform> leftDoorRoot;
    Engine::Ref<Engine::Transform> rightDoorRoot;
    Engine::Ref<Engine::Transform> leftDoorToPositionRoot;
    Engine::Ref<Engine::Transform> rightDoorToPositionRoot;

    // Records the leaves' world rotations as they stand now as the closed ones; called by the café's set-up.
    void Initialize();

    // Turns the leaf to the world Euler angles the shortest way, linearly. A turn already running on the leaf is
    // retargeted to end duration seconds after it began; otherwise a new turn is started and remembered as the
    // leaf's until it completes. Returns the leaf's turn.
    Engine::Tweener<Engine::Quaternion> SetState(const Engine::Ref<Engine::Transform>& door,
                                                 Engine::Tweener<Engine::Quaternion>& doorTween,
                                                 Engine::Vector3 targetEulerAngles, float duration, bool isLeftDoor);

    // The leaf's running turn; none while it stands still.
    Engine::Tweener<Engine::Quaternion> LeftTurn() const { return doorLeftMoveTween; }
    Engine::Tweener<Engine::Quaternion> RightTurn() const { return doorRightMoveTween; }

protected:
    // Only objects on the customers' layer ("Character") move the leaves.
    void OnTriggerEnter(Engine::Ref<Engine::Collider> other) override;
    void OnTriggerExit(Engine::Ref<Engine::Collider> other) override;

private:
    static bool IsCustomer(const Engine::Ref<Engine::Collider>& other);
    void TurnBoth(Engine::Vector3 leftAngles, Engine::Vector3 rightAngles);

    Engine::Tweener<Engine::Quaternion> doorLeftMoveTween;
    Engine::Tweener<Engine::Quaternion> doorRightMoveTween;
    Engine::Vector3 startLeftDoorEulerAngle;
    Engine::Vector3 startRightDoororEulerAngle;
};
