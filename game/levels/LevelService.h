// The level service: knows which level is played now or comes next and drives one level from the menu to the
// result: the café set out, the start sequence, the stages with an interstitial asked before each move, the
// finish with stars and saved progress, and the level analytics.
#pragma once

#include <memory>
#include <string>

#include "core/events/Event.h"
#include "engine/objects/Ref.h"
#include "engine/tween/Sequence.h"
#include "game/flow/GameStateType.h"
#include "game/levels/KeyHelper.h"
#include "game/levels/LevelGroupHelper.h"
#include "game/levels/LevelInfo.h"
#include "game/levels/LevelsData.h"
#include "gameplay/AutoPitcherData.h"

class CafeService;
class CameraService;
class CharacterService;
class CoffeeService;
class GameManager;
class PlayerDataService;
class ScreenService;
class UaService;

// Main thread only. The sequences are tweens; the ad answers and the pitcher's hide come back as callbacks.
class LevelService {
public:
    // levelsData is the level table (Data.Levels); InitializeLevel splits it before the first level is chosen.
    // Subscribes to the game manager's state changes and the UA service's settings.
    LevelService(CameraService& cameraService, CafeService& cafeService, CoffeeService& coffeeService,
                 CharacterService& characterService, PlayerDataService& playerDataService, ScreenService& screenService,
                 UaService& uaService, Engine::Ref<LevelsData> levelsData);
    // The same over the game hub's camera, café, coffee, character and screen services (each may be missing).
    LevelService(PlayerDataService& playerDataService, UaService& uaService, Engine::Ref<LevelsData> levelsData);
    ~LevelService();
    LevelService(const LevelService&) = delete;
    LevelService& operator=(const LevelService&) = delete;

    // Raised with the service when the level's theme may have changed (and on any UA settings change).
    Core::Event<LevelService&> OnThemeChanged;

    // The one-time set-up at start-up, after the remote configuration reached the table: splits the table into
    // regular and bonus levels, builds the café, puts the player's cup on the tray and the camera at the start view.
    void InitializeLevel();
    // Sets the café out for the next level (the menu's entry): the camera back to the start view, the theme
    // announced, the player's cup on the tray, the served customer sent off, the queue refilled, the drink reset.
    void PrepareLevel();
    // Starts the current level, not from the gallery.
    void StartLevel(bool isShowFast);
    // A restart over a running level (from LaunchLevel, CoffeeDraw, CoffeeTwist or Result) resets the drawing
    // first. The level becomes the active one, counts an attempt and sends "level_start"; the start sequence
    // renders the ordered picture, moves the camera to the cup, makes the pitcher, loads the picture, may place
    // the key and enters CoffeeDraw, then asks for the "level_start" interstitial without waiting. isShowFast
    // runs the whole sequence before this returns.
    void StartLevel(std::shared_ptr<LevelInfo> level, bool isShowFast, bool isRunLevelFromGallery);

    // The level to play now: the UA tools' forced picture (the first regular level with it, else a one-tool level
    // made for it), else the running level while one is played, else the bonus level due at the saved level
    // counter, else the next regular level (LevelGroupHelper). Computed on every read; the choice's failure
    // reaches the caller.
    std::shared_ptr<LevelInfo> CurrentLevelInfo();
    // The current level's theme; setting ignores the value and only raises OnThemeChanged.
    ThemeType CurrentThemeType();
    void SetCurrentThemeType(ThemeType ignored);
    // The number of the level being played as analytics count it: the saved level counter + 1.
    int CurrentLevelForAnalytics() const;

    // The bonus level due at a level counter, or none: none without bonus levels, before the counter
    // StartBonusAtLevel - 1, and within ShowBonusLevelEveryLevels counters after the last bonus level played;
    // otherwise the bonus list's entry at BonusLevelIndex, cycling.
    std::shared_ptr<LevelInfo> GetBonusLevel(int levelCounter) const;

    // The scripted paths of the current level's picture (PitchersData.GetAutoPitcher, which fails for a picture
    // without any); without a loaded pitchers asset it is InvalidOperationException.
    Engine::Ref<AutoPitcherData> GetAutoPitcherForCurrentLevel();

    // Moves the level on from its stage. In CoffeeDraw it first keeps the drawing's final score (taken once, so
    // the score is always the drawing's) and hides the key. Then, with the next tool: CoffeeTwist, for the stick
    // with the Gestures move type only (any other is NotSupportedException "Unsupported moveType <name> and
    // toolType <name>", with the score kept and the tool counted); else CoffeeDecor for a decoratable level; else
    // the pitcher hides and the level finishes. Each move waits for the answer to its interstitial
    // ("coffee_twist", "coffee_decoration", "coffee_observation"), whatever it is.
    void NextLevelStage();
    // FinishLevel with the score kept when drawing ended; called by the decorator after the last topping.
    void FinishLevelWithCachedProgress();
    // Once per level and only in CoffeeDraw, CoffeeTwist or CoffeeDecor: the stars of the score, every screen
    // closed and the toppings frozen; a sequence enters CoffeeObservation, plays the cup's result animation with
    // the verdict message and, when it completes, asks for "BeforeResult"; on the answer, behind a fade, Result:
    // the best score and the level counters saved, the result screen opened, the next customer of the sequence
    // (not for a gallery replay), the active level cleared.
    void FinishLevel(float progressPercent);
    // Completes the running start or finish sequence at once, with its callbacks.
    void SkipCurrentLevelAnimations();

    // The drawing's score kept by NextLevelStage in CoffeeDraw; 0 before.
    float CachedLevelProgressOnCoffeeDrawState() const { return cachedLevelProgressOnCoffeeDrawState; }
    void SetCachedLevelProgressOnCoffeeDrawState(float value) { cachedLevelProgressOnCoffeeDrawState = value; }
    // The stage tool the level has reached: 0 while drawing, counted up by NextLevelStage.
    int CurrentLevelTool() const { return currentLevelTool; }
    // The running start or finish sequence, none when idle.
    Engine::Sequence LevelSequence() const { return levelSequence; }
    bool IsRunLevelFromGallery() const { return isRunLevelFromGallery; }

    LevelGroupHelper& GroupHelper() { return groupHelper; }
    // The level's key; the pouring stream takes it.
    ::KeyHelper& KeyHelper() { return keyHelper; }
    Engine::Ref<LevelsData> Levels() const { return levelsData; }

private:
    void Subscribe();
    void HandleGameStateChanged(GameStateType state);
    void PlaceKey(const LevelInfo& level);
    void ShowResult(float progressPercent, int stars);
    void RefillQueue(const LevelInfo& level);
    bool HasCafe() const;
    // The last stage's end: the pitcher leaves with its Hide animation, then the level finishes.
    void HidePitcherAndFinish();
    // Asks the ad manager for an interstitial of the placement and goes on from its answer, whatever it is; at
    // once without an ad manager.
    static void RequestInterstitial(const std::string& placement, std::function<void()> then);
    GameStateType State() const;

    CameraService* cameraService;
    CafeService* cafeService;
    CoffeeService* coffeeService;
    CharacterService* characterService;
    PlayerDataService& playerDataService;
    ScreenService* screenService;
    UaService& uaService;
    Engine::Ref<LevelsData> levelsData;
    LevelGroupHelper groupHelper;
    ::KeyHelper keyHelper;
    std::shared_ptr<LevelInfo> activeSessionLevelInfo;  // set while a level is played
    Engine::Sequence levelSequence;
    float cachedLevelProgressOnCoffeeDrawState = 0.0f;
    int currentLevelTool = 0;
    double currentLevelStartTime = 0.0;  // real seconds since start-up
    bool isRunLevelFromGallery = false;
    bool isLevelFinishing = false;  // from FinishLevel until the result clears the level
    Core::ScopedSubscription stateSubscription;
    Core::ScopedSubscription uaSettingsSubscription;
};
