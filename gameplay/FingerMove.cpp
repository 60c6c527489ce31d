// The finger mode's drag, restriction and glide.
#include "gameplay/FingerMove.h"

#include <span>

#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/ui/events/EventSystem.h"
#include "game/flow/GameRoots.h"
#include "game/flow/Services.h"
#include "gameplay/CoffeeService.h"
#include "gameplay/Cup.h"
#include "gameplay/LayerManager.h"
#include "gameplay/MilkCup.h"

using Engine::Vector3;

namespace {

// The constructor reads this once, so a later cup does not change the stored centre. A missing
// service, cup or spawn point gives zero.
Vector3 SurfaceCentre() {
    auto coffee = Services::Coffee();
    auto cup = coffee ? coffee->CurrentCup() : nullptr;
    auto point = cup ? cup->SurfaceSpawnPoint() : nullptr;
    return point ? point->position() : Vector3::zero;
}

bool PointerOverInterface() {
    auto events = Engine::EventSystems::EventSystem::current();
    return events && events->IsPointerOverGameObject();
}

}  // namespace

FingerMove::FingerMove(Engine::Ref<Engine::Transform> moveRoot, Engine::Ref<Engine::Transform> cupRotationRoot,
                       Engine::Ref<MilkCup> milkCup, Engine::Vector2 fingerOffset, float surfaceRadius)
    : cupRotationRoot(std::move(cupRotationRoot)),
      milkCup(std::move(milkCup)),
      ray(Vector3::zero, Vector3::down),
      moveRoot(std::move(moveRoot)),
      fingerOffset(fingerOffset),
      surfaceRadius(surfaceRadius),
      surfaceCenterPosition(SurfaceCentre()) {}

Vector3 FingerMove::GetInputPosition() const { return Engine::Input::mousePosition(); }

void FingerMove::CustomUpdate() {
    // Comes before the held test, so a release always ends the drag and the next touch starts
    // without a jump from the old point.
    if (Engine::Input::GetMouseButtonUp(0)) oldPoint.reset();
    if (!Engine::Input::GetMouseButton(0) || !moveRoot) return;
    auto camera = GameRoots::GameCamera();
    const int layer = LayerManager::InputLayer();
    // A negative layer must stop here, as it is used below as a shift count for the mask.
    if (!camera || layer < 0) return;
    const Engine::Ray input = camera->ScreenPointToRay(GetInputPosition());
    // A miss leaves oldPoint as it is, so when the pointer finds the drink again the pitcher makes
    // up the whole distance in one step.
    if (Engine::Physics::RaycastNonAlloc(input, std::span<Engine::RaycastHit>(raycastHits), Engine::Mathf::Infinity,
                                         1 << layer) == 0) {
        return;
    }
    // A drag that started on the drink goes on over the interface; a touch that starts there does not move it.
    if (!oldPoint && PointerOverInterface()) return;
    PerformMovement(raycastHits[0].point);
    if (cupRotationRoot && milkCup) {
        // Judged where the spout would be at full tilt.
        const Engine::Quaternion resting = cupRotationRoot->localRotation();
        Vector3 angles = cupRotationRoot->localEulerAngles();
        // Only the tilt is replaced; the other two angles stay, so the spout is tested in the
        // direction it really faces.
        angles.x = milkCup->PourAngle;
        cupRotationRoot->SetLocalEulerAngles(angles);
        CheckMoveRestrictions();
        // The tilt served the test alone. The saved rotation is put back whole, not rebuilt from
        // angles, so the pose is exactly as before.
        cupRotationRoot->SetLocalRotation(resting);
    } else {
        CheckMoveRestrictions();
    }
    // Reached only when the pointer hit the drink; a held pointer that misses it leaves the glide
    // running.
    smoothMovementPosition.reset();
}

// The first contact only records the point: deltaMove stays zero, so a failed restriction test has
// nothing to undo. Later, from (1, 0, 2) to (1.5, 0.3, 2) the step is (0.5, 0, 0), the height
// being dropped.
void FingerMove::PerformMovement(Vector3 hitPoint) {
    deltaMove = Vector3::zero;
    if (oldPoint) {
        deltaMove = hitPoint - *oldPoint;
        deltaMove.y = 0.0f;
        moveRoot->SetLocalPosition(moveRoot->localPosition() + deltaMove);
    }
    // Kept even if the step is undone afterwards, so the next step is measured from the finger and
    // not from where the pitcher stopped.
    oldPoint = hitPoint;
}

void FingerMove::CheckMoveRestrictions() {
    const int layer = LayerManager::ResultLayer();
    if (!milkCup || !milkCup->PouringPoint || layer < 0) return;
    // Only the origin changes; the direction stays the downward one set in the constructor.
    ray.origin = milkCup->PouringPoint->position();
    if (Engine::Physics::RaycastNonAlloc(ray, std::span<Engine::RaycastHit>(raycastHits), RayCastMaxDistane,
                                         1 << layer) == 0) {
        // Takes back exactly the step PerformMovement just made, so this must run after it in the
        // same frame. The whole step goes, with no sliding along the edge.
        moveRoot->SetLocalPosition(moveRoot->localPosition() - deltaMove);
    }
}

// Does nothing without a target. Each call covers GlideFactor of what remains, so the glide slows
// as it nears; the target is not cleared on arrival, only by a drag.
void FingerMove::ForceMovementUpdate() {
    if (!smoothMovementPosition || !moveRoot) return;
    const Vector3 current = moveRoot->position();
    Vector3 target = *smoothMovementPosition;
    // Taken again on each call, so a height changed since the target was set is not pulled back.
    target.y = current.y;
    moveRoot->SetPosition(Vector3::Slerp(current, target, GlideFactor));
}

void FingerMove::MoveSmoothlyToPosition(Vector3 position) {
    if (!moveRoot) return;
    position.y = moveRoot->position().y;
    smoothMovementPosition = position;
}
