// A component that answers animation events by writing them down, and a clip maker for the player tests.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/objects/SceneComponent.h"

namespace EngineTests {

class EventRecorder : public Engine::SceneComponent, public Engine::AnimationEventReceiver {
public:
    EventRecorder() {
        SetAnimationEventHandler("VibrationStart", [this] { Record("VibrationStart"); });
        SetAnimationEventHandler("ObjectHit", [this](const Engine::AnimationEvent& event) {
            Record("ObjectHit:" + event.stringParameter + ":" + std::to_string(event.intParameter));
        });
        SetAnimationEventHandler("PopupShown", [this] { Record("PopupShown"); });
        SetAnimationEventHandler("DecorationComplete", [this] {
            Record("DecorationComplete");
            if (onComplete) onComplete();
        });
    }

    std::vector<std::string> calls;
    std::function<void(const std::string&)> onCall;  // also told, for tests that outlive the recorder
    std::function<void()> onComplete;

private:
    void Record(std::string call) {
        if (onCall) onCall(call);
        calls.push_back(std::move(call));
    }
};

// A clip moving the object's local y from 0 to height over length seconds.
inline Engine::Ref<Engine::AnimationClip> RiseClip(const char* name, float length, float height,
                                                   Engine::WrapMode wrap = Engine::WrapMode::Default) {
    auto clip = Engine::Object::Create<Engine::AnimationClip>();
    clip->SetName(name);
    clip->SetCurve("", Engine::AnimatedProperty::LocalPositionY,
                   Engine::AnimationCurve::Linear(0.0f, 0.0f, length, height));
    clip->SetWrapMode(wrap);
    return clip;
}

}  // namespace EngineTests
