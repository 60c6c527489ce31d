// The cell's looks, its appearance and its bounce.
#include "ui/screens/CollectionItem.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UITweens.h"

// Runs one grid cell: Initialize hands over the icon, the press callback and the first state,
// SetState switches the looks, and the two visual methods animate scale and fader. Both sequences
// take the cell's game object as target, which is how StopTweens finds and kills them. The click
// listener is held between OnEnable and OnDisable, and a press ends in the callback from
// Initialize.
CollectionItem::CollectionItem(const CollectionItem& original)
    : SceneComponent(original),
      fader(original.fader),
      button(original.button),
      icon(original.icon),
      lockLook(original.lockLook),
      activeLook(original.activeLook),
      inactiveLook(original.inactiveLook) {}

void CollectionItem::OnEnable() {
    if (button) clickToken = button->onClick().AddListener([this] { ItemButton_OnClick(); });
}

void CollectionItem::OnDisable() {
    if (button) button->onClick().RemoveListener(clickToken);
    StopTweens();
}

void CollectionItem::StopTweens() {
    Engine::TweenManager::KillByTarget(gameObject());
    if (icon) Engine::TweenManager::KillByTarget(icon->gameObject());
    if (fader) Engine::TweenManager::KillByTarget(fader);
}

void CollectionItem::Initialize(Engine::Ref<Engine::Sprite> itemIcon, State defaultState,
                                std::function<void()> onSelected) {
    if (icon) icon->SetSprite(std::move(itemIcon));
    onSelectedCallback = std::move(onSelected);
    SetState(defaultState);
}

void CollectionItem::SetState(State state) {
    // None also counts as pressable here, though it shows no look and no icon.
    if (button) button->SetInteractable(state != State::Lock);
    if (lockLook) lockLook->SetActive(state == State::Lock);
    if (activeLook) activeLook->SetActive(state == State::Active);
    if (inactiveLook) inactiveLook->SetActive(state == State::Inactive);
    if (icon) icon->gameObject()->SetActive(state == State::Inactive || state == State::Active);
    currentState = state;
}

void CollectionItem::SetVisualAppear(float appearDelay, float scaleInDuration, float fadeOutDuration) {
    // Comes first because an earlier sequence still running would go on writing the scale and
    // alpha reset below.
    StopTweens();
    if (fader) {
        fader->SetInteractable(false);
        fader->SetAlpha(0.0f);
    }
    transform()->SetLocalScale(Engine::Vector3::zero);
    auto appear = Engine::Sequence::Create();
    appear.SetTarget(gameObject());
    appear.AppendInterval(appearDelay);
    appear.Append(Engine::TransformTweens::Scale(transform(), 1.0f, scaleInDuration));
    // Join starts the fade together with the scale, so a delay of 0.2, a scale of 0.3 and a fade
    // of 0.5 complete after 0.2 + 0.5 = 0.7.
    if (fader) appear.Join(Engine::UITweens::Fade(fader, 1.0f, fadeOutDuration));
    // Captures its own copy of the fader reference instead of this.
    appear.OnComplete([group = fader] {
        if (group) group->SetInteractable(true);
    });
}

void CollectionItem::ShowVisualActive(float delay, Engine::Vector3 bounceScale, float duration) {
    if (icon) Engine::TweenManager::KillByTarget(icon->gameObject());
    auto bounce = Engine::Sequence::Create();
    bounce.SetTarget(gameObject());
    bounce.AppendInterval(delay);
    // Two steps in a row: a delay of 0.1 and a duration of 0.15 take 0.4 in total.
    bounce.Append(Engine::TransformTweens::Scale(transform(), bounceScale, duration));
    bounce.Append(Engine::TransformTweens::Scale(transform(), 1.0f, duration));
    bounce.OnComplete([group = fader] {
        if (group) group->SetInteractable(true);
    });
}

void CollectionItem::ItemButton_OnClick() {
    if (onSelectedCallback) onSelectedCallback();
}
