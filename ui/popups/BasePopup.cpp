// A popup's life: shown, idle, hidden, reported and removed.
#include "ui/popups/BasePopup.h"

#include <utility>

namespace Modules::General {

// Drives a popup through its animations: Show plays the first clip, and the clips' events, matched
// by the exact names registered here, move it on to idle or to its removal. Hide only stores the
// result, which PopupHiden reports later.
BasePopup::BasePopup() {
    SetAnimationEventHandler("PopupShown", [this] { PopupShown(); });
    SetAnimationEventHandler("PopupHiden", [this] { PopupHiden(); });
}

void BasePopup::OnEnable() {
    if (closeButton) closeListener = closeButton->onClick().AddListener([this] { CloseButton_OnClick(); });
}

void BasePopup::OnDisable() {
    if (closeButton) closeButton->onClick().RemoveListener(closeListener);
    closeListener = {};
}

void BasePopup::Show(std::function<void(bool)> callback) {
    closeCallback = std::move(callback);
    Play(showPopupClip);
}

void BasePopup::Hide(bool result) {
    closeResult = result;
    Play(hidePopupClip);
}

void BasePopup::CloseButton_OnClick() { Hide(false); }

void BasePopup::PopupShown() { Play(idlePopupClip); }

void BasePopup::PopupHiden() {
    // The member is emptied before the call, so a repeated event or a callback that reenters finds
    // nothing left to report.
    if (auto callback = std::exchange(closeCallback, {})) callback(closeResult);
    Engine::Object::Destroy(gameObject());
}

void BasePopup::Play(const Engine::Ref<Engine::AnimationClip>& clip) {
    if (animator && clip) animator->Play(clip->name(), -1, 0.0f);
}

}  // namespace Modules::General
