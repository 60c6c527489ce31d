// The chest room's key counter: one icon (a cake) per held key, which grow in one after the other when the panel
// shows and shrink away as keys are spent. Its tweens belong to the panel and die with it.
#pragma once

#include <functional>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

class CakesPanel : public Engine::SceneComponent {
public:
    // Set on the template.
    Engine::Ref<Engine::CanvasGroup> fader;
    std::vector<Engine::Ref<Engine::UI::Image>> cakesIcons;
    std::vector<Engine::Ref<Engine::GameObject>> cakesEffects;  // may be shorter than the icons
    Engine::AnimationCurve cakeScaleUpCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float cakeScaleUpDuration = 0.3f;  // seconds
    Engine::AnimationCurve cakeScaleDownCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float cakeScaleDownDuration = 0.3f;  // seconds
    float cakesTimeOffset = 0.1f;        // seconds between two icons
    Engine::AnimationCurve fadeInCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float fadeInDuration = 0.15f;  // seconds
    Engine::AnimationCurve fadeOutCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float fadeOutDuration = 0.15f;  // seconds

    int ActiveCakesCount() const { return activeCakesCount; }

    // Fades in, then as many icons as keys are held (counted once the fade is done) grow in; then callback.
    void Show(std::function<void()> callback);
    // The shown icons shrink, last first; the panel fades out and is reset; then callback.
    void Hide(std::function<void()> callback);
    // Alpha 0 and every icon shown at scale 0.
    void Reset();
    // Spends a key and shrinks the last icon; false without keys.
    bool TrySpendCake();
    // Shrinks the last shown icon; false when none is shown.
    bool TryHideLastCake();

    Engine::Sequence ShowAnimation(std::function<void()> callback);
    Engine::Sequence HideAnimation(std::function<void()> callback);
    Engine::Tween FadeInAnimation();
    Engine::Tween FadeOutAnimation();
    // The first activeCakesCount icons growing, cakesTimeOffset apart, each playing its effect when grown.
    Engine::Sequence CakesShowingAnimation();
    // The first count icons shrinking, last first, cakesTimeOffset apart.
    Engine::Sequence CakesHidingAnimation(int count);
    Engine::Tween CakeScaleUpAnimation(int index);
    Engine::Tween CakeScaleDownAnimation(int index);

protected:
    void OnDestroy() override;

private:
    Engine::Sequence Owned();
    int activeCakesCount = 0;
};
