// The chocolate pack squeezed as its pitcher tilts: blend shape 0 follows the slope, 0 at rest to 100 at full tilt.
#pragma once

#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/render/SkinnedMeshRenderer.h"

class PitcherController;

class PitcherChocolatePressingAnimationController : public Engine::SceneComponent {
public:
    // ---- Set on the template: the pack, whose blend shape 0 squeezes it.
    Engine::Ref<Engine::SkinnedMeshRenderer> skinnedMeshRenderer;

    // Blend shape 0 at percent (0 .. 100); nothing without a pack.
    void SetPressPercent(float percent);

protected:
    // The pitcher controller of the same object.
    void Awake() override;
    // clamp01(slope) x 100, every frame.
    void Update() override;

private:
    Engine::Ref<PitcherController> pitcherController;
};
