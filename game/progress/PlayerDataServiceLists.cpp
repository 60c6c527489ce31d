// Saved progress kept as lists: the owned items and their unlocks, the chest prize check, the toppings offered,
// the best stars per picture and the starts per level.
#include <algorithm>
#include <climits>

#include "engine/math/Random.h"
#include "game/flow/Data.h"
#include "game/levels/CyclicIndex.h"
#include "game/progress/PlayerDataService.h"

namespace {

using Json = nlohmann::json;

// Saves each kind of progress as a SavedList that loads from its key on first use and then stays
// the live list. The small readers and writers at the top convert one element each, and a reader's
// false makes SavedList drop the whole stored list for its default. Methods that change progress
// edit the vector from Items() in place and must then call Store, or the change lasts only in
// memory. The chest prize check reads the same unlocked lists together with the unlock indexes and
// the collections asset, and changes none of the lists.
bool ReadInt(const Json& value, int& result) {
    // The JSON library keeps 3.0 as a floating-point number, so it is refused here just like 3.5.
    if (!value.is_number_integer()) return false;
    const auto number = value.get<long long>();
    // Checked before narrowing, so 3000000000 is refused instead of turning into a negative int.
    if (number < INT_MIN || number > INT_MAX) return false;
    result = static_cast<int>(number);
    return true;
}

// An absent field keeps the record's default.
bool ReadIntField(const Json& object, const char* key, int& result) {
    auto found = object.find(key);
    // The caller must put the default into result beforehand. A key that is present but holds null
    // or text fails, unlike an absent one.
    return found == object.end() || ReadInt(*found, result);
}

// Items are saved as numbers, so renumbering an enum's members would change what existing saves
// mean.
template <class E>
bool ReadItem(const Json& value, E& item) {
    int number = 0;
    if (!ReadInt(value, number)) return false;
    item = static_cast<E>(number);
    return true;
}
template <class E>
Json WriteItem(const E& item) {
    return static_cast<int>(item);
}

bool ReadScore(const Json& value, PlayerDataService::SurfaceScore& score) {
    // ReadIntField needs an int, so the enum goes through this local, which starts from the
    // record's value and keeps it if the key is absent.
    int picture = static_cast<int>(score.surfaceType);
    if (!value.is_object() || !ReadIntField(value, "surfaceType", picture) ||
        !ReadIntField(value, "maxScore", score.maxScore)) {
        return false;
    }
    score.surfaceType = static_cast<SurfacePictureType>(picture);
    return true;
}
// The keys must match those in ReadScore: a renamed key would read as absent and quietly give the
// default.
Json WriteScore(const PlayerDataService::SurfaceScore& score) {
    return {{"surfaceType", static_cast<int>(score.surfaceType)}, {"maxScore", score.maxScore}};
}

bool ReadAttempts(const Json& value, PlayerDataService::LevelAttemptsInfo& info) {
    return value.is_object() && ReadIntField(value, "level", info.level) &&
           ReadIntField(value, "attempts", info.attempts);
}
Json WriteAttempts(const PlayerDataService::LevelAttemptsInfo& info) {
    return {{"level", info.level}, {"attempts", info.attempts}};
}

// Takes a plain function pointer, so the lambdas passed in must capture nothing. Without the
// collections asset the length is 0.
int SequenceLength(std::size_t (*length)(const CollectionsData&)) {
    auto collections = Data::Collections();
    return collections ? static_cast<int>(length(*collections)) : 0;
}

}  // namespace

// The lists only receive their key, default and converters here; the store is not read until the
// first Items() call. Chocolate pitchers share the PitcherType enum with the ordinary ones but
// have their own key and starting item.
PlayerDataService::PlayerDataService()
    : unlockedCups(UnlockedCupsKey, {CupType::Default}, &ReadItem<CupType>, &WriteItem<CupType>),
      unlockedPitchers(UnlockedPitchersKey, {PitcherType::Default}, &ReadItem<PitcherType>, &WriteItem<PitcherType>),
      unlockedChocolatePitchers(UnlockedChocolatePitchersKey, {PitcherType::ChocolateTube}, &ReadItem<PitcherType>,
                                &WriteItem<PitcherType>),
      unlockedSprinkles(UnlockedSprinklesKey, {SprinkleType::Cinnamon}, &ReadItem<SprinkleType>,
                        &WriteItem<SprinkleType>),
      surfacesScores(SurfacesScoresKey, {}, &ReadScore, &WriteScore),
      levelAttempts(LevelAttemptsKey, {}, &ReadAttempts, &WriteAttempts) {}

// This is the live list, not a copy: later unlocks show up in it, and its iterators may not
// survive them.
const std::vector<CupType>& PlayerDataService::UnlockedCups() { return unlockedCups.Items(); }
const std::vector<PitcherType>& PlayerDataService::UnlockedPitchers() { return unlockedPitchers.Items(); }
const std::vector<PitcherType>& PlayerDataService::UnlockedChocolatePitchers() {
    return unlockedChocolatePitchers.Items();
}
const std::vector<SprinkleType>& PlayerDataService::UnlockedSprinkles() { return unlockedSprinkles.Items(); }

// Searching the growing list for each item also catches repeats within one call: owning {Default}
// and unlocking {A, A, None} leaves {Default, A}.
template <class E>
void PlayerDataService::Unlock(SavedList<E>& owned, const std::vector<E>& items) {
    if (items.empty()) return;
    auto& list = owned.Items();
    for (E item : items) {
        if (item != E::None && std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
    }
    // Reached for any non-empty request, even if every item was already owned, so the event is
    // raised then too. Storing comes first so that handlers run after the list is written.
    owned.Store();
    OnGameItemUnlocked.Raise();
}

void PlayerDataService::UnlockCups(const std::vector<CupType>& items) { Unlock(unlockedCups, items); }
void PlayerDataService::UnlockPitchers(const std::vector<PitcherType>& items) { Unlock(unlockedPitchers, items); }
void PlayerDataService::UnlockChocolatePitchers(const std::vector<PitcherType>& items) {
    Unlock(unlockedChocolatePitchers, items);
}
void PlayerDataService::UnlockSprinkles(const std::vector<SprinkleType>& items) { Unlock(unlockedSprinkles, items); }

int PlayerDataService::MaxUnlockCups() const {
    return SequenceLength([](const CollectionsData& c) { return c.SequenceUnlockCups().size(); });
}
int PlayerDataService::MaxUnlockPitchers() const {
    return SequenceLength([](const CollectionsData& c) { return c.SequenceUnlockPitchers().size(); });
}
int PlayerDataService::MaxUnlockChocolatePitchers() const {
    return SequenceLength([](const CollectionsData& c) { return c.SequenceUnlockChocolatePitchers().size(); });
}
int PlayerDataService::MaxUnlockSprinkles() const {
    return SequenceLength([](const CollectionsData& c) { return c.SequenceUnlockSprinkles().size(); });
}

// Compares list lengths, not which items are owned, and looks at cups and pitchers only; chocolate
// pitchers and sprinkles have no say.
bool PlayerDataService::IsAllGameItemsReceived() {
    return static_cast<int>(UnlockedCups().size()) >= MaxUnlockCups() &&
           static_cast<int>(UnlockedPitchers().size()) >= MaxUnlockPitchers();
}

// Asks the collections asset for the next item of this kind, given the saved index and the owned
// list; None means nothing is left to give. It neither unlocks the item nor moves the index.
bool PlayerDataService::CanGiveItemOfKind(CollectionsData::GiftType kind) {
    auto collections = Data::Collections();
    if (!collections) return false;
    using GiftType = CollectionsData::GiftType;
    switch (kind) {
        case GiftType::Cup:
            return collections->GetNextCupTypeByNextIndex(UnlockCupIndex(), UnlockedCups()) != CupType::None;
        case GiftType::Pitcher:
            return collections->GetNextPitcherTypeByNextIndex(UnlockPitchersIndex(), UnlockedPitchers()) !=
                   PitcherType::None;
        case GiftType::ChocolatePitcher:
            return collections->GetNextChocolatePitcherTypeByNextIndex(
                       UnlockChocolatePitchersIndex(), UnlockedChocolatePitchers()) != PitcherType::None;
        case GiftType::Sprinkles:
            return collections->GetNextSprinkleTypeByNextIndex(UnlockSprinklesIndex(), UnlockedSprinkles()) !=
                   SprinkleType::None;
        default:
            return false;
    }
}

// Tries the kind named by the current prize first, then the others in turn. gift is set on every
// path and is None exactly when the result is false.
bool PlayerDataService::IsCanGivePrizeItem(CollectionsData::GiftType& gift) {
    using GiftType = CollectionsData::GiftType;
    gift = GiftType::None;
    auto chests = Data::Chests();
    if (!chests || chests->Prizes().empty()) return false;
    const auto& prizes = chests->Prizes();
    // The empty check above must stay ahead of this, because the result of CyclicIndex is used
    // directly as a position in prizes.
    const GiftType preferred = prizes[CyclicIndex(PrizeIndex(), prizes.size())].giftType;
    static constexpr GiftType kinds[] = {GiftType::Cup, GiftType::Pitcher, GiftType::ChocolatePitcher,
                                         GiftType::Sprinkles};
    constexpr std::size_t count = std::size(kinds);
    // A kind not in the table is found at position 4, and 4 % 4 starts the search at Cup.
    // ChocolatePitcher starts at 2, giving the order ChocolatePitcher, Sprinkles, Cup, Pitcher.
    const std::size_t start = static_cast<std::size_t>(std::find(kinds, kinds + count, preferred) - kinds) % count;
    for (std::size_t step = 0; step < count; ++step) {
        const GiftType kind = kinds[(start + step) % count];
        if (CanGiveItemOfKind(kind)) {
            gift = kind;
            break;
        }
    }
    return gift != GiftType::None;
}

std::vector<SprinkleType> PlayerDataService::GetSprinkleForDecoration() {
    // A copy, since the draws below erase from it and must not touch the saved list.
    std::vector<SprinkleType> left = UnlockedSprinkles();
    const SprinkleType current = CurrentSprinkle();
    std::vector<SprinkleType> result{current};
    // Taken out so that the draws do not offer the current sprinkle again. It stays first in the
    // result even if it is not among the owned ones.
    if (auto found = std::find(left.begin(), left.end(), current); found != left.end()) left.erase(found);
    // With only one other sprinkle left there is one draw, so the result holds two entries instead
    // of three.
    const std::size_t draws = std::min<std::size_t>(2, left.size());
    for (std::size_t i = 0; i < draws; ++i) {
        // The upper bound must be exclusive, as position indexes left. With three left the bounds
        // are 0 and 3, then 0 and 2 after the erase, which keeps a drawn entry from coming up
        // twice.
        const int position = Engine::Random::Range(0, static_cast<int>(left.size()));
        result.push_back(left[static_cast<std::size_t>(position)]);
        left.erase(left.begin() + position);
    }
    return result;
}

bool PlayerDataService::GetSurfaceMaxScore(SurfacePictureType picture, int& maxScore) {
    for (const auto& entry : surfacesScores.Items()) {
        if (entry.surfaceType == picture) {
            maxScore = entry.maxScore;
            return true;
        }
    }
    // Sets an unplayed picture apart from one stored with 0 stars.
    maxScore = -1;
    return false;
}

// Keeps the best result: 2 stored and 1 passed stays 2, while 3 replaces it. A picture's first
// result is stored as it is, even 0.
void PlayerDataService::SetSurfaceMaxScore(SurfacePictureType picture, int stars) {
    auto& scores = surfacesScores.Items();
    auto found = std::find_if(scores.begin(), scores.end(), [&](const auto& e) { return e.surfaceType == picture; });
    if (found == scores.end()) {
        scores.push_back({picture, stars});
    } else if (stars > found->maxScore) {
        found->maxScore = stars;
    }
    surfacesScores.Store();
}

void PlayerDataService::IncreaseLevelAttempts(int level) {
    auto& attempts = levelAttempts.Items();
    auto found = std::find_if(attempts.begin(), attempts.end(), [&](const auto& e) { return e.level == level; });
    // The insert may move the vector's memory, so found takes the iterator it returns. The new
    // entry starts at 0 and the increment below makes it 1.
    if (found == attempts.end()) found = attempts.insert(attempts.end(), LevelAttemptsInfo{level, 0});
    found->attempts += 1;
    levelAttempts.Store();
}

// Only looks: asking about a level that was never started adds no entry.
int PlayerDataService::GetLevelAttempts(int level) {
    const auto& attempts = levelAttempts.Items();
    auto found = std::find_if(attempts.begin(), attempts.end(), [&](const auto& e) { return e.level == level; });
    return found == attempts.end() ? 0 : found->attempts;
}
