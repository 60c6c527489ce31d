// Building and playing an element's declarative tweens.
#include "ui/kit/DynamicElement.h"

#include <typeinfo>

#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/kit/AnimationTweens.h"

namespace {

// Turns authored settings into tweens and plays them as one sequence per element. Initialize calls
// BuildTween for each setting, and both the animating and the jumping methods call Initialize
// first, so they also work before Awake. The element's game object is the target shared by its
// sequences, which is how a new animation, a jump or disabling finds and completes the one still
// running.
std::unique_ptr<IAnimationTween> BuildTween(const TweenSettings* settings,
                                            const Engine::Ref<Engine::GameObject>& target) {
    if (auto move = dynamic_cast<const LocalMoveTweenSettings*>(settings))
        return std::make_unique<LocalMoveAnimationTween>(*move, target->transform());
    if (auto scale = dynamic_cast<const ScaleTweenSettings*>(settings))
        return std::make_unique<ScaleAnimationTween>(*scale, target->transform());
    if (auto fade = dynamic_cast<const FadeTweenSettings*>(settings)) {
        auto group = target->GetComponent<Engine::CanvasGroup>();
        if (group) return std::make_unique<FadeAnimationTween>(*fade, group);
    }
    return nullptr;
}

}  // namespace

void DynamicElement::Initialize() {
    // Settings changed after the first build are not picked up, because the flag keeps the
    // existing tweens.
    if (built) return;
    built = true;
    animationTweens.clear();
    for (const auto& settings : animationsSettings) animationTweens.push_back(BuildTween(settings.get(), gameObject()));
}

Engine::Tween DynamicElement::Animate(AnimationTargetValueType type) { return StartSequence(type); }

Engine::Sequence DynamicElement::StartSequence(AnimationTargetValueType type) {
    Initialize();
    // Comes before the new sequence is made, since that one takes the same target and must not be
    // caught by the kill.
    Engine::TweenManager::KillByTarget(gameObject(), true);
    auto sequence = Engine::Sequence::Create();
    sequence.SetTarget(gameObject());
    for (const auto& tween : animationTweens) {
        if (tween) sequence.Insert(0.0f, tween->Animate(type));
    }
    // Holds a Ref instead of a bare this, so an element gone by then is skipped.
    sequence.OnComplete([self = Engine::Ref<DynamicElement>(this)] {
        if (self) self->OnSequenceComplete.Raise(*self);
    });
    tweensSequence = sequence;
    return sequence;
}

void DynamicElement::ForceSetTargetValue(AnimationTargetValueType type) {
    Initialize();
    // Completing the running tweens first lets them write their end values before the forced ones,
    // which then stay.
    Engine::TweenManager::KillByTarget(gameObject(), true);
    for (const auto& tween : animationTweens) {
        if (tween) tween->ForceSetTargetValue(type);
    }
}

Engine::Sequence DynamicElement::StartAnimationFromStartValue() {
    ForceSetTargetValue(AnimationTargetValueType::Start);
    return StartSequence(AnimationTargetValueType::Target);
}

void DynamicElement::OnDisable() { Engine::TweenManager::KillByTarget(gameObject(), true); }

void DynamicElement::CheckRepeatAnimations() {
    if (animationsSettings.empty()) return;
    const auto& last = animationsSettings.back();
    int sameKind = 0;
    for (const auto& settings : animationsSettings) {
        // The last setting counts itself, so only a count above 1 means a repeat: move, fade, move
        // gives 2 and the final move is dropped.
        if (settings && last && typeid(*settings) == typeid(*last)) ++sameKind;
    }
    if (animationsSettings.size() > 1 && sameKind > 1) {
        // The reference last points into this vector and is invalid after the pop, so the method
        // returns without using it again.
        animationsSettings.pop_back();
        return;
    }
    if (dynamic_cast<const FadeTweenSettings*>(last.get()) && !gameObject()->GetComponent<Engine::CanvasGroup>())
        gameObject()->AddComponent<Engine::CanvasGroup>();
}
