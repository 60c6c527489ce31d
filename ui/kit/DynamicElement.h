// An interface element that animates by its authored tween settings: all its tweens run together in one sequence,
// to their start or target values, and it can jump to either at once.
#pragma once

#include <memory>
#include <vector>

#include "core/events/Event.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/tween/Sequence.h"
#include "ui/kit/IAnimationTween.h"
#include "ui/kit/TweenSettings.h"

class DynamicElement : public Engine::SceneComponent, public IAnimationTween {
public:
    DynamicElement() = default;
    // A copy carries the authored settings and builds its own tweens; subscribers stay with the original.
    DynamicElement(const DynamicElement& original)
        : SceneComponent(original),
          animationsSettings(original.animationsSettings),
          isShowGizmos(original.isShowGizmos) {}

    // Raised with the element when a sequence of Animate completes.
    Core::Event<DynamicElement&> OnSequenceComplete;

    // Set on the template: one tween per setting, in order.
    std::vector<std::shared_ptr<TweenSettings>> animationsSettings;
    bool isShowGizmos = true;  // drawing aids while editing only

    const std::vector<std::shared_ptr<TweenSettings>>& AnimationsSettings() const { return animationsSettings; }
    bool IsShowGizmos() const { return isShowGizmos; }
    Engine::Ref<Engine::GameObject> TargetObject() const { return gameObject(); }

    // Builds one tween per setting on this object (the fade on its canvas group); a setting of another kind, or
    // a fade without a canvas group, leaves its slot empty. Only the first call builds.
    void Initialize();
    // Completes and kills what runs on this object, then plays every tween to the value of that type together;
    // the sequence targets this object and raises OnSequenceComplete when it completes.
    Engine::Tween Animate(AnimationTargetValueType type) override;
    // Completes and kills what runs on this object, then sets every value of that type at once.
    void ForceSetTargetValue(AnimationTargetValueType type) override;
    // Jumps to the start values, then animates to the target values.
    Engine::Sequence StartAnimationFromStartValue();

    // Tidies the settings: a second setting of the last one's kind is dropped; else a last fade gets the canvas
    // group it needs.
    void CheckRepeatAnimations();

    // Built tweens, empty slots included.
    const std::vector<std::unique_ptr<IAnimationTween>>& AnimationTweens() const { return animationTweens; }
    Engine::Sequence TweensSequence() const { return tweensSequence; }

protected:
    void Awake() override { Initialize(); }
    void OnDisable() override;

private:
    Engine::Sequence StartSequence(AnimationTargetValueType type);

    bool built = false;
    std::vector<std::unique_ptr<IAnimationTween>> animationTweens;
    Engine::Sequence tweensSequence;
};
