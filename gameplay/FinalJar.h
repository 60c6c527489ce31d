// The topping jar's motion: it slides in from above, is pressed down for each topping and released, and leaves.
#pragma once

#include <functional>

#include "engine/math/AnimationCurve.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/objects/Transform.h"
#include "engine/tween/Tween.h"

class FinalJar : public Engine::SceneComponent {
public:
    // Local heights of the moving object.
    static constexpr float DefaultHeight = -2.5f;      // resting
    static constexpr float DecoratingtHeight = -3.3f;  // pressed
    static constexpr float HiddenHeight = 0.0f;        // out of view

    FinalJar() = default;
    FinalJar(const FinalJar&) = delete;

    // ---- Set on the template.
    Engine::AnimationCurve pressCurve;  // the ease of pressing and releasing
    float movementDuration = 0.6f;
    Engine::Ref<Engine::Transform> movingObject;

    // Sounds "decorate_tube_respawn", puts the jar out of view and slides it to rest in 0.4 s; then
    // finishCallback.
    void Init(std::function<void()> finishCallback);
    // While active: sounds "decorate_tube_activation" and presses the jar down, cutting the running move short;
    // onFinish once at the bottom.
    void Press(std::function<void()> onFinish);
    // While active: back to rest, cutting the running move short.
    void Release();
    // Out of view in 0.3 s, then switched off; inactive at once, so later presses and releases do nothing.
    void GetOut();

    bool IsActive() const { return isActive; }
    Engine::Tween CurrentMoveTween() const { return currentMoveTween; }

private:
    void MoveTo(float height, float duration, bool pressEase);

    Engine::Tween currentMoveTween;
    bool isActive = true;
};
