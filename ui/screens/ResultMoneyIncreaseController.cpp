// The money panel's payment and its video offer.
#include "ui/screens/ResultMoneyIncreaseController.h"

#include <algorithm>
#include <string>

#include "game/flow/Data.h"
#include "game/flow/Services.h"

// Pays the level's money at once and works out what a watched video adds on top. Initialize
// settles the reward, the multiplier and the kind of offer before Offer reads them for the button
// text, and then the base class takes over. IncreaseReward later pays just the difference to that
// offer.
void ResultMoneyIncreaseController::Initialize(FlightEndCallback callback, float progressPercent, bool isBonusLevel) {
    auto levels = Data::Levels();
    auto player = Services::PlayerData();
    if (levels) {
        moneyMultiplier = isBonusLevel ? levels->BonusMoneyMultiplier() : levels->MoneyMultiplier();
        reward = levels->GetMoneyReward(progressPercent);
        isDoubleReward = reward >= levels->ThresholdMoneyReward();
    }
    if (player) player->SetMoney(player->Money() + reward);
    if (rewardIncreaseText) rewardIncreaseText->SetText(std::to_string(Offer()));
    ResultCurrencyIncreaseController::Initialize(std::move(callback), progressPercent, isBonusLevel);
}

int ResultMoneyIncreaseController::Offer() const {
    if (isDoubleReward) return reward * moneyMultiplier;
    auto levels = Data::Levels();
    return levels ? levels->FixedMoneyReward() : reward;
}

void ResultMoneyIncreaseController::IncreaseReward() {
    auto player = Services::PlayerData();
    if (isDoubleReward) {
        SetMoneyValue(moneyMultiplier * rewardMoney);
        // The reward itself was paid in Initialize: with 100 and a multiplier of 3 this adds 200,
        // for 300 in all.
        if (player) player->SetMoney(player->Money() + reward * (moneyMultiplier - 1));
    } else {
        const int offer = Offer();
        SetMoneyValue(offer);
        // A level that already paid more than the fixed offer keeps what it paid.
        if (player) player->SetMoney(player->Money() + std::max(0, offer - reward));
    }
    ResultCurrencyIncreaseController::IncreaseReward();
}
