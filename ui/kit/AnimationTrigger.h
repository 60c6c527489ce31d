// Sets one trigger of the animation controller on its own object before its first frame.
#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"

namespace Glimmerfold::Gui {

class AnimationTrigger : public Engine::SceneComponent {
public:
    std::string triggerName;
    Engine::Ref<Engine::Animator> animator;  // taken from its own object

protected:
    void Start() override;
};

}  // namespace Glimmerfold::Gui
