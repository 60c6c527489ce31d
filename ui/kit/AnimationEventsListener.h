// Lets code wait for an animation event of a clip: each listener added runs at the next event, once.
#pragma once

#include <vector>

#include "core/events/Delegate.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/objects/SceneComponent.h"

class AnimationEventsListener : public Engine::SceneComponent, public Engine::AnimationEventReceiver {
public:
    using Action = Core::Delegate<void()>;

    AnimationEventsListener();
    // The clip's handler belongs to one listener; listeners are made by their template factories.
    AnimationEventsListener(const AnimationEventsListener&) = delete;

    // Never held twice: an action already held moves to the end.
    void AddListener(const Action& action);
    void RemoveListener(const Action& action);
    // Called by the clip's event "AnimationEvent": the held actions run, then none is held.
    void AnimationEvent();

    size_t ListenerCount() const { return onEvent.size(); }

private:
    std::vector<Action> onEvent;
};
