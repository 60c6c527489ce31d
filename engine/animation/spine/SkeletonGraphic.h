// A skeleton shown on a canvas: it plays its data's animations through its animation state, advanced every
// frame while it is enabled. The stand-in poses and draws nothing; only time and end events are real.
#pragma once

#include <memory>
#include <string>

#include "engine/animation/spine/AnimationState.h"
#include "engine/animation/spine/SkeletonData.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine::Spine {

class SkeletonGraphic final : public UI::UIBehaviour {
public:
    SkeletonGraphic() = default;
    // A copy plays nothing yet: its state is its own.
    SkeletonGraphic(const SkeletonGraphic& original);

    // Set in the template.
    Ref<SkeletonData> skeletonDataAsset;
    std::string startingAnimation;  // played on track 0 when it starts; none when empty
    bool startingLoop = false;
    float timeScale = 1.0f;
    bool unscaledTime = false;  // follows real time, unaffected by the game's time scale

    // The state over skeletonDataAsset as it is now.
    AnimationState& animationState();

protected:
    void Start() override;
    void Update() override;

private:
    std::unique_ptr<AnimationState> state = std::make_unique<AnimationState>();
};

}  // namespace Engine::Spine
