// Event delivery: a handler may destroy its object or change the handlers, so each call works on a copy.
#include "engine/animation/AnimationEvent.h"

#include <string>
#include <utility>

#include "engine/loop/Debug.h"
#include "engine/objects/GameObject.h"

namespace Engine {

// Keeps one callable per function name and delivers clip events to the components of an object.
// SendAnimationEvent offers the event to each component that is also a receiver; the receiver
// looks the name up in its own map and reports whether it ran something. Those reports are
// counted, and a count of zero leads to the logged error. Both setter overloads write to the same
// map, so the later registration of a name wins whichever form it uses.
bool AnimationEventReceiver::HasAnimationEventHandler(std::string_view functionName) const {
    return handlers.find(functionName) != handlers.end();
}

bool AnimationEventReceiver::ReceiveAnimationEvent(const AnimationEvent& event) {
    auto found = handlers.find(event.functionName);
    if (found == handlers.end()) return false;
    // A handler that removes or replaces its own entry would otherwise destroy the callable while
    // it is still running.
    auto handler = found->second;
    handler(event);
    return true;
}

void AnimationEventReceiver::SetAnimationEventHandler(std::string functionName, std::function<void()> handler) {
    handlers[std::move(functionName)] = [handler = std::move(handler)](const AnimationEvent&) { handler(); };
}

void AnimationEventReceiver::SetAnimationEventHandler(std::string functionName,
                                                      std::function<void(const AnimationEvent&)> handler) {
    handlers[std::move(functionName)] = std::move(handler);
}

void AnimationEventReceiver::RemoveAnimationEventHandler(std::string_view functionName) {
    auto found = handlers.find(functionName);
    if (found != handlers.end()) handlers.erase(found);
}

namespace Detail {

int SendAnimationEvent(GameObject& target, const AnimationEvent& event, std::string_view clipName) {
    int handled = 0;
    const std::string objectName = target.name();
    for (const auto& component : target.GetComponents<Component>()) {
        // The receiver type is unrelated to Component, so only a runtime cast can find it; other
        // components give null and are passed over.
        auto* receiver = dynamic_cast<AnimationEventReceiver*>(component.Get());
        if (receiver && receiver->ReceiveAnimationEvent(event)) ++handled;
    }
    if (handled == 0) {
        Debug::LogError("The animation event \"" + event.functionName + "\" of clip \"" + std::string(clipName) +
                            "\" has no handler on \"" + objectName + "\".",
                        Ref<Object>(&target));
    }
    return handled;
}

}  // namespace Detail

}  // namespace Engine
