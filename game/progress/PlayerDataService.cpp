// Saved progress over the engine's key-value store.
#include "game/progress/PlayerDataService.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "devtools/ua/UaService.h"
#include "engine/math/Random.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/flow/Services.h"
#include "game/levels/LevelService.h"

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

// The stored list's JSON text, or none when nothing usable is stored (the caller then takes the default).
std::optional<nlohmann::json> StoredArray(const char* key) {
    const std::string text = PlayerPrefs::GetString(key, "");
    if (text.empty()) return std::nullopt;
    auto document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_array()) return std::nullopt;
    return document;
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

int PlayerDataService::CurrentLevelIndex() const { return PlayerPrefs::GetInt(LevelKey, 0); }
int PlayerDataService::LastLevelGroupIndex() const { return PlayerPrefs::GetInt(LastLevelGroupIndexKey, 0); }
void PlayerDataService::SetLastLevelGroupIndex(int value) { PlayerPrefs::SetInt(LastLevelGroupIndexKey, value); }
int PlayerDataService::BonusLevelIndex() const { return PlayerPrefs::GetInt(BonusLevelIndexKey, 0); }
void PlayerDataService::SetBonusLevelIndex(int value) { PlayerPrefs::SetInt(BonusLevelIndexKey, value); }
int PlayerDataService::LastPlayBonusLevelIndex() const { return PlayerPrefs::GetInt(LastPlayBonusLevelIndexKey, -1); }
void PlayerDataService::SetLastPlayBonusLevelIndex(int value) {
    PlayerPrefs::SetInt(LastPlayBonusLevelIndexKey, value);
}
int PlayerDataService::ActiveCharacterSequenceIndex() const {
    return PlayerPrefs::GetInt(ActiveCharacterSequenceIndexKey, 0);
}
void PlayerDataService::SetActiveCharacterSequenceIndex(int value) {
    PlayerPrefs::SetInt(ActiveCharacterSequenceIndexKey, value);
}
int PlayerDataService::Stars() const { return PlayerPrefs::GetInt(StarsKey, 0); }
void PlayerDataService::SetStars(int value) { PlayerPrefs::SetInt(StarsKey, std::max(value, 0)); }

const std::vector<SprinkleType>& PlayerDataService::UnlockedSprinkles() {
    if (unlockedSprinkles) return *unlockedSprinkles;
    std::vector<SprinkleType> owned;
    bool usable = false;
    if (auto stored = StoredArray(UnlockedSprinklesKey)) {
        usable = std::all_of(stored->begin(), stored->end(), [](const auto& v) { return v.is_number_integer(); });
        if (usable) {
            for (const auto& value : *stored) owned.push_back(static_cast<SprinkleType>(value.template get<int>()));
        }
    }
    if (!usable) owned = {SprinkleType::Cinnamon};
    unlockedSprinkles = std::move(owned);
    return *unlockedSprinkles;
}

std::vector<SprinkleType> PlayerDataService::GetSprinkleForDecoration() {
    std::vector<SprinkleType> left = UnlockedSprinkles();
    const SprinkleType current = CurrentSprinkle();
    std::vector<SprinkleType> result{current};
    if (auto found = std::find(left.begin(), left.end(), current); found != left.end()) left.erase(found);
    const std::size_t draws = std::min<std::size_t>(2, left.size());
    for (std::size_t i = 0; i < draws; ++i) {
        const int position = Engine::Random::Range(0, static_cast<int>(left.size()));
        result.push_back(left[static_cast<std::size_t>(position)]);
        left.erase(left.begin() + position);
    }
    return result;
}

std::vector<PlayerDataService::SurfaceScore>& PlayerDataService::SurfacesScores() {
    if (surfacesScores) return *surfacesScores;
    std::vector<SurfaceScore> scores;
    if (auto stored = StoredArray(SurfacesScoresKey)) {
        try {
            for (const auto& entry : *stored) {
                scores.push_back({static_cast<SurfacePictureType>(entry.at("surfaceType").get<int>()),
                                  entry.at("maxScore").get<int>()});
            }
        } catch (const nlohmann::json::exception&) {
            scores.clear();  // an unreadable list reads as none finished; the text stays until the next write
        }
    }
    surfacesScores = std::move(scores);
    return *surfacesScores;
}

bool PlayerDataService::GetSurfaceMaxScore(SurfacePictureType picture, int& maxScore) {
    for (const auto& entry : SurfacesScores()) {
        if (entry.surfaceType == picture) {
            maxScore = entry.maxScore;
            return true;
        }
    }
    maxScore = -1;
    return false;
}

void PlayerDataService::SetSurfaceMaxScore(SurfacePictureType picture, int stars) {
    auto& scores = SurfacesScores();
    auto found = std::find_if(scores.begin(), scores.end(), [&](const auto& e) { return e.surfaceType == picture; });
    if (found == scores.end()) {
        scores.push_back({picture, stars});
    } else if (stars > found->maxScore) {
        found->maxScore = stars;
    }
    auto array = nlohmann::json::array();
    for (const auto& entry : scores) {
        array.push_back({{"surfaceType", static_cast<int>(entry.surfaceType)}, {"maxScore", entry.maxScore}});
    }
    PlayerPrefs::SetString(SurfacesScoresKey, array.dump());
}

int PlayerDataService::GetStarCountForProgress(float progress) {
    static const std::vector<float> defaults{0.3f, 0.6f, 0.9f};
    const std::vector<float>* thresholds = &defaults;
    if (auto levels = Services::Level(); levels && levels->Levels()) {
        thresholds = &levels->Levels()->CountStarsByPercentProgress();
    }
    int stars = 0;
    for (std::size_t i = 0; i < 3 && i < thresholds->size(); ++i) {
        if (progress >= (*thresholds)[i]) stars = static_cast<int>(i) + 1;
    }
    return stars;
}
