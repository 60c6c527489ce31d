// Swinging the café door's leaves as customers come and go.
#include "game/cafe/CafeDoorController.h"

#include "engine/objects/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "gameplay/LayerManager.h"

// Keeps the leaves' starting rotations and swings both leaves between them and the open anchors as
// trigger events arrive. Both events end in TurnBoth, which hands each leaf and its own tween slot
// to SetState. The slot decides whether a running turn is redirected or a new one begins.
// Initialize has to run while the door stands closed, because whatever rotation it reads becomes
// the closed position.
void CafeDoorController::Initialize() {
    if (leftDoorRoot) startLeftDoorEulerAngle = leftDoorRoot->eulerAngles();
    if (rightDoorRoot) startRightDoororEulerAngle = rightDoorRoot->eulerAngles();
}

bool CafeDoorController::IsCustomer(const Engine::Ref<Engine::Collider>& other) {
    return other && other->gameObject() && other->gameObject()->layer() == LayerManager::CharacterLayer();
}

void CafeDoorController::OnTriggerEnter(Engine::Ref<Engine::Collider> other) {
    if (!IsCustomer(other)) return;
    // The open positions are read as they stand now, so an animated anchor sets how far the leaves go.
    TurnBoth(leftDoorToPositionRoot ? leftDoorToPositionRoot->eulerAngles() : startLeftDoorEulerAngle,
             rightDoorToPositionRoot ? rightDoorToPositionRoot->eulerAngles() : startRightDoororEulerAngle);
}

void CafeDoorController::OnTriggerExit(Engine::Ref<Engine::Collider> other) {
    if (!IsCustomer(other)) return;
    TurnBoth(startLeftDoorEulerAngle, startRightDoororEulerAngle);
}

void CafeDoorController::TurnBoth(Engine::Vector3 leftAngles, Engine::Vector3 rightAngles) {
    SetState(leftDoorRoot, doorLeftMoveTween, leftAngles, DoorMoveDuration, true);
    SetState(rightDoorRoot, doorRightMoveTween, rightAngles, DoorMoveDuration, false);
}

Engine::Tweener<Engine::Quaternion> CafeDoorController::SetState(const Engine::Ref<Engine::Transform>& door,
                                                                 Engine::Tweener<Engine::Quaternion>& doorTween,
                                                                 Engine::Vector3 targetEulerAngles, float duration,
                                                                 bool isLeftDoor) {
    // A door may have a single leaf: the missing one yields an empty tween and its slot is left
    // alone.
    if (!door) return {};
    const Engine::Quaternion target = Engine::Quaternion::Euler(targetEulerAngles);
    if (doorTween.IsActive()) {
        // A customer leaving 0.05 s into a 0.2 s opening gives the leaf the remaining 0.15 s to
        // turn back.
        doorTween.ChangeEndValue(target, duration - doorTween.Elapsed(), true);
        return doorTween;
    }
    doorTween = Engine::TransformTweens::RotateQuaternion(door, target, duration).SetEase(Engine::Ease::Linear);
    doorTween.SetLink(gameObject());
    // The lambda takes the side flag and a checked reference, not doorTween itself, which refers
    // to a member and would dangle if the controller were destroyed. The flag must therefore match
    // the slot passed in, or the wrong leaf's turn is forgotten.
    doorTween.OnComplete([self = Engine::Ref<CafeDoorController>(this), isLeftDoor] {
        if (!self) return;
        (isLeftDoor ? self->doorLeftMoveTween : self->doorRightMoveTween) = {};
    });
    return doorTween;
}
