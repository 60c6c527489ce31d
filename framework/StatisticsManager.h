// The player's switches and counters, read from and written to the key-value store on every access.
#pragma once

#include <string>

#include "framework/IStatisticsManager.h"

namespace Modules::General {

// Gives typed access to three on/off settings, the level number, three counts and a country code,
// with the store keys declared here as constants. Values live in the store rather than in fields,
// so the only state an object carries is its level-change event. Code that wants to follow the
// level subscribes through the accessor, and the level setter raises that event.
class StatisticsManager : public IStatisticsManager {
public:
    // These texts are the addresses of data already saved on a device. Changing one leaves the old
    // value behind under its former key, and reads start again as if nothing had been stored.
    static constexpr const char* VibrationKey = "settings_vibration_state";
    static constexpr const char* MusicKey = "settings_music_state";
    static constexpr const char* SoundKey = "settings_sound_state";
    static constexpr const char* CurrentLevelNumberKey = "current_level_number";
    static constexpr const char* CurrentKeysCountKey = "current_keys_count";
    static constexpr const char* CurrentStarsCountKey = "current_stars_count";
    static constexpr const char* SoftCurrencyKey = "soft_currency";
    static constexpr const char* CountryCodeKey = "country_code";
    static constexpr const char* ChinaCountryCode = "ch";
    static constexpr int DefaultLevelNumber = 1;

    // Returns the member itself by reference, so subscriptions belong to this object and the
    // reference must not outlive it.
    Core::Event<int>& OnCurrentLevelChanged() override { return onCurrentLevelChanged; }

    bool IsVibrationEnabled() const override;
    void SetIsVibrationEnabled(bool value) override;
    bool IsMusicEnabled() const override;
    void SetIsMusicEnabled(bool value) override;
    bool IsSoundEnabled() const override;
    void SetIsSoundEnabled(bool value) override;

    int CurrentLevelNumber() const override;
    void SetCurrentLevelNumber(int value) override;  // raises the event only on a change
    int CurrentKeysCount() const override;
    void SetCurrentKeysCount(int value) override;
    int CurrentStarsCount() const override;
    void SetCurrentStarsCount(int value) override;
    int SoftCurrency() const override;
    void SetSoftCurrency(int value) override;

    std::string CountryCode() const override;
    void SetCountryCode(std::string value) override;
    bool IsLocatedInChina() const override;  // case-sensitive "ch"; nothing is gated on it

private:
    Core::Event<int> onCurrentLevelChanged;
};

BREWDOCK_CLASS(StatisticsManager, "Modules.General", "StatisticsManager") {
    type.Implements<IStatisticsManager>().Constructor<>();
}

}  // namespace Modules::General
