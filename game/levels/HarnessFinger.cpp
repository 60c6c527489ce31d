// Steering the pitcher by the finger.
#include "game/levels/HarnessFinger.h"

#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "game/flow/Data.h"
#include "game/flow/GameRoots.h"
#include "game/flow/Services.h"
#include "gameplay/CoffeeService.h"
#include "gameplay/CoffeeSurfaceController.h"
#include "gameplay/CoffeeSurfaceData.h"
#include "gameplay/CoffeeSurfaceMesh.h"
#include "gameplay/DoublePitcher.h"
#include "gameplay/MilkCup.h"
#include "gameplay/PitcherController.h"

using Engine::Vector3;

namespace {

// The share of the drink's radius within which the finger goes down.
constexpr float kPressWithin = 0.8f;

Engine::Ref<CoffeeSurfaceController> Surface() {
    auto coffee = Services::Coffee();
    return coffee ? coffee->CoffeeSurfaceController() : nullptr;
}

// The plane reference for the finger: its height flattens the stream's landing point, and its x
// and z centre presses and taps. Without a surface mesh it falls back to the world origin, so a
// press is still sent, only not over a drink.
Vector3 SurfaceCentre() {
    auto surface = Surface();
    return surface && surface->CoffeeSurfaceMesh() ? surface->CoffeeSurfaceMesh()->transform()->position()
                                                   : Vector3::zero;
}

}  // namespace

// The pair is tried first because steering needs the one controller being held, not the wrapper
// around two. A missing pitcher or another kind fails both casts and ends as an empty reference,
// which the callers test for.
Engine::Ref<PitcherController> HarnessFinger::PitcherInHand() {
    auto coffee = Services::Coffee();
    IPitcher* pitcher = coffee ? coffee->CurrentPitcher() : nullptr;
    if (auto* pair = dynamic_cast<DoublePitcher*>(pitcher)) return pair->GetCurrentPitcher();
    return Engine::Ref<PitcherController>(dynamic_cast<PitcherController*>(pitcher));
}

// The stream is treated as falling straight down: the spout's x and z are kept and its height is
// swapped for the drink's. An empty result makes SteerTo leave the finger where it is.
std::optional<Vector3> HarnessFinger::Landing() {
    auto pitcher = PitcherInHand();
    if (!pitcher || !pitcher->CupModel() || !pitcher->CupModel()->PouringVisualRoot) return std::nullopt;
    Vector3 spout = pitcher->CupModel()->PouringVisualRoot->position();
    spout.y = SurfaceCentre().y;
    return spout;
}

void HarnessFinger::MoveTo(Vector3 world) {
    // Remembered even when there is no camera, because the steering methods add their corrections
    // to this point and not to the mouse position.
    finger = world;
    auto camera = GameRoots::GameCamera();
    if (!camera) return;
    const Vector3 pixel = camera->WorldToScreenPoint(world);
    Engine::Input::InjectMousePosition(Vector3(pixel.x, pixel.y, 0.0f));
}

void HarnessFinger::PressAt(Vector3 world) {
    // The position goes in before the button, so the press is registered at the new point and not
    // wherever the mouse was last.
    MoveTo(world);
    Engine::Input::InjectMouseButton(0, true);
    down = true;
}

void HarnessFinger::Press() {
    const Vector3 centre = SurfaceCentre();
    auto pitcher = PitcherInHand();
    auto surfaceData = Data::CoffeeSurface();
    if (!pitcher || !surfaceData) return PressAt(centre);
    // Over the pitcher, so the finger reaches as far on every side as the pitcher must go; inside the drink,
    // where the touch is taken.
    Vector3 offset = pitcher->transform()->position() - centre;
    offset.y = 0.0f;
    const float reach = kPressWithin * surfaceData->SurfaceRadius();
    // With a radius of 2 the reach is 1.6: a pitcher 3 to the right of the centre is pressed at
    // 1.6 to the right, while one at 1 is pressed directly underneath.
    if (offset.magnitude() > reach) offset = offset.normalized() * reach;
    PressAt(centre + offset);
}

void HarnessFinger::SteerTo(Engine::Vector2 uv) {
    auto surface = Surface();
    const auto from = Landing();
    if (!down || !surface || !from) return;
    // Measured from where the stream lands now, so each call corrects only what is left. The
    // finger is shifted by the error and not put on uv itself: a stream landing 0.2 short moves
    // the finger 0.2 further, whatever the gap between finger and pitcher.
    Vector3 error = surface->CalcPositionFromSurfaceUV(uv) - *from;
    error.y = 0.0f;
    MoveTo(finger + error);
}

std::optional<Vector3> HarnessFinger::FullTiltReach() {
    auto pitcher = PitcherInHand();
    auto model = pitcher ? pitcher->CupModel() : nullptr;
    if (!model || !model->PouringVisualRoot || !pitcher->_cupRotationPoint) return std::nullopt;
    const auto tilt = pitcher->_cupRotationPoint;
    // The live pitcher is tilted just long enough to read the spout, then put back. Both happen
    // within this call, and the rotation is restored as a quaternion so it returns exactly,
    // without a trip through Euler angles.
    const Engine::Quaternion resting = tilt->localRotation();
    Vector3 angles = tilt->localEulerAngles();
    angles.x = model->PourAngle;
    tilt->SetLocalEulerAngles(angles);
    Vector3 reach = model->PouringVisualRoot->position() - pitcher->transform()->position();
    tilt->SetLocalRotation(resting);
    reach.y = 0.0f;
    return reach;
}

void HarnessFinger::SteerToStart(Engine::Vector2 uv) {
    auto surface = Surface();
    auto pitcher = PitcherInHand();
    const auto reach = FullTiltReach();
    if (!down || !surface || !pitcher || !reach) return;
    const Vector3 target = surface->CalcPositionFromSurfaceUV(uv);
    // From the pitcher's landing on uv towards the pitcher standing on uv itself.
    constexpr int kSteps = 10;
    std::optional<Vector3> place, overMask;
    for (int step = 0; step <= kSteps && !place; ++step) {
        // Step 0 stands a full reach short of the target and step 10 right on it; with a reach of
        // 1, step 3 stands 0.7 short. The loop ends at the first fit, so the pitcher gives up as
        // little of the reach as it can.
        const Vector3 stand = target - *reach * (1.0f - static_cast<float>(step) / kSteps);
        if (!surface->CalcIsInCurrentMask(stand)) continue;
        if (!overMask) overMask = stand;
        // Adding the reach back gives the point where the full-tilt stream would land, so both the
        // pitcher and its stream must be over the mask here.
        if (surface->CalcIsInCurrentMask(stand + *reach)) place = stand;
    }
    // In order of preference: pitcher and stream over the mask, then the pitcher alone, then the
    // plain full-reach position with the mask ignored.
    const Vector3 stand = place ? *place : overMask ? *overMask : target - *reach;
    Vector3 error = stand - pitcher->transform()->position();
    error.y = 0.0f;
    MoveTo(finger + error);
}

void HarnessFinger::Release() {
    Engine::Input::InjectMouseButton(0, false);
    down = false;
}

void HarnessFinger::Tap() {
    PressAt(SurfaceCentre());
    tapping = true;
}

void HarnessFinger::FinishTap() {
    // The tapping flag tells a tap from a held press, so calling this every frame does not lift a
    // finger that is dragging the pitcher.
    if (!tapping || !down) return;
    // The press has been seen by now: the release follows in the next frame.
    tapping = false;
    Release();
}
