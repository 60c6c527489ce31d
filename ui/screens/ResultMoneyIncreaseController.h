// The money panel of the result screen: pays the level's money, offers a multiplied (or, for small rewards, a
// fixed) total for a rewarded video, and flies the money into its counter.
#pragma once

#include "ui/screens/ResultCurrencyIncreaseController.h"

class ResultMoneyIncreaseController : public ResultCurrencyIncreaseController {
public:
    CurrencyType Currency() const override { return CurrencyType::Money; }
    // reward = the level table's money for the progress, added to the money at once. The offer: below the
    // threshold the fixed reward, else the reward times the (bonus) multiplier.
    void Initialize(FlightEndCallback onFlightEnd, float progressPercent, bool isBonusLevel) override;
    void UpdateActualReward() override { SetMoneyValue(reward); }
    // Pays what takes the level's money to the offer (never less than nothing), then flies it in.
    void IncreaseReward() override;
    void SendAnalyticsEvent() override {}

    bool IsDoubleReward() const { return isDoubleReward; }
    int MoneyMultiplier() const { return moneyMultiplier; }
    int Offer() const;

private:
    bool isDoubleReward = false;
    int moneyMultiplier = 1;
};
