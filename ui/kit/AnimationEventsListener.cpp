// Running the listeners of one animation event.
#include "ui/kit/AnimationEventsListener.h"

#include <algorithm>
#include <utility>

AnimationEventsListener::AnimationEventsListener() {
    SetAnimationEventHandler("AnimationEvent", [this] { AnimationEvent(); });
}

void AnimationEventsListener::AddListener(const Action& action) {
    if (!action) return;
    RemoveListener(action);
    onEvent.push_back(action);
}

void AnimationEventsListener::RemoveListener(const Action& action) {
    onEvent.erase(std::remove(onEvent.begin(), onEvent.end(), action), onEvent.end());
}

void AnimationEventsListener::AnimationEvent() {
    // Taken first, so an action that adds itself again waits for the next event.
    auto held = std::exchange(onEvent, {});
    for (const auto& action : held) action();
}
