// Building the three declarative tweens; an element without the part a tween animates gets no tween from it.
#include "ui/kit/AnimationTweens.h"

#include <utility>

#include "engine/tween/TransformTweens.h"
#include "engine/tween/UITweens.h"

namespace {

// Each tween class offers two ways to the same value: Animate moves there over time,
// ForceSetTargetValue sets it at once, and both ask ValueOf so they cannot disagree. Animate
// passes only the end value and duration to the engine, then this helper adds the delay and ease
// from the settings. Without its component, Animate returns an empty tween and ForceSetTargetValue
// does nothing.
template <class Handle>
Engine::Tween Timed(Handle tween, const TweenSettings& settings) {
    tween.SetDelay(settings.delay);
    settings.ApplyEase(tween);
    return tween;
}

}  // namespace

LocalMoveAnimationTween::LocalMoveAnimationTween(const LocalMoveTweenSettings& settings,
                                                 Engine::Ref<Engine::Transform> transform)
    : settings(settings), transform(std::move(transform)) {
    // Needs this->, because the parameter of the same name has just been moved from. The position
    // is read once, so build the tween while the element stands at its resting place; later moves
    // do not change the target.
    if (this->transform) builtPosition = this->transform->localPosition();
}

Engine::Vector3 LocalMoveAnimationTween::ValueOf(AnimationTargetValueType type) const {
    if (type != AnimationTargetValueType::Start) return builtPosition;
    // Keeps the built depth: built at (10, 20, 5) with a start value of (0, -300), this gives (0,
    // -300, 5).
    return Engine::Vector3(settings.startValue.x, settings.startValue.y, builtPosition.z);
}

Engine::Tween LocalMoveAnimationTween::Animate(AnimationTargetValueType type) {
    if (!transform) return {};
    return Timed(Engine::TransformTweens::LocalMove(transform, ValueOf(type), settings.duration), settings);
}

void LocalMoveAnimationTween::ForceSetTargetValue(AnimationTargetValueType type) {
    if (transform) transform->SetLocalPosition(ValueOf(type));
}

ScaleAnimationTween::ScaleAnimationTween(const ScaleTweenSettings& settings, Engine::Ref<Engine::Transform> transform)
    : settings(settings), transform(std::move(transform)) {}

float ScaleAnimationTween::ValueOf(AnimationTargetValueType type) const {
    return type == AnimationTargetValueType::Start ? settings.startValue : 1.0f;
}

Engine::Tween ScaleAnimationTween::Animate(AnimationTargetValueType type) {
    if (!transform) return {};
    return Timed(Engine::TransformTweens::Scale(transform, ValueOf(type), settings.duration), settings);
}

void ScaleAnimationTween::ForceSetTargetValue(AnimationTargetValueType type) {
    const float value = ValueOf(type);
    if (transform) transform->SetLocalScale(Engine::Vector3(value, value, value));
}

FadeAnimationTween::FadeAnimationTween(const FadeTweenSettings& settings, Engine::Ref<Engine::CanvasGroup> canvasGroup)
    : settings(settings), canvasGroup(std::move(canvasGroup)) {}

float FadeAnimationTween::ValueOf(AnimationTargetValueType type) const {
    return type == AnimationTargetValueType::Start ? settings.startValue : 1.0f;
}

Engine::Tween FadeAnimationTween::Animate(AnimationTargetValueType type) {
    if (!canvasGroup) return {};
    // Takes effect at the call, so input is already off during the delay.
    canvasGroup->SetInteractable(false);
    auto fade = Engine::UITweens::Fade(canvasGroup, ValueOf(type), settings.duration);
    // Captures the group rather than this, so the callback does not depend on the tween object
    // still existing. Input comes back after a fade to the start value too.
    fade.OnComplete([group = canvasGroup] {
        if (group) group->SetInteractable(true);
    });
    return Timed(fade, settings);
}

// Changes only the alpha; whether the group takes input is left as it was.
void FadeAnimationTween::ForceSetTargetValue(AnimationTargetValueType type) {
    if (canvasGroup) canvasGroup->SetAlpha(ValueOf(type));
}
