// The topping button's appearance, bounce and tap.
#include "ui/screens/SprinkleChoiceButton.h"

#include <utility>

#include "engine/math/Vector3.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/flow/Data.h"
#include "gameplay/SprinkleData.h"

// Grows a topping button in, keeps it bouncing and passes its tap on. Initialize must come before
// Appear, as it sets the zero scale that the growth starts from; when the growth completes,
// StartBounce begins the loop. The button found in Awake has its listener only while the component
// is enabled.
void SprinkleChoiceButton::Awake() { choiceButton = GetComponent<Engine::UI::Button>(); }

void SprinkleChoiceButton::OnEnable() {
    if (choiceButton) clickToken = choiceButton->onClick().AddListener([this] { ChoiceButton_OnClick(); });
}

void SprinkleChoiceButton::OnDisable() {
    if (choiceButton) choiceButton->onClick().RemoveListener(clickToken);
    animationSequence.Kill();
    // The growth tween is not part of animationSequence, so it is killed through its target.
    Engine::TweenManager::KillByTarget(transform());
}

void SprinkleChoiceButton::Initialize(SprinkleType type, std::function<void(SprinkleType)> callback) {
    transform()->SetLocalScale(Engine::Vector3::zero);
    sprinkleType = type;
    choiceSprinkleCallback = std::move(callback);
    auto sprinkles = Data::Sprinkle();
    if (mainImage && sprinkles) mainImage->SetTexture(sprinkles->GetIconWithRim(type));
}

void SprinkleChoiceButton::Appear(int number) {
    // With the defaults, button number 2 waits 0.7 x 2 = 1.4 s and is full size at 1.7 s.
    // Termination during that time is caught by the flag, so no bounce follows.
    Engine::Ref<SprinkleChoiceButton> self(this);
    Engine::TransformTweens::Scale(transform(), 1.0f, appearAnimationTime)
        .SetEase(appearCurve)
        .SetDelay(bounceBetweenDelay * static_cast<float>(number))
        .OnComplete([self] {
            if (self && !self->areAnimationsTerminated) self->StartBounce();
        });
}

void SprinkleChoiceButton::StartBounce() {
    animationSequence.Kill();
    animationSequence = Engine::Sequence::Create();
    animationSequence.AppendInterval(bounceStartDelay)
        .Append(Engine::TransformTweens::Scale(transform(), bounceScale, animationTime).SetEase(scaleCurve));
    // Each round repeats the pause too: 0.8 + 0.6 = 1.4 s by default.
    animationSequence.SetLoops(-1, Engine::LoopType::Restart).SetLink(Engine::Ref<SprinkleChoiceButton>(this));
}

void SprinkleChoiceButton::TerminateAnimation() {
    animationSequence.Kill(true);
    areAnimationsTerminated = true;
}

void SprinkleChoiceButton::ChoiceButton_OnClick() {
    // A copy: the callback may close the screen and this button with it.
    auto callback = choiceSprinkleCallback;
    if (callback) callback(sprinkleType);
    animationSequence.Kill(true);
}
