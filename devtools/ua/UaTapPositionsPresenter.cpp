// Following the primary pointer with the tap marker.
#include "devtools/ua/UaTapPositionsPresenter.h"

#include <string>

#include "engine/input/Input.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "game/flow/GameRoots.h"
#include "game/flow/Paths.h"

namespace {

// The primary pointer: the first touch, else the left mouse button.
bool PrimaryPointer(Engine::Vector3& position) {
    // A touch wins over the mouse, so the button is looked at only when no finger is down. The z
    // of a touch position is set to 0.
    if (Engine::Input::touchCount() > 0) {
        const auto touch = Engine::Input::GetTouch(0);
        position = Engine::Vector3(touch.position.x, touch.position.y, 0.0f);
        return true;
    }
    // With neither pressed, position is left untouched and the caller must not read it.
    if (!Engine::Input::GetMouseButton(0)) return false;
    position = Engine::Input::mousePosition();
    return true;
}

}  // namespace

void UaTapPositionsPresenter::Awake() { crossTemplate = Engine::Resources::Load<Engine::GameObject>(Paths::Ua::Cross); }

void UaTapPositionsPresenter::Update() {
    Engine::Vector3 pointer;
    if (!PrimaryPointer(pointer)) {
        HideCross();
        return;
    }
    // The marker is made on the first pressed frame and reused while the press lasts. Without a
    // loaded template nothing is shown.
    if (!activeCross && crossTemplate) activeCross = Engine::Instantiate(crossTemplate, GameRoots::GuiRoot());
    if (!activeCross) return;
    auto cross = activeCross->transform();
    if (auto camera = GameRoots::GuiCamera()) cross->SetPosition(camera->ScreenToWorldPoint(pointer));
    auto local = cross->localPosition();
    // Conversion through the camera can leave any depth, so the marker is put back on its parent's
    // plane.
    local.z = 0.0f;
    cross->SetLocalPosition(local);
}

void UaTapPositionsPresenter::HideCross() {
    if (activeCross) Engine::Object::Destroy(activeCross);
    // Clearing the reference makes the next press create a new marker.
    activeCross = {};
}
