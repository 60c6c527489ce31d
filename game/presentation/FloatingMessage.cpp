// A floating message's show and hide animations.
#include "game/presentation/FloatingMessage.h"

#include "engine/loop/Screen.h"
#include "engine/math/Random.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UITweens.h"
#include "framework/helpers/Obsolete/ObjectPoolHelper.h"
#include "framework/scheduling/Scheduler.h"
#include "game/flow/Data.h"

// Takes one pooled message through its show and hide animations. Show and Hide each build a
// sequence targeted at the game object, and both end in Finish, which gives the object back to the
// pool and runs the callback. A set onHideCallback is what marks the message as showing: Show
// stores it, Hide does nothing without it and Finish clears it. Awake has to run before Show,
// which relies on the group and the template font size found there.
void FloatingMessage::Awake() {
    group = gameObject()->GetComponent<Engine::CanvasGroup>();
    if (label) cachedFontSize = static_cast<float>(label->resizeTextMaxSize());
    if (emojis.empty()) return;
    const int chosen = Engine::Random::Range(0, static_cast<int>(emojis.size()));
    for (size_t i = 0; i < emojis.size(); ++i) {
        // Switches the others off as well, so the template's own active states do not matter. If
        // the chosen entry is empty, no emoji shows.
        if (emojis[i]) emojis[i]->SetActive(static_cast<int>(i) == chosen);
    }
}

float FloatingMessage::GetFontSize() {
    // A 540-pixel-wide screen gives 82.5, which Show cuts to 82 when it sets the label's
    // whole-number size.
    return static_cast<float>(Engine::Screen::width()) * VerdictFontSize / ReferenceScreenWidth;
}

void FloatingMessage::SetVisibleVfx(bool visible) {
    if (vfxRoot) vfxRoot->SetActive(visible);
}

void FloatingMessage::Show(Type messageType, const std::string& message, std::function<void()> callback) {
    Engine::TweenManager::KillByTarget(gameObject());
    // Pass a non-empty callback: IsShowing and Hide go by it alone.
    onHideCallback = std::move(callback);
    type = messageType;
    if (label) label->SetText(message);

    const auto data = Data::FloatingMessages();
    const FloatingMessagesData::Settings settings = data ? data->SettingsOf(type) : FloatingMessagesData::Settings{};
    // Kept in the fields because a later Hide builds its own sequence and needs this type's
    // timing.
    hideDuration = settings.hideDuration;
    easeHide = settings.easeHide;
    // A pooled instance may still carry the verdict size from its last message, so the template's
    // size is restored before the type is looked at.
    if (label) label->SetResizeTextMaxSize(static_cast<int>(cachedFontSize));
    transform()->SetLocalScale(Engine::Vector3::zero);
    if (group) group->SetAlpha(0.0f);
    SetVisibleVfx(true);

    const std::string effectPath = data ? data->GetEffectPath(type) : std::string();
    auto effectTemplate = effectPath.empty() ? Engine::Ref<Engine::GameObject>()
                                             : Engine::Resources::Load<Engine::GameObject>(effectPath);
    if (effectTemplate && vfxRoot) {
        auto effect = Engine::Instantiate(effectTemplate, vfxRoot->transform());
        Modules::General::Scheduler::Instance()->CallMethodWithDelay(
            static_cast<const Engine::Object*>(this),
            [effect] {
                // The effect may have been destroyed before the delay ran out, for example along
                // with the message above it.
                if (effect) Engine::Object::Destroy(effect);
            },
            EffectLifetime, false);
    }
    if (label && (type == Type::CoffeeResult || type == Type::CharacterResult)) {
        label->SetResizeTextMaxSize(static_cast<int>(GetFontSize()));
    }

    sequence = Engine::Sequence::Create();
    sequence.SetTarget(gameObject());
    // Each Join runs beside the step appended before it. With appear 0.3, show 1 and hide 0.2
    // seconds, the message grows and fades in until 0.3, stays until 1.3 and is gone at 1.5.
    sequence.Append(
        Engine::TransformTweens::Scale(transform(), 1.0f, settings.appearDuration).SetEase(settings.easeShow));
    if (group) {
        sequence.Join(Engine::UITweens::Fade(group, 1.0f, settings.appearDuration).SetEase(Engine::Ease::Linear));
    }
    sequence.AppendInterval(settings.showDuration);
    sequence.Append(Engine::TransformTweens::Scale(transform(), 0.0f, settings.hideDuration).SetEase(easeHide));
    if (group) {
        sequence.Join(Engine::UITweens::Fade(group, 0.0f, settings.hideDuration).SetEase(Engine::Ease::Linear));
    }
    sequence.OnComplete([this] { Finish(); });
}

void FloatingMessage::Hide() {
    // The callback stays set while the hide animation runs, so a second Hide in that time starts
    // the shrinking anew with the full hideDuration.
    if (!onHideCallback) return;
    Engine::TweenManager::KillByTarget(gameObject());
    // Tweens targeted at the transform are not reached by the kill on the game object, and one
    // left running could work against the shrinking.
    Engine::TweenManager::KillByTarget(transform());
    if (!gameObject()->activeInHierarchy()) {
        // Disabled with its screen or by its pool: nothing would be seen shrinking, so it finishes at once and the
        // callback still comes.
        Finish();
        return;
    }
    sequence = Engine::Sequence::Create();
    sequence.SetTarget(gameObject());
    sequence.Append(Engine::TransformTweens::Scale(transform(), 0.0f, hideDuration).SetEase(easeHide));
    if (group) sequence.Join(Engine::UITweens::Fade(group, 0.0f, hideDuration).SetEase(Engine::Ease::Linear));
    sequence.OnComplete([this] { Finish(); });
}

void FloatingMessage::Finish() {
    // Taken first: giving the object back disables it, and that must not hide it a second time.
    auto callback = std::move(onHideCallback);
    // A moved-from std::function is not guaranteed to be empty, and Hide tests this field when the
    // pool disables the object.
    onHideCallback = nullptr;
    SetVisibleVfx(false);
    Modules::General::Obsolete::ObjectPoolHelper::ReturnToPool(gameObject());
    // Runs last and from a local, so the callback may show this same instance again without its
    // new callback being overwritten.
    if (callback) callback();
}
