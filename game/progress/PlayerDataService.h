// The player's saved progress, read from and written to the key-value store at every access.
#pragma once

#include <optional>
#include <vector>

#include "gameplay/CupType.h"
#include "gameplay/PitcherType.h"
#include "gameplay/SprinkleType.h"
#include "gameplay/SurfacePictureType.h"

class PlayerDataService {
public:
    static constexpr const char* CurrentPitcherKey = "current_pitcher";
    static constexpr const char* CurrentCupKey = "current_cup";
    static constexpr const char* CurrentChocolatePitcherKey = "current_chocolate_pitcher";
    static constexpr const char* CurrentSprinkleKey = "current_sprinkle";
    static constexpr const char* IsVibrationEnabledKey = "is_vibration_enabled";
    static constexpr const char* IsSoundEnabledKey = "is_sound_enabled";
    static constexpr const char* IsMusicEnabledKey = "is_music_enabled";
    static constexpr const char* LevelKey = "LEVEL";
    static constexpr const char* LastLevelGroupIndexKey = "last_level_group_index";
    static constexpr const char* StarsKey = "stars";
    static constexpr const char* BonusLevelIndexKey = "bonus_level_index";
    static constexpr const char* LastPlayBonusLevelIndexKey = "last_play_bonus_level_index";
    static constexpr const char* ActiveCharacterSequenceIndexKey = "active_character_sequence_index_index";
    static constexpr const char* UnlockedSprinklesKey = "unlocked_sprinkles";
    static constexpr const char* SurfacesScoresKey = "surfaces_scores";

    // The best stars ever earned on one picture; stored as {"surfaceType": number, "maxScore": stars}.
    struct SurfaceScore {
        SurfacePictureType surfaceType = SurfacePictureType::None;
        int maxScore = 0;
    };

    PlayerDataService() = default;
    PlayerDataService(const PlayerDataService&) = delete;
    PlayerDataService& operator=(const PlayerDataService&) = delete;

    // Stored as their numbers; writing stores the value unchanged, without an immediate save.
    CupType CurrentCup() const;  // default Default
    void SetCurrentCup(CupType value);
    PitcherType CurrentPitcher() const;  // default Default
    void SetCurrentPitcher(PitcherType value);
    PitcherType CurrentChocolatePitcher() const;  // default ChocolateTube
    void SetCurrentChocolatePitcher(PitcherType value);
    SprinkleType CurrentSprinkle() const;  // default Cinnamon
    void SetCurrentSprinkle(SprinkleType value);

    // Stored as 1 or 0; only 1 reads as true; all default to on.
    bool IsVibrationEnabled() const;
    void SetIsVibrationEnabled(bool value);
    bool IsSoundEnabled() const;
    void SetIsSoundEnabled(bool value);
    bool IsMusicEnabled() const;
    void SetIsMusicEnabled(bool value);

    // The UA service's forced chocolate pitcher when one is set, else the saved one.
    PitcherType GetCurrentChocolatePitcherType() const;

    // Levels finished (default 0); advanced only when a level finishes.
    int CurrentLevelIndex() const;
    // Plain stored counters (defaults 0, 0 and -1 = no bonus level played yet).
    int LastLevelGroupIndex() const;
    void SetLastLevelGroupIndex(int value);
    int BonusLevelIndex() const;
    void SetBonusLevelIndex(int value);
    int LastPlayBonusLevelIndex() const;
    void SetLastPlayBonusLevelIndex(int value);
    // The place of the next regular customer in the queue sequence (default 0).
    int ActiveCharacterSequenceIndex() const;
    void SetActiveCharacterSequenceIndex(int value);
    // Never stored below 0 (default 0).
    int Stars() const;
    void SetStars(int value);

    // The owned toppings (default [Cinnamon]): read from the store once, then this same live list. A stored text
    // that is not a list of topping numbers reads as the default (the text stays until the list is next written).
    const std::vector<SprinkleType>& UnlockedSprinkles();
    // The toppings offered for a decoration: the current topping first, then up to two other owned toppings
    // drawn at random (the engine's random stream) without repetition.
    std::vector<SprinkleType> GetSprinkleForDecoration();

    // The picture's best stars: true with them when it was ever finished, else false with -1.
    bool GetSurfaceMaxScore(SurfacePictureType picture, int& maxScore);
    // Keeps the best stars per picture and stores the whole list.
    void SetSurfaceMaxScore(SurfacePictureType picture, int stars);

    // 0 to 3 stars for a drawing's progress against the level table's thresholds (each reached when progress is
    // at least it; defaults 0.3, 0.6, 0.9 while no table is loaded).
    static int GetStarCountForProgress(float progress);

private:
    std::vector<SurfaceScore>& SurfacesScores();

    std::optional<std::vector<SprinkleType>> unlockedSprinkles;
    std::optional<std::vector<SurfaceScore>> surfacesScores;
};
