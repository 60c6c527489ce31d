// The no-thanks button of a reward offer: hidden at once, then faded in after the level table's delay, so the
// player sees the offer first.
#pragma once

#include "core/events/Delegate.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

class ButtonNoThanks : public Engine::SceneComponent {
public:
    static constexpr float FadeDuration = 0.15f;  // seconds, linear
    // Used while the level table is not loaded: the table's own default.
    static constexpr float DefaultShowDelay = 2.0f;

    // Set on the template.
    Engine::Ref<Engine::CanvasGroup> noThanksCanvasGroup;
    Engine::Ref<Engine::UI::Button> noThanksButton;

    // Completes and cuts a running fade, then hides the button (alpha 0, not interactable); when visible it fades
    // in after LevelsData's noThanksButtonShowDelay and becomes interactable at the end of the fade.
    void SetVisible(bool visible);
    // Leave by the same delegate.
    void AddListener(const Core::Delegate<void()>& action);
    void RemoveListener(const Core::Delegate<void()>& action);

protected:
    void OnDestroy() override;
};
