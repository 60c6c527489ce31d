// The frame drives the state with the clock the skeleton follows.
#include "engine/animation/spine/SkeletonGraphic.h"

#include "engine/loop/Time.h"

namespace Engine::Spine {

// Starts the named animation on track 0 and then moves the animation state on each frame; a copy
// takes the settings but keeps the fresh state its member initializer makes.
SkeletonGraphic::SkeletonGraphic(const SkeletonGraphic& original)
    : UI::UIBehaviour(original),
      skeletonDataAsset(original.skeletonDataAsset),
      startingAnimation(original.startingAnimation),
      startingLoop(original.startingLoop),
      timeScale(original.timeScale),
      unscaledTime(original.unscaledTime) {}

AnimationState& SkeletonGraphic::animationState() {
    // Set on every access, so a changed asset serves the next SetAnimation; entries already
    // playing keep their own clip copy.
    state->SetData(skeletonDataAsset);
    return *state;
}

void SkeletonGraphic::Start() {
    if (!startingAnimation.empty()) animationState().SetAnimation(0, startingAnimation, startingLoop);
}

void SkeletonGraphic::Update() {
    const float seconds = unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    animationState().Update(seconds * timeScale);
}

}  // namespace Engine::Spine
