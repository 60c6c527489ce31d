// Base of the small modal windows: a show animation, an idle one, and a hide animation whose end reports the
// result to the caller and removes the popup. The animations' end events call PopupShown and PopupHiden.
#pragma once

#include <functional>

#include "core/events/Event.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/animation/Animator.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/ui/Button.h"

namespace Modules::General {

class BasePopup : public Engine::SceneComponent, public Engine::AnimationEventReceiver {
public:
    BasePopup();
    // The animation handlers belong to one popup; popups are made from their template factories.
    BasePopup(const BasePopup&) = delete;

    // Set on the template.
    Engine::Ref<Engine::UI::Button> closeButton;  // optional: without it only a caller of Hide closes the popup
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::AnimationClip> showPopupClip;  // each clip is played as the animator state of its name
    Engine::Ref<Engine::AnimationClip> idlePopupClip;
    Engine::Ref<Engine::AnimationClip> hidePopupClip;

    // Plays the show animation and keeps the callback for the close.
    virtual void Show(std::function<void(bool)> callback);
    // Keeps the result and plays the hide animation.
    virtual void Hide(bool result);
    virtual void CloseButton_OnClick();
    // The end of the show animation: the idle animation plays.
    virtual void PopupShown();
    // The end of the hide animation: the kept callback gets the kept result once, and the popup's object is
    // destroyed at the end of the frame.
    virtual void PopupHiden();

    bool CloseResult() const { return closeResult; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    void Play(const Engine::Ref<Engine::AnimationClip>& clip);

    std::function<void(bool)> closeCallback;
    bool closeResult = false;

private:
    Core::SubscriptionToken closeListener;
};

}  // namespace Modules::General
