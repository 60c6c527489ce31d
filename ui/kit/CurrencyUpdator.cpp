// Following the player's currencies on a label.
#include "ui/kit/CurrencyUpdator.h"

#include <string>

#include "engine/tween/TransformTweens.h"
#include "game/flow/Services.h"

// Keeps a label in step with one of the player's currencies. Awake shows the saved value, enabling
// subscribes to the player's data, and each matching change goes through SetActualValue, which
// writes the label at once or counts to the new number. While a count runs, actualValue already
// holds the number aimed at and countedValue the number reached so far.
CurrencyUpdator::CurrencyUpdator(const CurrencyUpdator& original)
    : SceneComponent(original),
      isReactOnChangeCurrency(original.isReactOnChangeCurrency),
      currencyType(original.currencyType),
      currencyValueText(original.currencyValueText),
      isAnimateValue(original.isAnimateValue),
      animateDuration(original.animateDuration),
      isBouncing(original.isBouncing),
      bounceRoot(original.bounceRoot),
      actualValue(original.actualValue) {}

int CurrencyUpdator::SavedValue() const {
    auto player = Services::PlayerData();
    return player ? player->GetCurrencyValue(currencyType) : 0;
}

void CurrencyUpdator::Initialize() {
    actualValue = SavedValue();
    ShowValue(actualValue);
}

void CurrencyUpdator::OnEnable() {
    auto player = Services::PlayerData();
    if (!player) return;
    // Held weakly so that OnDisable unsubscribes from the very service used here, and skips the
    // step if that service is gone.
    subscribedTo = player;
    currencyListener = player->OnValueCurrencyChanged.Subscribe([this](CurrencyType currency, int value) {
        // The call is virtual, so a derived counter decides how the change is shown.
        if (currency == currencyType && isReactOnChangeCurrency) SetActualValue(value, false);
    });
}

void CurrencyUpdator::OnDisable() {
    if (auto player = subscribedTo.lock()) player->OnValueCurrencyChanged.Unsubscribe(currencyListener);
    subscribedTo.reset();
    currencyListener = {};
}

void CurrencyUpdator::SetActualValue(int value, bool isForced) {
    if (!isAnimateValue || isForced)
        ShowValue(value);
    else
        CountValue(actualValue, value);
    // Set last, because CountValue needs the old value as its starting number.
    actualValue = value;
}

void CurrencyUpdator::CountValue(int from, int to) {
    if (animateCountingTween.IsActive()) {
        // Retargeted from the number now shown, so the label never jumps back.
        animateCountingTween.ChangeEndValue(static_cast<float>(to), animateDuration, true);
        return;
    }
    countedValue = static_cast<float>(from);
    animateCountingTween = Engine::Tween::To<float>([this] { return countedValue; },
                                                    [this](float value) {
                                                        // Kept for the getter as well as shown; the label
                                                        // drops the fraction. Counting linearly from 100 to
                                                        // 200 over 0.5 seconds shows 150 after 0.25 seconds.
                                                        countedValue = value;
                                                        ShowValue(static_cast<int>(value));
                                                        Bounce();
                                                    },
                                                    static_cast<float>(to), animateDuration)
                               .SetEase(Engine::Ease::Linear)
                               .SetLink(Engine::Ref<CurrencyUpdator>(this));
    // Emptying the handle makes the next change start a new count instead of retargeting a
    // finished one.
    animateCountingTween.OnComplete([this] { animateCountingTween = {}; });
}

void CurrencyUpdator::ShowValue(int value) {
    if (currencyValueText) currencyValueText->SetText(std::to_string(value));
}

void CurrencyUpdator::Bounce() {
    // The count calls this at each step, so the check for a running bounce lets one finish its
    // 0.18 seconds, up to 1.1 and back to 1, before another starts.
    if (!isBouncing || !bounceRoot || bounceTween.IsActive()) return;
    bounceTween = Engine::Sequence::Create();
    bounceTween
        .Append(
            Engine::TransformTweens::Scale(bounceRoot, BounceScale, BounceHalfDuration).SetEase(Engine::Ease::Linear))
        .Append(Engine::TransformTweens::Scale(bounceRoot, 1.0f, BounceHalfDuration).SetEase(Engine::Ease::Linear))
        .SetLink(Engine::Ref<CurrencyUpdator>(this));
}
