// Saved progress over the typed preferences: the stored values, the currencies, the level counters and the wipe.
#include "game/progress/PlayerDataService.h"

#include <algorithm>

#include "core/errors/Exception.h"
#include "devtools/ua/UaService.h"
#include "framework/storage/CustomPlayerPrefs.h"
#include "game/flow/Services.h"
#include "game/levels/LevelService.h"

namespace {

using Modules::General::CustomPlayerPrefs;

// The stored number is cast straight to the enum with no check that it names a member, so the
// member numbers are part of the save format: renumbering an enum would change what existing saves
// mean.
template <class E>
E GetEnum(const char* key, E defaultValue) {
    return static_cast<E>(CustomPlayerPrefs::GetInt(key, static_cast<int>(defaultValue)));
}
// Must stay the mirror of GetEnum: both go through the member's int value, so a value written here
// reads back as the same member.
template <class E>
void SetEnum(const char* key, E value) {
    CustomPlayerPrefs::SetInt(key, static_cast<int>(value));
}

int GetInt(const char* key, int defaultValue) { return CustomPlayerPrefs::GetInt(key, defaultValue); }
void SetInt(const char* key, int value) { CustomPlayerPrefs::SetInt(key, value); }
bool GetBool(const char* key, bool defaultValue) { return CustomPlayerPrefs::GetBool(key, defaultValue); }
void SetBool(const char* key, bool value) { CustomPlayerPrefs::SetBool(key, value); }

}  // namespace

int PlayerDataService::CurrentLevelIndex() const { return GetInt(LevelKey, 0); }

void PlayerDataService::IncreaseLevel(bool isBonusLevel) {
    // The new index goes to the store first, because the bonus mark below reads it back from
    // there.
    SetInt(LevelKey, CurrentLevelIndex() + 1);
    SetLastLevelGroupIndex(LastLevelGroupIndex() + 1);
    if (isBonusLevel) {
        SetBonusLevelIndex(BonusLevelIndex() + 1);
        // CurrentLevelIndex() already gives the increased value here: finishing a bonus level at
        // index 4 stores a mark of 5. Taken before the level write, the mark would be 4.
        SetLastPlayBonusLevelIndex(CurrentLevelIndex());
    }
    // Raised after all the writes, so a listener that reads the counters sees the finished state
    // and not a half-updated one.
    OnLevelChanged.Raise();
}

int PlayerDataService::LastLevelGroupIndex() const { return GetInt(LastLevelGroupIndexKey, 0); }
void PlayerDataService::SetLastLevelGroupIndex(int value) { SetInt(LastLevelGroupIndexKey, value); }
int PlayerDataService::BonusLevelIndex() const { return GetInt(BonusLevelIndexKey, 0); }
void PlayerDataService::SetBonusLevelIndex(int value) { SetInt(BonusLevelIndexKey, value); }
// Unlike the counters around it, this defaults to -1, because 0 is itself a valid level index and
// could not stand for the absence of a mark.
int PlayerDataService::LastPlayBonusLevelIndex() const { return GetInt(LastPlayBonusLevelIndexKey, -1); }
void PlayerDataService::SetLastPlayBonusLevelIndex(int value) { SetInt(LastPlayBonusLevelIndexKey, value); }
int PlayerDataService::ActiveCharacterSequenceIndex() const { return GetInt(ActiveCharacterSequenceIndexKey, 0); }
void PlayerDataService::SetActiveCharacterSequenceIndex(int value) { SetInt(ActiveCharacterSequenceIndexKey, value); }

// The clamp changes the returned value alone; a negative number stays in the store until the next
// SetMoney replaces it.
int PlayerDataService::Money() const { return std::max(GetInt(CoinsKey, 0), 0); }
void PlayerDataService::SetMoney(int value) {
    SetInt(CoinsKey, std::max(value, 0));
    // The value is read back instead of passing the argument on, so listeners get the clamped
    // amount: SetMoney(-50) raises the event with 0. It is raised even when the amount did not
    // change.
    OnValueCurrencyChanged.Raise(CurrencyType::Money, Money());
}
int PlayerDataService::Stars() const { return std::max(GetInt(StarsKey, 0), 0); }
void PlayerDataService::SetStars(int value) {
    SetInt(StarsKey, std::max(value, 0));
    OnValueCurrencyChanged.Raise(CurrencyType::Star, Stars());
}

// None and any number cast from outside the enum both reach the default branch and throw, so
// callers need a real currency.
int PlayerDataService::GetCurrencyValue(CurrencyType currencyType) const {
    switch (currencyType) {
        case CurrencyType::Money:
            return Money();
        case CurrencyType::Star:
            return Stars();
        default:
            throw Core::ArgumentOutOfRangeException("currencyType");
    }
}

// Clamping on read keeps the equality test in IsMaxKeysReceived valid: a saved 7 reads as 3 and
// still counts as full.
int PlayerDataService::Keys() const { return std::clamp(GetInt(KeysKey, 0), 0, MaxKeys); }
void PlayerDataService::SetKeys(int value) { SetInt(KeysKey, std::clamp(value, 0, MaxKeys)); }

int PlayerDataService::CafeUpgradeLevel() const { return GetInt(CafeUpgradeLevelKey, 1); }
void PlayerDataService::SetCafeUpgradeLevel(int value) { SetInt(CafeUpgradeLevelKey, value); }

CupType PlayerDataService::CurrentCup() const { return GetEnum(CurrentCupKey, CupType::Default); }
void PlayerDataService::SetCurrentCup(CupType value) { SetEnum(CurrentCupKey, value); }
PitcherType PlayerDataService::CurrentPitcher() const { return GetEnum(CurrentPitcherKey, PitcherType::Default); }
void PlayerDataService::SetCurrentPitcher(PitcherType value) { SetEnum(CurrentPitcherKey, value); }
// Chocolate pitchers share PitcherType with the ordinary ones, so the separate key and default are
// what keep the two selections apart.
PitcherType PlayerDataService::CurrentChocolatePitcher() const {
    return GetEnum(CurrentChocolatePitcherKey, PitcherType::ChocolateTube);
}
void PlayerDataService::SetCurrentChocolatePitcher(PitcherType value) { SetEnum(CurrentChocolatePitcherKey, value); }
SprinkleType PlayerDataService::CurrentSprinkle() const { return GetEnum(CurrentSprinkleKey, SprinkleType::Cinnamon); }
void PlayerDataService::SetCurrentSprinkle(SprinkleType value) { SetEnum(CurrentSprinkleKey, value); }

PitcherType PlayerDataService::GetCurrentChocolatePitcherType() const {
    PitcherType forced = PitcherType::None;
    // The service may be absent, hence the test before the call. A forced type is returned without
    // being saved, so the player's own choice is back as soon as nothing is forced.
    if (auto ua = Services::Ua(); ua && ua->TryGetChocolatePitcherType(forced)) return forced;
    return CurrentChocolatePitcher();
}

// The default lies just before the first position, so a fresh save can be told from one where item
// 0 was handed out. The other three unlock positions do the same.
int PlayerDataService::UnlockCupIndex() const { return GetInt(UnlockCupIndexKey, -1); }
void PlayerDataService::SetUnlockCupIndex(int value) { SetInt(UnlockCupIndexKey, value); }
int PlayerDataService::UnlockPitchersIndex() const { return GetInt(UnlockPitcherIndexKey, -1); }
void PlayerDataService::SetUnlockPitchersIndex(int value) { SetInt(UnlockPitcherIndexKey, value); }
int PlayerDataService::UnlockChocolatePitchersIndex() const { return GetInt(UnlockChocolatePitcherIndexKey, -1); }
void PlayerDataService::SetUnlockChocolatePitchersIndex(int value) { SetInt(UnlockChocolatePitcherIndexKey, value); }
int PlayerDataService::UnlockSprinklesIndex() const { return GetInt(UnlockSprinkleIndexKey, -1); }
void PlayerDataService::SetUnlockSprinklesIndex(int value) { SetInt(UnlockSprinkleIndexKey, value); }
int PlayerDataService::PrizeIndex() const { return GetInt(PrizeIndexKey, 0); }
void PlayerDataService::SetPrizeIndex(int value) { SetInt(PrizeIndexKey, value); }
CollectionsData::GiftType PlayerDataService::LastGiftToShow() const {
    return GetEnum(LastNotShownGiftKey, CollectionsData::GiftType::None);
}
void PlayerDataService::SetLastGiftToShow(CollectionsData::GiftType value) { SetEnum(LastNotShownGiftKey, value); }
int PlayerDataService::NewGalleryNotificationPicturesCount() const {
    return GetInt(NewGalleryNotificationPicturesCountKey, 0);
}
void PlayerDataService::SetNewGalleryNotificationPicturesCount(int value) {
    SetInt(NewGalleryNotificationPicturesCountKey, value);
}

bool PlayerDataService::IsVibrationEnabled() const { return GetBool(IsVibrationEnabledKey, true); }
void PlayerDataService::SetIsVibrationEnabled(bool value) { SetBool(IsVibrationEnabledKey, value); }
bool PlayerDataService::IsSoundEnabled() const { return GetBool(IsSoundEnabledKey, true); }
void PlayerDataService::SetIsSoundEnabled(bool value) { SetBool(IsSoundEnabledKey, value); }
bool PlayerDataService::IsMusicEnabled() const { return GetBool(IsMusicEnabledKey, true); }
void PlayerDataService::SetIsMusicEnabled(bool value) { SetBool(IsMusicEnabledKey, value); }
// The key's text says "fast", not "first"; changing it would make existing saves lose the flag and
// read false again.
bool PlayerDataService::IsFirstLaunched() const { return GetBool(IsFastLaunchedKey, false); }
void PlayerDataService::SetIsFirstLaunched(bool value) { SetBool(IsFastLaunchedKey, value); }
bool PlayerDataService::IsShowKeys() const { return GetBool(IsShowKeysKey, false); }
void PlayerDataService::SetIsShowKeys(bool value) { SetBool(IsShowKeysKey, value); }
bool PlayerDataService::WasSprinkleChoiceTutorialShown() const { return GetBool(SprinkleChoiceTutorialKey, false); }
void PlayerDataService::SetWasSprinkleChoiceTutorialShown(bool value) { SetBool(SprinkleChoiceTutorialKey, value); }

int PlayerDataService::GetStarCountForProgress(float progress) {
    static const std::vector<float> defaults{0.3f, 0.6f, 0.9f};
    // A pointer lets the loop read either list without a copy. The table's list replaces the
    // defaults as a whole: with two thresholds at most 2 stars can be earned, and with an empty
    // list the result is 0.
    const std::vector<float>* thresholds = &defaults;
    if (auto levels = Services::Level(); levels && levels->Levels()) {
        thresholds = &levels->Levels()->CountStarsByPercentProgress();
    }
    int stars = 0;
    // The loop does not stop at a missed threshold, so the highest position reached decides and
    // the list has to be ascending. With the defaults, 0.65 passes 0.3 and 0.6 but not 0.9 and
    // gives 2 stars. Entries after the third are ignored.
    for (std::size_t i = 0; i < 3 && i < thresholds->size(); ++i) {
        if (progress >= (*thresholds)[i]) stars = static_cast<int>(i) + 1;
    }
    return stars;
}

// No event is raised here, so listeners that show money, stars or the level have to refresh by
// other means.
void PlayerDataService::ClearPlayerData() {
    CustomPlayerPrefs::DeleteAll();
    // The plain values are read from the store at each access and need no reset, but these lists
    // keep a copy in memory. Left in place, the next unlock would append to the old list and store
    // it again. A newly added SavedList member needs its own Forget here.
    unlockedCups.Forget();
    unlockedPitchers.Forget();
    unlockedChocolatePitchers.Forget();
    unlockedSprinkles.Forget();
    surfacesScores.Forget();
    levelAttempts.Forget();
}
