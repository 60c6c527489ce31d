// One topping of the topping choice: it grows in after its turn, then bounces until tapped or terminated; a tap
// hands its topping to the screen.
#pragma once

#include <functional>

#include "core/events/Event.h"
#include "engine/math/AnimationCurve.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "gameplay/SprinkleType.h"

class SprinkleChoiceButton : public Engine::SceneComponent {
public:
    // Set on the template.
    Engine::Ref<Engine::UI::RawImage> mainImage;
    Engine::AnimationCurve scaleCurve;   // the bounce: 0 at rest, 1 at bounceScale
    Engine::AnimationCurve appearCurve;  // the growth from 0 to full size
    float animationTime = 0.6f;          // one bounce, s
    float appearAnimationTime = 0.3f;    // s
    float bounceScale = 1.15f;
    float bounceStartDelay = 0.8f;    // s before each bounce
    float bounceBetweenDelay = 0.7f;  // s between two buttons' appearances

    // Hidden (scale 0), showing the topping's icon with its rim; the callback receives the topping on a tap.
    void Initialize(SprinkleType type, std::function<void(SprinkleType)> callback);
    // Grows in after bounceBetweenDelay x number seconds, then bounces for ever unless terminated.
    void Appear(int number);
    // Ends the bounce where it rests, for good.
    void TerminateAnimation();
    void ChoiceButton_OnClick();

    SprinkleType Type() const { return sprinkleType; }
    bool AreAnimationsTerminated() const { return areAnimationsTerminated; }
    bool IsBouncing() const { return animationSequence.IsActive(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartBounce();

    Engine::Ref<Engine::UI::Button> choiceButton;
    std::function<void(SprinkleType)> choiceSprinkleCallback;
    SprinkleType sprinkleType = SprinkleType::None;
    Engine::Sequence animationSequence;
    bool areAnimationsTerminated = false;
    Core::SubscriptionToken clickToken;
};
