// Triggering an element's animation on its first frame.
#include "ui/kit/AnimationTrigger.h"

namespace Glimmerfold::Gui {

void AnimationTrigger::Start() {
    animator = gameObject()->GetComponent<Engine::Animator>();
    if (animator) animator->SetTrigger(triggerName);
}

}  // namespace Glimmerfold::Gui
