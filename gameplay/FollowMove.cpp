// The follow mode's offset, chase and radius.
#include "gameplay/FollowMove.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/loop/Screen.h"
#include "game/flow/GameRoots.h"
#include "game/flow/Services.h"
#include "gameplay/CoffeeService.h"
#include "gameplay/CoffeeSurfaceController.h"
#include "gameplay/CoffeeSurfaceMesh.h"

using Engine::Vector3;

// Drags the pitcher after a screen point shifted from the pointer, covering a fixed share of the
// remaining way at each step. GetInputPosition supplies the shifted point, PerformMovement takes
// the matching world point and moves the root towards it, and CheckMoveRestrictions pulls the root
// back when it has left the surface. Both moving methods store the position they set in oldPoint
// too, so the two must be changed together.
FollowMove::FollowMove(Engine::Ref<Engine::Transform> moveRoot, Engine::Ref<Engine::Transform> cupRotationRoot,
                       Engine::Ref<MilkCup> milkCup, Engine::Vector2 fingerOffset, float surfaceRadius)
    : FingerMove(std::move(moveRoot), std::move(cupRotationRoot), std::move(milkCup), fingerOffset, surfaceRadius),
      scaler(GameRoots::CanvasScaler()) {}

Vector3 FollowMove::GetInputPosition() const {
    const Vector3 pointer = Engine::Input::mousePosition();
    // Without a canvas scaler the offset counts in screen pixels.
    const float reference = scaler ? scaler->referenceResolution().y : 0.0f;
    // The screen's height alone sets the factor for both axes: with a reference height of 1920 and
    // a screen 960 high it is 0.5, so an offset of 100 becomes 50 pixels. A reference of zero or
    // less gives 1, which avoids the division.
    const float factor = reference > 0.0f ? static_cast<float>(Engine::Screen::height()) / reference : 1.0f;
    return Vector3(pointer.x + fingerOffset.x * factor, pointer.y + fingerOffset.y * factor, pointer.z);
}

void FollowMove::PerformMovement(Vector3 hitPoint) {
    const Vector3 current = moveRoot->position();
    // Taking over the current height keeps the chase horizontal, whatever height the hit point
    // has.
    hitPoint.y = current.y;
    // The share is taken per call and not scaled by elapsed time: a gap of 10 shrinks to 4.5, then
    // to about 2.
    const Vector3 next = Vector3::Lerp(current, hitPoint, FollowFactor);
    moveRoot->SetPosition(next);
    oldPoint = next;
}

void FollowMove::CheckMoveRestrictions() {
    auto coffee = Services::Coffee();
    auto surface = coffee ? coffee->CoffeeSurfaceController() : nullptr;
    Engine::Ref<CoffeeSurfaceMesh> mesh = surface ? surface->surface : nullptr;
    // With no coffee, surface controller or mesh there is no centre to measure from, so the
    // position is left unrestricted.
    if (!mesh) return;
    const Vector3 root = moveRoot->position();
    const Vector3 centre = mesh->transform()->position();
    const float dx = root.x - centre.x;
    const float dz = root.z - centre.z;
    // Standing exactly on the radius is still allowed. The negated test also returns when the
    // distance is not a number.
    if (!(std::sqrt(dx * dx + dz * dz) > surfaceRadius)) return;
    Vector3 away(root.x - surfaceCenterPosition.x, 0.0f, root.z - surfaceCenterPosition.z);
    // A root almost on the centre has no usable direction, so the zero vector stands in and the
    // result is the centre itself.
    away = away.magnitude() < 0.00001f ? Vector3::zero : away.normalized();
    // With the centre at the origin, a radius of 2 and the root at x 3, z 4, the direction is
    // (0.6, 0.8) and the root lands at x 1.2, z 1.6.
    Vector3 onCircle = surfaceCenterPosition + away * surfaceRadius;
    onCircle.y = root.y;
    moveRoot->SetPosition(onCircle);
    oldPoint = onCircle;
}
