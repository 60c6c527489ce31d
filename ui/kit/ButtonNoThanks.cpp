// Hiding and delaying the no-thanks button.
#include "ui/kit/ButtonNoThanks.h"

#include "engine/tween/TweenManager.h"
#include "engine/tween/UITweens.h"
#include "game/flow/Data.h"

// Every call starts again from the hidden state, and only a visible one goes on to schedule the
// delayed fade, whose completion turns input on.
void ButtonNoThanks::SetVisible(bool visible) {
    if (!noThanksCanvasGroup) return;
    // Must come before the reset: completing the old fade runs its callback, which would make the
    // hidden button interactable again.
    Engine::TweenManager::KillByTarget(noThanksCanvasGroup, true);
    noThanksCanvasGroup->SetAlpha(0.0f);
    noThanksCanvasGroup->SetInteractable(false);
    if (!visible) return;
    auto levels = Data::Levels();
    const float delay = levels ? levels->NoThanksButtonShowDelay() : DefaultShowDelay;
    Engine::UITweens::Fade(noThanksCanvasGroup, 1.0f, FadeDuration)
        .SetEase(Engine::Ease::Linear)
        .SetDelay(delay)
        .OnComplete([group = noThanksCanvasGroup] {
            if (group) group->SetInteractable(true);
        });
}

void ButtonNoThanks::AddListener(const Core::Delegate<void()>& action) {
    if (noThanksButton) noThanksButton->onClick().AddListener(action);
}

void ButtonNoThanks::RemoveListener(const Core::Delegate<void()>& action) {
    if (noThanksButton) noThanksButton->onClick().RemoveListener(action);
}

void ButtonNoThanks::OnDestroy() {
    // Cuts the fade without completing it, so its callback does not run during destruction.
    if (noThanksCanvasGroup) Engine::TweenManager::KillByTarget(noThanksCanvasGroup, false);
}
