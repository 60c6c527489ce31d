// The chocolate pack's squeeze.
#include "gameplay/PitcherChocolatePressingAnimationController.h"

#include "engine/math/Mathf.h"
#include "gameplay/PitcherController.h"

// Turns the pitcher's slope into the pack's squeeze each frame, using the controller found in
// Awake.
void PitcherChocolatePressingAnimationController::Awake() { pitcherController = GetComponent<PitcherController>(); }

void PitcherChocolatePressingAnimationController::SetPressPercent(float percent) {
    if (skinnedMeshRenderer) skinnedMeshRenderer->SetBlendShapeWeight(0, percent);
}

void PitcherChocolatePressingAnimationController::Update() {
    if (!pitcherController) return;
    // Slope 0.25 gives weight 25; slopes below 0 or above 1 stay at the ends.
    SetPressPercent(Engine::Mathf::Clamp01(pitcherController->SlopePercent()) * 100.0f);
}
