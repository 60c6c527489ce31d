// The box's tap and its opening.
#include "ui/screens/GachaGift.h"

#include <string>

#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "game/audio/SoundsKeys.h"
#include "game/flow/Services.h"

// Passes a tap on the box to the owner's selected callback and, once told to open, reports back
// through the opened callback after a delay. The box does not open itself on a tap: the owner must
// call OpenGift.
void GachaGift::OnEnable() {
    if (giftButton) clickToken = giftButton->onClick().AddListener([this] { GiftButton_OnClick(); });
}

void GachaGift::OnDisable() {
    if (giftButton) giftButton->onClick().RemoveListener(clickToken);
    // The wait started by OpenGift captures this, so it must end here; a box disabled midway does
    // not report its opening.
    Engine::TweenManager::KillByTarget(gameObject());
}

void GachaGift::SetCallbacks(std::function<void(GachaGift&)> onGiftSelected, std::function<void()> onOpenedGift) {
    onGiftSelectedCallback = std::move(onGiftSelected);
    onOpenedGiftCallback = std::move(onOpenedGift);
}

void GachaGift::GiftButton_OnClick() {
    if (onGiftSelectedCallback) onGiftSelectedCallback(*this);
}

void GachaGift::OpenGift() {
    // Stays 0 without a skeleton, so the opened callback still comes, with no animation to wait
    // for.
    float half = 0.0f;
    if (skeletonGraphic) {
        auto entry = skeletonGraphic->animationState().SetAnimation(0, BoxOpenAnimationName, false);
        half = entry->animationEnd() / 2.0f;
    }
    if (auto sound = Services::Sound()) sound->PlaySound(std::string(SoundsKeys::GiftOpen));
    auto wait = Engine::Sequence::Create();
    wait.SetTarget(gameObject());
    wait.SetIgnoreTimeScale(true);
    wait.AppendInterval(half);
    wait.OnComplete([this] {
        if (onOpenedGiftCallback) onOpenedGiftCallback();
    });
}
