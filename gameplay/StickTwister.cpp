// Making the stick and handing its twist to the surface.
#include "gameplay/StickTwister.h"

#include <string>

#include "engine/math/Mathf.h"
#include "engine/objects/Object.h"
#include "game/audio/SoundsKeys.h"
#include "game/flow/Data.h"
#include "game/flow/Services.h"
#include "gameplay/CoffeeSurfaceController.h"
#include "gameplay/CoffeeSurfaceMesh.h"
#include "gameplay/PitchersData.h"
#include "gameplay/RequiredTemplate.h"
#include "gameplay/StickController.h"

// Runs a coffee-stirring stick and relays its twist to the drink's surface. Initialize stores the
// surface and creates the stick, so it comes before the calls that need either; without them,
// those calls do nothing. Power, radius and speed follow one pattern: compare with the stored
// value, store, then forward to the surface. Paths go the other way round: a new path number
// raises an event, and RunStickTrajectory later starts the stick. Dispose gives up the stick but
// keeps the surface and the stored values.
void StickTwister::Initialize(const Engine::Ref<CoffeeSurfaceController>& controller,
                              const Engine::Ref<Engine::Transform>& stickSpawnRoot) {
    coffeeSurfaceController = controller;
    if (auto sound = Services::Sound()) sound->PlaySound(std::string(SoundsKeys::StickSwitch));
    const std::string path = Data::Pitchers() ? Data::Pitchers()->StickPath() : std::string();
    auto stick = RequiredTemplate::Instantiate(path, stickSpawnRoot);
    // The leading :: is needed because the class's own method StickController hides the type of
    // that name in here.
    stickController = stick->GetComponent<::StickController>();
    // The stick's own height is the fallback when there is no controller or it has no surface
    // mesh.
    float height = stick->transform()->position().y;
    if (controller && controller->CoffeeSurfaceMesh())
        height = controller->CoffeeSurfaceMesh()->transform()->position().y;
    if (stickController) stickController->Initialize(height);
}

void StickTwister::Dispose() {
    // Forgotten first: destroying the stick can finish its animation, which may reach this twister again.
    Engine::Ref<::StickController> stick = stickController;
    stickController = {};
    if (stick) Engine::Object::DestroyImmediate(stick->gameObject());
}

void StickTwister::SetCurrentTwistPower(float value) {
    // The comparison is with the stored value, not the surface's: setting 1 on a new twister,
    // which starts at 1, forwards nothing.
    if (Engine::Mathf::Approximately(value, currentTwistPower)) return;
    currentTwistPower = value;
    if (coffeeSurfaceController) coffeeSurfaceController->SetTwistPower(value);
}

void StickTwister::SetCurrentTwistRadius(float value) {
    if (Engine::Mathf::Approximately(value, currentTwistRadius)) return;
    currentTwistRadius = value;
    if (coffeeSurfaceController) coffeeSurfaceController->SetTwistRadius(value);
}

void StickTwister::SetCurrentTwistSpeed(float value) {
    if (Engine::Mathf::Approximately(value, currentTwistSpeed)) return;
    currentTwistSpeed = value;
    if (coffeeSurfaceController) coffeeSurfaceController->SetTwistSpeed(value);
}

void StickTwister::SetCurrentStickTrajectory(int value) {
    if (value == currentStickTrajectory) return;
    // Stored before the event is raised, so a listener that reads CurrentStickTrajectory gets the
    // new path.
    currentStickTrajectory = value;
    OnStickTrajectoryChanged.Raise();
}

void StickTwister::TwistCoffee(const Engine::RaycastHit& hit) {
    if (coffeeSurfaceController) coffeeSurfaceController->UpdateControlPosition(hit);
}

void StickTwister::StopTwist() {
    if (coffeeSurfaceController) coffeeSurfaceController->StopTwisting();
}

void StickTwister::RunStickTrajectory() {
    if (stickController) stickController->RunTrajectory();
}

// The events are static and shared by all twisters, so this drops the subscribers of every
// instance.
void StickTwister::ResetForTests() {
    OnStickTrajectoryChanged.Clear();
    OnStickStartMoving.Clear();
    OnStickEndMoving.Clear();
}
