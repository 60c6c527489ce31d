// The player's switches and counters over the key-value store.
#include "framework/StatisticsManager.h"

#include "framework/storage/CustomPlayerPrefs.h"

namespace Modules::General {

namespace {
// Passes the player's settings and counters straight to CustomPlayerPrefs under one key each, so a
// getter sees whatever was stored last. The counters are written through SetIfChanged, which skips
// a value equal to the stored one; for a key not yet set, that means writing DEFAULT_INT_VALUE
// stores nothing. The switches and the country code are written on every call, and only the level
// number raises an event.
void SetIfChanged(const char* key, int value) {
    if (CustomPlayerPrefs::GetInt(key, CustomPlayerPrefs::DEFAULT_INT_VALUE) != value)
        CustomPlayerPrefs::SetInt(key, value);
}
}  // namespace

bool StatisticsManager::IsVibrationEnabled() const { return CustomPlayerPrefs::GetBool(VibrationKey, true); }
void StatisticsManager::SetIsVibrationEnabled(bool value) { CustomPlayerPrefs::SetBool(VibrationKey, value); }
bool StatisticsManager::IsMusicEnabled() const { return CustomPlayerPrefs::GetBool(MusicKey, true); }
void StatisticsManager::SetIsMusicEnabled(bool value) { CustomPlayerPrefs::SetBool(MusicKey, value); }
bool StatisticsManager::IsSoundEnabled() const { return CustomPlayerPrefs::GetBool(SoundKey, true); }
void StatisticsManager::SetIsSoundEnabled(bool value) { CustomPlayerPrefs::SetBool(SoundKey, value); }

int StatisticsManager::CurrentLevelNumber() const {
    return CustomPlayerPrefs::GetInt(CurrentLevelNumberKey, DefaultLevelNumber);
}
void StatisticsManager::SetCurrentLevelNumber(int value) {
    // Compares with the getter's result, default included: setting level 1 before any level is
    // stored neither writes nor raises.
    if (value == CurrentLevelNumber()) return;
    CustomPlayerPrefs::SetInt(CurrentLevelNumberKey, value);
    // Raised after the write, so a handler that reads CurrentLevelNumber gets the new level.
    onCurrentLevelChanged.Raise(value);
}
int StatisticsManager::CurrentKeysCount() const { return CustomPlayerPrefs::GetInt(CurrentKeysCountKey); }
void StatisticsManager::SetCurrentKeysCount(int value) { SetIfChanged(CurrentKeysCountKey, value); }
int StatisticsManager::CurrentStarsCount() const { return CustomPlayerPrefs::GetInt(CurrentStarsCountKey); }
void StatisticsManager::SetCurrentStarsCount(int value) { SetIfChanged(CurrentStarsCountKey, value); }
int StatisticsManager::SoftCurrency() const { return CustomPlayerPrefs::GetInt(SoftCurrencyKey); }
void StatisticsManager::SetSoftCurrency(int value) { SetIfChanged(SoftCurrencyKey, value); }

std::string StatisticsManager::CountryCode() const { return CustomPlayerPrefs::GetString(CountryCodeKey); }
void StatisticsManager::SetCountryCode(std::string value) { CustomPlayerPrefs::SetString(CountryCodeKey, value); }
// The comparison is case-sensitive, so a stored "CH" does not count.
bool StatisticsManager::IsLocatedInChina() const { return CountryCode() == ChinaCountryCode; }

}  // namespace Modules::General
