// A named call a clip makes at a moment of its playback, and the mix-in through which a component answers it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {

class GameObject;

struct AnimationEvent {
    AnimationEvent() = default;
    AnimationEvent(float time, std::string functionName) : time(time), functionName(std::move(functionName)) {}

    float time = 0.0f;         // seconds into the clip
    std::string functionName;  // the handler it calls
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;
};

// Mixed into a component (next to SceneComponent) that answers animation events by name. Handlers are usually
// registered in the constructor:
//     DecorationObjectAnimation() { SetAnimationEventHandler("ObjectHit", [this] { ObjectHit(); }); }
// When an animation on the object passes an event, every component of the object that has a handler of that
// name is called, enabled or not, in component order.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;

    bool HasAnimationEventHandler(std::string_view functionName) const;
    // Runs the handler named by the event; false (nothing run) without one.
    bool ReceiveAnimationEvent(const AnimationEvent& event);

protected:
    // Replaces any earlier handler of that name.
    void SetAnimationEventHandler(std::string functionName, std::function<void()> handler);
    void SetAnimationEventHandler(std::string functionName, std::function<void(const AnimationEvent&)> handler);
    void RemoveAnimationEventHandler(std::string_view functionName);

private:
    std::map<std::string, std::function<void(const AnimationEvent&)>, std::less<>> handlers;
};

namespace Detail {
// Delivers the event to the receivers on target. Without any, logs the engine error
// "The animation event \"<function>\" of clip \"<clip>\" has no handler on \"<object>\"." Returns the handlers run.
int SendAnimationEvent(GameObject& target, const AnimationEvent& event, std::string_view clipName);
}  // namespace Detail

}  // namespace Engine
