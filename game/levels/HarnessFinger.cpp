// Steering the pitcher by the finger.
#include "game/levels/HarnessFinger.h"

#include "engine/input/Input.h"
#include "game/flow/GameRoots.h"
#include "game/flow/Services.h"
#include "gameplay/CoffeeService.h"
#include "gameplay/CoffeeSurfaceController.h"
#include "gameplay/CoffeeSurfaceMesh.h"
#include "gameplay/DoublePitcher.h"
#include "gameplay/MilkCup.h"
#include "gameplay/PitcherController.h"

using Engine::Vector3;

namespace {

Engine::Ref<CoffeeSurfaceController> Surface() {
    auto coffee = Services::Coffee();
    return coffee ? coffee->CoffeeSurfaceController() : nullptr;
}

Vector3 SurfaceCentre() {
    auto surface = Surface();
    return surface && surface->CoffeeSurfaceMesh() ? surface->CoffeeSurfaceMesh()->transform()->position()
                                                   : Vector3::zero;
}

}  // namespace

Engine::Ref<PitcherController> HarnessFinger::PitcherInHand() {
    auto coffee = Services::Coffee();
    IPitcher* pitcher = coffee ? coffee->CurrentPitcher() : nullptr;
    if (auto* pair = dynamic_cast<DoublePitcher*>(pitcher)) return pair->GetCurrentPitcher();
    return Engine::Ref<PitcherController>(dynamic_cast<PitcherController*>(pitcher));
}

std::optional<Vector3> HarnessFinger::Landing() {
    auto pitcher = PitcherInHand();
    if (!pitcher || !pitcher->CupModel() || !pitcher->CupModel()->PouringVisualRoot) return std::nullopt;
    Vector3 spout = pitcher->CupModel()->PouringVisualRoot->position();
    spout.y = SurfaceCentre().y;
    return spout;
}

void HarnessFinger::MoveTo(Vector3 world) {
    finger = world;
    auto camera = GameRoots::GameCamera();
    if (!camera) return;
    const Vector3 pixel = camera->WorldToScreenPoint(world);
    Engine::Input::InjectMousePosition(Vector3(pixel.x, pixel.y, 0.0f));
}

void HarnessFinger::Press() {
    MoveTo(SurfaceCentre());
    Engine::Input::InjectMouseButton(0, true);
    down = true;
}

void HarnessFinger::SteerTo(Engine::Vector2 uv, bool byPitcher) {
    auto surface = Surface();
    if (!down || !surface) return;
    auto pitcher = PitcherInHand();
    std::optional<Vector3> from =
        byPitcher && pitcher ? std::optional<Vector3>(pitcher->transform()->position()) : Landing();
    if (!from) return;
    Vector3 error = surface->CalcPositionFromSurfaceUV(uv) - *from;
    error.y = 0.0f;
    MoveTo(finger + error);
}

void HarnessFinger::Release() {
    Engine::Input::InjectMouseButton(0, false);
    down = false;
}

void HarnessFinger::Tap() {
    Press();
    tapping = true;
}

void HarnessFinger::FinishTap() {
    if (!tapping || !down) return;
    // The press has been seen by now: the release follows in the next frame.
    tapping = false;
    Release();
}
