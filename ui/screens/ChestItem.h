// One chest of the chest room: its button, its animated box, and the coins or the prize it shows once open. A
// chest opens once; its delayed steps die with it.
#pragma once

#include <functional>

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "ui/kit/AnimationEventsListener.h"
#include "ui/screens/Safe.h"

class ChestItem : public Engine::SceneComponent {
public:
    static constexpr float ConfettiDelay = 1.0f;  // seconds from the press to the confetti (and a prize)
    static constexpr float CoinsDelay = 1.8f;     // seconds from the press to a money chest's payment

    // Set on the template.
    Engine::Ref<AnimationEventsListener> animationEventsListener;  // optional: the box's appearance events
    Engine::Ref<::Safe> _safe;
    Engine::Ref<Engine::UI::Image> _prizeIcon;
    Engine::Ref<Engine::UI::Text> _coinsAmount;
    Engine::Ref<Engine::UI::Image> coinImage;
    Engine::Ref<Engine::GameObject> confetti;
    Engine::Ref<Engine::UI::Button> button;

    Engine::Ref<::Safe> Safe() const { return _safe; }
    Engine::Ref<Engine::Transform> CoinsRoot() const;
    Engine::Ref<Engine::UI::Button> Button() const { return button; }

    // The box opens; onAnimationOpened (the payment) runs CoinsDelay after the press, then the amount shows.
    void Open(int coins, std::function<void()> onAnimationOpened);
    // The box opens; ConfettiDelay later the confetti, onAnimationOpened (the claim), then the prize shows.
    void Open(Engine::Ref<Engine::Sprite> prize, std::function<void()> onAnimationOpened);
    // With a listener only: the button takes no taps until the box's next animation event.
    void TurnOffButtonUntilAnimationEvent();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StartOpening();
    void DropConfetti();
};
