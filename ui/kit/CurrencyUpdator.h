// A label that shows the player's money or stars and follows their changes, counting up or down to a new value
// with a small bounce when so set.
#pragma once

#include <memory>

#include "core/events/Event.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/objects/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/progress/CurrencyType.h"

class PlayerDataService;

class CurrencyUpdator : public Engine::SceneComponent {
public:
    static constexpr float BounceScale = 1.1f;
    static constexpr float BounceHalfDuration = 0.09f;  // seconds each way, linear

    CurrencyUpdator() = default;
    // A copy shows the same settings; the running tweens and the subscription stay with the original.
    CurrencyUpdator(const CurrencyUpdator& original);

    // Set on the template.
    bool isReactOnChangeCurrency = true;
    CurrencyType currencyType = CurrencyType::None;
    Engine::Ref<Engine::UI::Text> currencyValueText;
    bool isAnimateValue = false;
    float animateDuration = 0.5f;  // seconds
    bool isBouncing = false;
    Engine::Ref<Engine::Transform> bounceRoot;

    CurrencyType Currency() const { return currencyType; }
    // The value shown, or being counted to.
    int ActualValue() const { return actualValue; }

    // At once when not animating or forced, else counted from the value shown; then actualValue = value.
    virtual void SetActualValue(int value, bool isForced);
    // The label and actualValue take the player's saved value of the currency.
    virtual void Initialize();

protected:
    void Awake() override { Initialize(); }
    void OnEnable() override;
    void OnDisable() override;

    void ShowValue(int value);
    // Only when bouncing and no bounce runs.
    void Bounce();
    // The saved value (0 without the player's data).
    int SavedValue() const;

    int actualValue = 0;

private:
    void CountValue(int from, int to);

    Engine::Tweener<float> animateCountingTween;
    Engine::Sequence bounceTween;
    float countedValue = 0.0f;
    std::weak_ptr<PlayerDataService> subscribedTo;
    Core::SubscriptionToken currencyListener;
};
