// Choosing the current level and the bonus rhythm; moving a level through its stages to its finish.
#include "game/levels/LevelService.h"

#include "core/errors/Exception.h"
#include "devtools/ua/UaService.h"
#include "game/flow/Data.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameStateType.h"
#include "game/flow/Services.h"
#include "game/levels/CyclicIndex.h"
#include "game/levels/LevelInfoExtensions.h"
#include "game/progress/PlayerDataService.h"
#include "gameplay/CoffeeDecorator.h"
#include "gameplay/CoffeeService.h"
#include "gameplay/CoffeeSurfaceController.h"
#include "gameplay/CupEffectsController.h"

LevelService::LevelService(PlayerDataService& playerDataService, UaService& uaService,
                           Engine::Ref<LevelsData> levelsData)
    : playerDataService(playerDataService),
      uaService(uaService),
      levelsData(std::move(levelsData)),
      groupHelper(*this, playerDataService) {
    uaSettingsToken = uaService.OnSettingsUpdated.Subscribe([this](UaService&) { OnThemeChanged.Raise(*this); });
}

LevelService::~LevelService() { uaService.OnSettingsUpdated.Unsubscribe(uaSettingsToken); }

std::shared_ptr<LevelInfo> LevelService::CurrentLevelInfo() {
    if (activeSessionLevelInfo) return activeSessionLevelInfo;
    if (auto bonus = GetBonusLevel(playerDataService.CurrentLevelIndex())) return bonus;
    return groupHelper.GetLevelInfoFromGroup();
}

ThemeType LevelService::CurrentThemeType() { return LevelInfoExtensions::GetThemeType(*CurrentLevelInfo()); }

void LevelService::SetCurrentThemeType(ThemeType) { OnThemeChanged.Raise(*this); }

std::shared_ptr<LevelInfo> LevelService::GetBonusLevel(int levelCounter) const {
    if (!levelsData) return nullptr;
    const auto& bonusLevels = levelsData->BonusLevels();
    if (bonusLevels.empty()) return nullptr;
    if (levelCounter < levelsData->StartBonusAtLevel() - 1) return nullptr;
    const int lastPlayed = playerDataService.LastPlayBonusLevelIndex();
    if (lastPlayed != -1 && levelCounter - lastPlayed < levelsData->ShowBonusLevelEveryLevels()) return nullptr;
    // A saved index is outside input; a negative one still cycles through the list.
    return bonusLevels[CyclicIndex(playerDataService.BonusLevelIndex(), bonusLevels.size())];
}

void LevelService::InitializeLevel() {
    if (levelsData) levelsData->FilterLevels();
}

Engine::Ref<AutoPitcherData> LevelService::GetAutoPitcherForCurrentLevel() {
    auto pitchers = Data::Pitchers();
    if (!pitchers) throw Core::InvalidOperationException("The pitchers data is not loaded.");
    return pitchers->GetAutoPitcher(LevelInfoExtensions::GetSurfacePictureType(*CurrentLevelInfo()));
}

void LevelService::NextLevelStage() {
    auto manager = GameManager::Instance();
    auto coffee = Services::Coffee();
    if (manager->CurrentGameStateType() == GameStateType::CoffeeDraw && coffee && coffee->CoffeeSurfaceController()) {
        cachedLevelProgressOnCoffeeDrawState = coffee->CoffeeSurfaceController()->GetFinalProgress();
    }
    const std::shared_ptr<LevelInfo> level = CurrentLevelInfo();
    currentLevelTool += 1;
    const auto toolCount = static_cast<int>(level->tools.size());
    if (toolCount > 1 && currentLevelTool < toolCount) {
        const LevelToolInfo& tool = level->tools[static_cast<size_t>(currentLevelTool)];
        if (tool.toolType != CoffeeToolType::Stick || tool.moveType != PitcherMoveType::Gestures) {
            throw Core::NotSupportedException("Unsupported moveType " + Core::EnumName(tool.moveType) +
                                              " and toolType " + Core::EnumName(tool.toolType));
        }
        manager->SetGameState(GameStateType::CoffeeTwist);
        return;
    }
    if (level->isDecoratable) {
        manager->SetGameState(GameStateType::CoffeeDecor);
        return;
    }
    FinishLevel(cachedLevelProgressOnCoffeeDrawState);
}

void LevelService::FinishLevelWithCachedProgress() { FinishLevel(cachedLevelProgressOnCoffeeDrawState); }

void LevelService::FinishLevel(float /*progressPercent*/) {
    auto manager = GameManager::Instance();
    if (!GameStateExtensions::IsInGameState(manager->CurrentGameStateType())) return;
    if (auto screens = Services::Screen()) screens->CloseAll();
    auto coffee = Services::Coffee();
    Engine::Ref<CoffeeDecorator> decorator = coffee ? coffee->CoffeeDecorator() : nullptr;
    if (decorator) decorator->FreezeEffect(true);

    finishSequence = Engine::Sequence::Create();
    finishSequence.AppendCallback([] {
        if (auto game = GameManager::InstanceIfExist()) game->SetGameState(GameStateType::CoffeeObservation);
    });
    Engine::Ref<Cup> cup = coffee ? coffee->CurrentCup() : nullptr;
    if (cup && cup->CupEffectsController()) {
        Engine::Ref<Engine::Transform> effectRoot = cup->transform();
        auto cafe = Services::Cafe() ? Services::Cafe()->ActiveCafe() : nullptr;
        if (cafe && cafe->CurrentTray() && cafe->CurrentTray()->CupEffectRoot()) {
            effectRoot = cafe->CurrentTray()->CupEffectRoot();
        }
        finishSequence.Append(cup->CupEffectsController()->PlayResultAnimation(effectRoot));
    }
    // The handle is left to die with the sequence: a completed sequence reads as none.
    finishSequence.AppendCallback([decorator] {
        if (decorator) decorator->FreezeEffect(false);
    });
    finishSequence.OnComplete([] {
        if (auto game = GameManager::InstanceIfExist()) game->SetGameState(GameStateType::Result);
    });
}
