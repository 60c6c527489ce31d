// The player's saved progress: every value is read from and written to the key-value store at each access (no
// immediate save); only the six saved lists stay in memory after their first read.
#pragma once

#include <vector>

#include "core/events/Event.h"
#include "game/progress/CollectionsData.h"
#include "game/progress/CurrencyType.h"
#include "game/progress/SavedList.h"
#include "gameplay/CupType.h"
#include "gameplay/PitcherType.h"
#include "gameplay/SprinkleType.h"
#include "gameplay/SurfacePictureType.h"

class PlayerDataService {
public:
    static constexpr const char* LevelKey = "LEVEL";
    static constexpr const char* LastLevelGroupIndexKey = "last_level_group_index";
    static constexpr const char* CoinsKey = "coins";
    static constexpr const char* StarsKey = "stars";
    static constexpr const char* KeysKey = "keys";
    static constexpr const char* CafeUpgradeLevelKey = "cafe_upgrade_level";
    static constexpr const char* CurrentPitcherKey = "current_pitcher";
    static constexpr const char* CurrentCupKey = "current_cup";
    static constexpr const char* CurrentChocolatePitcherKey = "current_chocolate_pitcher";
    static constexpr const char* CurrentSprinkleKey = "current_sprinkle";
    static constexpr const char* UnlockedCupsKey = "unlocked_cups";
    static constexpr const char* UnlockedPitchersKey = "unlocked_pitchers";
    static constexpr const char* UnlockedChocolatePitchersKey = "unlocked_chocolate_pitchers";
    static constexpr const char* UnlockedSprinklesKey = "unlocked_sprinkles";
    static constexpr const char* UnlockCupIndexKey = "unlock_cup_index";
    static constexpr const char* UnlockPitcherIndexKey = "unlock_pitcher_index";
    static constexpr const char* UnlockChocolatePitcherIndexKey = "unlock_chocolate_pitcher_index";
    static constexpr const char* UnlockSprinkleIndexKey = "unlock_sprinkle_index";
    static constexpr const char* SurfacesScoresKey = "surfaces_scores";
    static constexpr const char* LevelAttemptsKey = "level_attempts";
    static constexpr const char* IsFastLaunchedKey = "is_fast_launched";
    static constexpr const char* IsVibrationEnabledKey = "is_vibration_enabled";
    static constexpr const char* IsSoundEnabledKey = "is_sound_enabled";
    static constexpr const char* IsMusicEnabledKey = "is_music_enabled";
    static constexpr const char* BonusLevelIndexKey = "bonus_level_index";
    static constexpr const char* LastPlayBonusLevelIndexKey = "last_play_bonus_level_index";
    static constexpr const char* ActiveCharacterSequenceIndexKey = "active_character_sequence_index_index";
    static constexpr const char* PrizeIndexKey = "prize_index";
    static constexpr const char* IsShowKeysKey = "is_show_keys";
    static constexpr const char* NewGalleryNotificationPicturesCountKey = "new_gallery_notification_pictures_count";
    static constexpr const char* SprinkleChoiceTutorialKey = "sprinkle_choice_tutorial";
    static constexpr const char* LastNotShownGiftKey = "last_not_shown_gift";

    static constexpr int MaxKeys = 3;

    // The best stars ever earned on one picture; stored as {"surfaceType": number, "maxScore": stars}.
    struct SurfaceScore {
        SurfacePictureType surfaceType = SurfacePictureType::None;
        int maxScore = 0;
    };
    // The starts of one level index; stored as {"level", "attempts"}, a missing field reading -1.
    struct LevelAttemptsInfo {
        int level = -1;
        int attempts = -1;
    };

    PlayerDataService();
    PlayerDataService(const PlayerDataService&) = delete;
    PlayerDataService& operator=(const PlayerDataService&) = delete;

    // After a write of Money or Stars, with the currency and the value stored.
    Core::Event<CurrencyType, int> OnValueCurrencyChanged;
    // At the end of IncreaseLevel.
    Core::Event<> OnLevelChanged;
    // At the end of an unlock with a non-empty list, also when nothing new was added.
    Core::Event<> OnGameItemUnlocked;

    // Levels finished (default 0); advanced only by IncreaseLevel. Level is the number shown: the index + 1.
    int CurrentLevelIndex() const;
    int Level() const { return CurrentLevelIndex() + 1; }
    // After a finished level, in this order: the level index and the group index + 1; for a bonus level also the
    // bonus index + 1 and the last bonus mark = the new level index; then OnLevelChanged.
    void IncreaseLevel(bool isBonusLevel);

    // Plain stored counters, written unchanged (defaults 0, 0, -1 = no bonus level played yet, 0).
    int LastLevelGroupIndex() const;
    void SetLastLevelGroupIndex(int value);
    int BonusLevelIndex() const;
    void SetBonusLevelIndex(int value);
    int LastPlayBonusLevelIndex() const;
    void SetLastPlayBonusLevelIndex(int value);
    // The place of the next regular customer in the queue sequence.
    int ActiveCharacterSequenceIndex() const;
    void SetActiveCharacterSequenceIndex(int value);

    // Never below 0: writing stores max(value, 0), then raises OnValueCurrencyChanged (a corrupt negative saved
    // value reads as 0).
    int Money() const;
    void SetMoney(int value);
    int Stars() const;
    void SetStars(int value);
    // Money for Money, Stars for Star; any other kind is ArgumentOutOfRangeException("currencyType").
    int GetCurrencyValue(CurrencyType currencyType) const;
    // Always within 0..MaxKeys: writing clamps, without an event; a saved value outside reads clamped.
    int Keys() const;
    void SetKeys(int value);
    bool IsMaxKeysReceived() const { return Keys() == MaxKeys; }

    // 1 = nothing bought yet.
    int CafeUpgradeLevel() const;
    void SetCafeUpgradeLevel(int value);

    // Stored as their numbers (defaults Default, Default, ChocolateTube, Cinnamon).
    CupType CurrentCup() const;
    void SetCurrentCup(CupType value);
    PitcherType CurrentPitcher() const;
    void SetCurrentPitcher(PitcherType value);
    PitcherType CurrentChocolatePitcher() const;
    void SetCurrentChocolatePitcher(PitcherType value);
    SprinkleType CurrentSprinkle() const;
    void SetCurrentSprinkle(SprinkleType value);
    // The UA service's forced chocolate pitcher when one is set, else the saved one.
    PitcherType GetCurrentChocolatePitcherType() const;

    // The positions last handed out in the four unlock sequences (default -1: none yet).
    int UnlockCupIndex() const;
    void SetUnlockCupIndex(int value);
    int UnlockPitchersIndex() const;
    void SetUnlockPitchersIndex(int value);
    int UnlockChocolatePitchersIndex() const;
    void SetUnlockChocolatePitchersIndex(int value);
    int UnlockSprinklesIndex() const;
    void SetUnlockSprinklesIndex(int value);
    // The place in the chest prize list of the next chest-room visit (default 0).
    int PrizeIndex() const;
    void SetPrizeIndex(int value);
    // A gift earned but not yet shown (default None).
    CollectionsData::GiftType LastGiftToShow() const;
    void SetLastGiftToShow(CollectionsData::GiftType value);
    // New gallery pictures the player has not seen yet (default 0).
    int NewGalleryNotificationPicturesCount() const;
    void SetNewGalleryNotificationPicturesCount(int value);

    // Stored as 1 or 0; only 1 reads as true. The switches default to on, the flags to off.
    bool IsVibrationEnabled() const;
    void SetIsVibrationEnabled(bool value);
    bool IsSoundEnabled() const;
    void SetIsSoundEnabled(bool value);
    bool IsMusicEnabled() const;
    void SetIsMusicEnabled(bool value);
    bool IsFirstLaunched() const;  // the fast first level has run
    void SetIsFirstLaunched(bool value);
    bool IsShowKeys() const;  // the key counter is shown
    void SetIsShowKeys(bool value);
    bool WasSprinkleChoiceTutorialShown() const;
    void SetWasSprinkleChoiceTutorialShown(bool value);

    // The stars of the level finished last; memory only, 0 after a restart.
    int LastGetStars() const { return lastGetStars; }
    void SetLastGetStars(int value) { lastGetStars = value; }

    // The owned items (defaults [Default], [Default], [ChocolateTube], [Cinnamon]): read once, then these same
    // live lists, for reading only.
    const std::vector<CupType>& UnlockedCups();
    const std::vector<PitcherType>& UnlockedPitchers();
    const std::vector<PitcherType>& UnlockedChocolatePitchers();
    const std::vector<SprinkleType>& UnlockedSprinkles();
    // An empty list does nothing. Otherwise each item not None and not yet owned is appended in order, the list is
    // stored and OnGameItemUnlocked raised.
    void UnlockCups(const std::vector<CupType>& items);
    void UnlockPitchers(const std::vector<PitcherType>& items);
    void UnlockChocolatePitchers(const std::vector<PitcherType>& items);
    void UnlockSprinkles(const std::vector<SprinkleType>& items);

    // The lengths of the collections' unlock sequences (0 without the collections asset).
    int MaxUnlockCups() const;
    int MaxUnlockPitchers() const;
    int MaxUnlockChocolatePitchers() const;
    int MaxUnlockSprinkles() const;
    // Every cup and every pitcher of their sequences is owned; chocolate pitchers and toppings do not count.
    bool IsAllGameItemsReceived();

    // Whether the chest room can still give a collection item, and of which kind: the kind of the prize at
    // PrizeIndex (cycling) first, then the next kinds in the order Cup, Pitcher, ChocolatePitcher, Sprinkles, each
    // while its sequence has an item the player lacks. False with None when none can, or without prizes; a prize
    // of kind None starts the search at Cup.
    bool IsCanGivePrizeItem(CollectionsData::GiftType& gift);

    // The toppings offered for a decoration: the current topping first, then up to two other owned toppings
    // drawn at random (the engine's random stream) without repetition.
    std::vector<SprinkleType> GetSprinkleForDecoration();

    // The picture's best stars: true with them when it was ever finished, else false with -1.
    bool GetSurfaceMaxScore(SurfacePictureType picture, int& maxScore);
    // Keeps the best stars per picture and stores the whole list.
    void SetSurfaceMaxScore(SurfacePictureType picture, int stars);

    // Counts one more start of the level index (the first start stores {level, 1}) and stores the whole list.
    void IncreaseLevelAttempts(int level);
    void IncreaseCurrentLevelAttempts() { IncreaseLevelAttempts(CurrentLevelIndex()); }
    // The starts of the level index; 0 when it never started.
    int GetLevelAttempts(int level);
    int GetCurrentLevelAttempts() { return GetLevelAttempts(CurrentLevelIndex()); }

    // 0 to 3 stars for a drawing's progress against the level table's thresholds (each reached when progress is
    // at least it; defaults 0.3, 0.6, 0.9 while no table is loaded).
    static int GetStarCountForProgress(float progress);

    // Deletes every key of the store, saves it at once and forgets the lists read, so nothing wiped comes back.
    void ClearPlayerData();

private:
    template <class E>
    void Unlock(SavedList<E>& owned, const std::vector<E>& items);
    bool CanGiveItemOfKind(CollectionsData::GiftType kind);

    SavedList<CupType> unlockedCups;
    SavedList<PitcherType> unlockedPitchers;
    SavedList<PitcherType> unlockedChocolatePitchers;
    SavedList<SprinkleType> unlockedSprinkles;
    SavedList<SurfaceScore> surfacesScores;
    SavedList<LevelAttemptsInfo> levelAttempts;
    int lastGetStars = 0;
};
