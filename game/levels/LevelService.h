// The level service: knows which level is played now or comes next, and announces when the level's theme may
// have changed. The level's road from menu to result joins it with the café, camera and customer services.
#pragma once

#include <memory>

#include "core/events/Event.h"
#include "engine/objects/Ref.h"
#include "engine/tween/Sequence.h"
#include "game/levels/KeyHelper.h"
#include "game/levels/LevelGroupHelper.h"
#include "game/levels/LevelInfo.h"
#include "game/levels/LevelsData.h"
#include "gameplay/AutoPitcherData.h"

class PlayerDataService;
class UaService;

class LevelService {
public:
    // levelsData is the level table (Data.Levels); InitializeLevel splits it before the first level is chosen.
    // Subscribes to the UA service's settings.
    LevelService(PlayerDataService& playerDataService, UaService& uaService, Engine::Ref<LevelsData> levelsData);
    ~LevelService();
    LevelService(const LevelService&) = delete;
    LevelService& operator=(const LevelService&) = delete;

    // Raised with the service when the level's theme may have changed (and on any UA settings change).
    Core::Event<LevelService&> OnThemeChanged;

    // The one-time set-up at start-up, after the remote configuration reached the table: splits the active table
    // into regular and bonus levels (LevelsData.FilterLevels).
    void InitializeLevel();

    // The level to play now: the running level while one is played, else the bonus level due at the saved level
    // counter, else the next regular level (LevelGroupHelper). Computed on every read; the choice's failure
    // reaches the caller.
    std::shared_ptr<LevelInfo> CurrentLevelInfo();
    // The current level's theme; setting ignores the value and only raises OnThemeChanged.
    ThemeType CurrentThemeType();
    void SetCurrentThemeType(ThemeType ignored);

    // The bonus level due at a level counter, or none: none without bonus levels, before the counter
    // StartBonusAtLevel - 1, and within ShowBonusLevelEveryLevels counters after the last bonus level played;
    // otherwise the bonus list's entry at BonusLevelIndex, cycling.
    std::shared_ptr<LevelInfo> GetBonusLevel(int levelCounter) const;

    // The scripted paths of the current level's picture (PitchersData.GetAutoPitcher, which fails for a picture
    // without any); without a loaded pitchers asset it is InvalidOperationException.
    Engine::Ref<AutoPitcherData> GetAutoPitcherForCurrentLevel();

    // Moves the level on from its stage. In CoffeeDraw it first keeps the drawing's final score (taken once, so
    // the score is always the drawing's). Then, with the next tool: CoffeeTwist, for the stick with the Gestures
    // move type only (any other is NotSupportedException "Unsupported moveType <name> and toolType <name>", with
    // the score kept and the tool counted); else CoffeeDecor for a decoratable level; else the finish. Called by
    // the done button, the automatic pitcher and the stick.
    void NextLevelStage();
    // FinishLevel with the score kept when drawing ended; called by the decorator after the last topping.
    void FinishLevelWithCachedProgress();
    // Nothing outside CoffeeDraw, CoffeeTwist and CoffeeDecor. Closes every screen and freezes the toppings, then a
    // sequence enters CoffeeObservation, plays the cup's result animation at the tray's cup-effect root, unfreezes
    // the toppings and, when it completes, enters Result.
    void FinishLevel(float progressPercent);
    // The drawing's score kept by NextLevelStage in CoffeeDraw; 0 before.
    float CachedLevelProgressOnCoffeeDrawState() const { return cachedLevelProgressOnCoffeeDrawState; }
    // The stage tool the level has reached: 0 while drawing, counted up by NextLevelStage.
    int CurrentLevelTool() const { return currentLevelTool; }
    // The running finish sequence, none when idle.
    Engine::Sequence FinishSequence() const { return finishSequence; }

    LevelGroupHelper& GroupHelper() { return groupHelper; }
    // The level's key; the pouring stream takes it.
    ::KeyHelper& KeyHelper() { return keyHelper; }
    Engine::Ref<LevelsData> Levels() const { return levelsData; }

private:
    PlayerDataService& playerDataService;
    UaService& uaService;
    Engine::Ref<LevelsData> levelsData;
    LevelGroupHelper groupHelper;
    ::KeyHelper keyHelper;
    std::shared_ptr<LevelInfo> activeSessionLevelInfo;  // set while a level is played
    float cachedLevelProgressOnCoffeeDrawState = 0.0f;
    int currentLevelTool = 0;
    Engine::Sequence finishSequence;
    Core::SubscriptionToken uaSettingsToken;
};
