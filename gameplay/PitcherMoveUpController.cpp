// The pitcher's height.
#include "gameplay/PitcherMoveUpController.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/render/Shader.h"
#include "framework/helpers/EngineClassesExtension.h"
#include "game/flow/Data.h"
#include "gameplay/CupData.h"
#include "gameplay/GameplayState.h"
#include "gameplay/PitcherController.h"

namespace {

// Looked up once, because LateUpdate asks for it on each drawn frame.
int SourcePointYId() {
    static const int id = Engine::Shader::PropertyToID("_SourcePointY");
    return id;
}

}  // namespace

void PitcherMoveUpController::Initialize(const Engine::Ref<PitcherController>& pitcher,
                                         const Engine::Ref<Engine::Transform>& surface,
                                         const Engine::Ref<Engine::Material>& material) {
    pitcherController = pitcher;
    surfaceRoot = surface;
    milkSurfaceMaterial = material;
    auto cups = Data::Cup();
    // The sign is dropped so that the pitcher is raised by the offset: -1.2 in the data gives a
    // height of 1.2 above the surface. Without cup data the offset is 0.
    offsetHeightMove = cups ? std::fabs(cups->SurfaceDownOffset()) : 0.0f;
    RefreshPosition();
}

// Asked from the pitcher on each use, so this class keeps no second handle to the node; null when
// the pitcher is missing.
Engine::Ref<Engine::Transform> PitcherMoveUpController::MoveUpRoot() const {
    return pitcherController ? pitcherController->MoveUpRoot() : nullptr;
}

void PitcherMoveUpController::RefreshPosition() {
    auto root = MoveUpRoot();
    if (!root) return;
    const float surfaceHeight = surfaceRoot ? surfaceRoot->localPosition().y : 0.0f;
    Engine::Vector3 position = root->localPosition();
    // With an offset of 1.2 and the surface at local height 0.3, the root goes to 1.5. A missing
    // surface counts as height 0.
    position.y = offsetHeightMove + surfaceHeight;
    root->SetLocalPosition(position);
}

void PitcherMoveUpController::ResetPosition() {
    // This clears the height too; it comes back with the next RefreshPosition.
    if (auto root = MoveUpRoot()) Modules::General::EngineClassesExtension::LocalReset(root);
}

void PitcherMoveUpController::FixedUpdate() {
    if (GameplayState::Current() != GameStateType::CoffeeDraw) return;
    // While the button is up, the root keeps the height it last had.
    if (Engine::Input::GetMouseButton(0)) RefreshPosition();
}

void PitcherMoveUpController::LateUpdate() {
    if (GameplayState::Current() != GameStateType::CoffeeDraw) return;
    // Done in LateUpdate, so the level is read after the frame's Update steps have moved and
    // tilted the pitcher.
    if (milkSurfaceMaterial && _milkLevelPoint) {
        milkSurfaceMaterial->SetFloat(SourcePointYId(), _milkLevelPoint->position().y);
    }
}
