// Saved progress over the engine's key-value store.
#include "game/progress/PlayerDataService.h"

#include "devtools/ua/UaService.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/flow/Services.h"

namespace {

using Engine::PlayerPrefs;

bool GetFlag(const char* key, bool defaultValue) { return PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) == 1; }
void SetFlag(const char* key, bool value) { PlayerPrefs::SetInt(key, value ? 1 : 0); }

template <class E>
E GetEnum(const char* key, E defaultValue) {
    return static_cast<E>(PlayerPrefs::GetInt(key, static_cast<int>(defaultValue)));
}
template <class E>
void SetEnum(const char* key, E value) {
    PlayerPrefs::SetInt(key, static_cast<int>(value));
}

}  // namespace

CupType PlayerDataService::CurrentCup() const { return GetEnum(CurrentCupKey, CupType::Default); }
void PlayerDataService::SetCurrentCup(CupType value) { SetEnum(CurrentCupKey, value); }
PitcherType PlayerDataService::CurrentPitcher() const { return GetEnum(CurrentPitcherKey, PitcherType::Default); }
void PlayerDataService::SetCurrentPitcher(PitcherType value) { SetEnum(CurrentPitcherKey, value); }
PitcherType PlayerDataService::CurrentChocolatePitcher() const {
    return GetEnum(CurrentChocolatePitcherKey, PitcherType::ChocolateTube);
}
void PlayerDataService::SetCurrentChocolatePitcher(PitcherType value) { SetEnum(CurrentChocolatePitcherKey, value); }
SprinkleType PlayerDataService::CurrentSprinkle() const { return GetEnum(CurrentSprinkleKey, SprinkleType::Cinnamon); }
void PlayerDataService::SetCurrentSprinkle(SprinkleType value) { SetEnum(CurrentSprinkleKey, value); }

bool PlayerDataService::IsVibrationEnabled() const { return GetFlag(IsVibrationEnabledKey, true); }
void PlayerDataService::SetIsVibrationEnabled(bool value) { SetFlag(IsVibrationEnabledKey, value); }
bool PlayerDataService::IsSoundEnabled() const { return GetFlag(IsSoundEnabledKey, true); }
void PlayerDataService::SetIsSoundEnabled(bool value) { SetFlag(IsSoundEnabledKey, value); }
bool PlayerDataService::IsMusicEnabled() const { return GetFlag(IsMusicEnabledKey, true); }
void PlayerDataService::SetIsMusicEnabled(bool value) { SetFlag(IsMusicEnabledKey, value); }

PitcherType PlayerDataService::GetCurrentChocolatePitcherType() const {
    PitcherType forced = PitcherType::None;
    if (auto ua = Services::Ua(); ua && ua->TryGetChocolatePitcherType(forced)) return forced;
    return CurrentChocolatePitcher();
}
