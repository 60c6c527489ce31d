// The player's saved progress, read from and written to the key-value store at every access.
#pragma once

#include "gameplay/CupType.h"
#include "gameplay/PitcherType.h"
#include "gameplay/SprinkleType.h"

class PlayerDataService {
public:
    static constexpr const char* CurrentPitcherKey = "current_pitcher";
    static constexpr const char* CurrentCupKey = "current_cup";
    static constexpr const char* CurrentChocolatePitcherKey = "current_chocolate_pitcher";
    static constexpr const char* CurrentSprinkleKey = "current_sprinkle";
    static constexpr const char* IsVibrationEnabledKey = "is_vibration_enabled";
    static constexpr const char* IsSoundEnabledKey = "is_sound_enabled";
    static constexpr const char* IsMusicEnabledKey = "is_music_enabled";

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
};
