// The game-state machine's transitions and the start-up push of the remote configuration.
#include "game/flow/GameManager.h"

#include "game/flow/Data.h"
#include "game/flow/Services.h"

void GameManager::SetGameState(GameStateType state) {
    if (state == currentGameStateType) return;
    RunEntryAction(state);
    currentGameStateType = state;
    OnGameStateChanged.Raise(state);
}

void GameManager::RunEntryAction(GameStateType state) {
    // The level's preparation and start, the menu and the game screen join these actions with their services.
    switch (state) {
        case GameStateType::Menu:
        case GameStateType::LaunchLevel:
        case GameStateType::CoffeeDecor:
            if (auto screens = Services::Screen()) screens->CloseAll();
            break;
        default:
            break;
    }
}

void GameManager::SetData(const AdvertisingAbTestData* record) {
    if (!record) return;
    if (auto chests = Data::Chests()) chests->UpdatePrizesAndRandomMoneyGifts(record->prizes, record->randomMoneyGifts);
    if (auto levels = Data::Levels()) {
        levels->UpdateLevels(record->levels5);
        levels->UpdateLevelRewardSettingsFrom(record->maxMoneyReward, record->fixedMoneyReward,
                                              record->thresholdMoneyReward, record->moneyMultiplier,
                                              record->borderFailPercent, record->countStarsByPercentProgress);
        levels->UpdateFastLaunchType(record->fastLaunchedType);
        levels->UpdateNoThanksButtonShowDelaySetting(record->noThanksButtonShowDelay);
        levels->UpdateBonusLevelParams(record->bonusMoneyMultiplier, record->startBonusAtLevel,
                                       record->showBonusLevelEveryLevels);
    }
    if (auto cafeUpgrade = Data::CafeUpgrade()) cafeUpgrade->UpdateUpgrades(record->upgrades2);
    if (auto liquid = Data::Liquid()) {
        liquid->SetLiquidsParams(record->defaultCommonLiquidsParams, record->defaultChocolateLiquidsParams,
                                 record->defaultHoneyLiquidsParams);
    }
    if (auto surface = Data::CoffeeSurface()) {
        surface->UpdateProgressMultiplier(record->resultPercentMultiplier);
        surface->UpdateWashOutParameters(record->isEnabledWashOut, record->washOutSpeed);
        surface->UpdateMaskParameters(record->shouldDisplayPreviewMask);
        surface->UpdateCommondDistortionSettings(record->distortionTimeScale);
        surface->UpdateProgressToContinue(record->progressToContinue);
        surface->UpdateDistortionType(record->distortionType);
    }
    if (auto collections = Data::Collections()) {
        collections->UpdateCollectionParameters(
            record->giftLevels, record->giftLevelsOpenSettings, record->sequenceUnlockCups,
            record->sequenceUnlockPitchers, record->sequenceUnlockChocolatePitchers, record->sequenceUnlockSprinkles,
            record->adsCollectionMoney, record->unlockNewCupPrice, record->unlockNewPitcherPrice,
            record->unlockNewChocolatePitcherPrice, record->unlockNewSprinklePrice, record->isForceGalleryShowEnabled);
    }
    if (auto pitchers = Data::Pitchers()) {
        pitchers->SetPitcherSlopeTime(record->pitcherSlopeTime);
        pitchers->SetMovementParams(static_cast<PitcherMoveType>(record->defaultPitcherMovementType),
                                    record->defaultPitcherOffset);
        pitchers->SetPourHelp(record->pourHelp);
        pitchers->SetStickControl(record->stickControl);
        pitchers->SetAutoHelpSettings(record->autoHelpEnabled, record->autoHelpArea, record->autoHelpRadius,
                                      record->autoHelpSteps, record->autoHelpForce);
    }
    if (auto rateUs = Data::RateUs()) {
        rateUs->SetEnableRateUs(record->shouldShowRateUsPopup);
        rateUs->UpdateShowSettings(record->firstLevelToShowRateUs, record->showRateUsAfterLevelsCount);
    }
}
