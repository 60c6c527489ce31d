// The three declarative tweens an element builds from its settings: local move, uniform scale and canvas-group
// fade.
#pragma once

#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/kit/IAnimationTween.h"
#include "ui/kit/TweenSettings.h"

// Target: the local position when built; start: (startValue.x, startValue.y, the built z).
class LocalMoveAnimationTween final : public IAnimationTween {
public:
    LocalMoveAnimationTween(const LocalMoveTweenSettings& settings, Engine::Ref<Engine::Transform> transform);
    Engine::Tween Animate(AnimationTargetValueType type) override;
    void ForceSetTargetValue(AnimationTargetValueType type) override;

private:
    Engine::Vector3 ValueOf(AnimationTargetValueType type) const;

    LocalMoveTweenSettings settings;
    Engine::Ref<Engine::Transform> transform;
    Engine::Vector3 builtPosition;
};

// Target: scale 1; start: startValue.
class ScaleAnimationTween final : public IAnimationTween {
public:
    ScaleAnimationTween(const ScaleTweenSettings& settings, Engine::Ref<Engine::Transform> transform);
    Engine::Tween Animate(AnimationTargetValueType type) override;
    void ForceSetTargetValue(AnimationTargetValueType type) override;

private:
    float ValueOf(AnimationTargetValueType type) const;

    ScaleTweenSettings settings;
    Engine::Ref<Engine::Transform> transform;
};

// Target: alpha 1; start: startValue. The group takes no input from Animate until the fade completes.
class FadeAnimationTween final : public IAnimationTween {
public:
    FadeAnimationTween(const FadeTweenSettings& settings, Engine::Ref<Engine::CanvasGroup> canvasGroup);
    Engine::Tween Animate(AnimationTargetValueType type) override;
    void ForceSetTargetValue(AnimationTargetValueType type) override;

private:
    float ValueOf(AnimationTargetValueType type) const;

    FadeTweenSettings settings;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
};
