// Choosing the current level and the bonus rhythm.
#include "game/levels/LevelService.h"

#include "core/errors/Exception.h"
#include "devtools/ua/UaService.h"
#include "game/flow/Data.h"
#include "game/levels/CyclicIndex.h"
#include "game/levels/LevelInfoExtensions.h"
#include "game/progress/PlayerDataService.h"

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
