// A reward panel of the result screen: pays its currency for the level, counts the reward text up, offers a
// rewarded video that raises the reward, and reports when the icons flying into its counter have landed.
#pragma once

#include <functional>
#include <vector>

#include "core/events/Event.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/objects/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/progress/CurrencyType.h"
#include "ui/kit/AdsButtonInternetChecker.h"
#include "ui/kit/ButtonNoThanks.h"
#include "ui/kit/CurrencyUpdatorVisual.h"

class ResultCurrencyIncreaseController : public Engine::SceneComponent {
public:
    using FlightEndCallback = std::function<void(bool isBookStars)>;

    static constexpr float CountDuration = 0.5f;  // seconds of the reward text's count, linear
    static constexpr const char* VideoPlacement = "AfterResult";

    ResultCurrencyIncreaseController() = default;
    // Copies keep the template references; the counter, its subscription and the running count stay behind.
    ResultCurrencyIncreaseController(const ResultCurrencyIncreaseController& original);

    // Set on the template.
    Engine::Ref<Engine::Transform> buttonsAdsRoot;  // where the icons start after a paid video
    Engine::Ref<Engine::UI::Text> rewardText;
    Engine::Ref<Engine::UI::Text> rewardIncreaseText;  // the video button's label
    Engine::Ref<AdsButtonInternetChecker> adsButtonInternetChecker;
    Engine::Ref<Engine::UI::Button> adsIncreaseButton;
    Engine::Ref<ButtonNoThanks> buttonNoThanks;
    std::vector<Engine::Ref<Engine::GameObject>> elements;  // switched by SetVisible

    virtual CurrencyType Currency() const = 0;
    // Recomputes what the panel shows from the saved values; nothing in the base.
    virtual void UpdateRewards(bool isForced) { (void)isForced; }
    // Every element active exactly when visible.
    virtual void SetVisible(bool isVisible);
    // Pays the level's reward at once and prepares the offer; the base stores the callback.
    virtual void Initialize(FlightEndCallback onFlightEnd, float progressPercent, bool isBonusLevel);
    // Counts the reward text to the reward paid.
    virtual void UpdateActualReward() = 0;
    // After a paid video: the base lets the icons start at buttonsAdsRoot and flies them.
    virtual void IncreaseReward();
    virtual void SendAnalyticsEvent() = 0;

    // The counter flies the saved value of the currency in (or reports its landing at once when nothing is new).
    void UpdateVisual();
    // The video button hides and no-thanks turns invisible, then UpdateVisual.
    void UpdateVisualWithDisablesButtons();
    // Counts rewardText towards value in CountDuration; a count already running is retargeted and ends when its
    // first CountDuration is over.
    void SetMoneyValue(int value);
    void AdsMultiplyMoneyButton_OnClick();

    Engine::Ref<CurrencyUpdatorVisual> CurrencyVisual() const { return currencyUpdatorVisual; }
    int Reward() const { return reward; }
    int RewardMoney() const { return rewardMoney; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void ReportFlightEnd(bool isBookStars) const;

    FlightEndCallback onFlightEnd;
    int rewardMoney = 0;  // the value rewardText counts towards
    int reward = 0;       // the amount paid for the level

private:
    void CounterFlightStart();

    Engine::Ref<CurrencyUpdatorVisual> currencyUpdatorVisual;
    Engine::Tweener<float> animateCountingTween;
    float countedValue = 0.0f;
    Core::SubscriptionToken flightEndToken;
    Core::SubscriptionToken flightStartToken;
    Core::SubscriptionToken adsButtonToken;
};
