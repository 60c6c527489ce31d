// The gift rules, the next item of an unlock sequence, and reading the collections from the asset and the remote
// configuration.
#include "game/progress/CollectionsData.h"

#include <algorithm>
#include <string>

#include "core/errors/Exception.h"
#include "engine/loop/Debug.h"
#include "engine/resources/Resources.h"
#include "game/flow/Services.h"
#include "game/progress/RemoteJson.h"

namespace {

using RemoteJson::Json;

// The fallbacks are level 0 and kind None. CanGiveGift throws for an entry of kind None once its
// level comes up, so the type should be filled in.
CollectionsData::GiftLevel ReadGiftLevel(const Json& value, std::string_view field) {
    const auto& object = AssetJson::RequireObject(value, field);
    return {AssetJson::Int(object, "level", 0), RemoteJson::EnumField(object, "type", CollectionsData::GiftType::None)};
}

CollectionsData::LevelGiftOpenSettings ReadOpenSettings(const Json& value, std::string_view field) {
    const auto& object = AssetJson::RequireObject(value, field);
    // Ads is the fallback here as well as in GetGiftOpenType, so an entry without a type acts like
    // a level that is not listed.
    return {AssetJson::Int(object, "level", 0),
            RemoteJson::EnumField(object, "type", CollectionsData::GiftOpenType::Ads)};
}

template <class E>
std::optional<std::vector<E>> ParseSequence(std::string_view text, std::string_view field) {
    // An empty optional and an empty list mean different things: the first leaves the current
    // sequence in place, the second replaces it with nothing.
    return RemoteJson::ParseList<E>(
        text, field, [](const Json& value, std::string_view name) { return RemoteJson::EnumValue<E>(value, name); });
}

template <class E>
std::vector<E> SequenceField(const Json& document, std::string_view key, std::vector<E> fallback) {
    return RemoteJson::ListField<E>(document, key, std::move(fallback), [](const Json& value, std::string_view name) {
        return RemoteJson::EnumValue<E>(value, name);
    });
}

template <class T>
const std::vector<T>& RemoteOrOwn(const std::optional<std::vector<T>>& remote, const std::vector<T>& own) {
    // A remote list wins even when it is empty. The result refers to one of the two arguments, so
    // it lives only as long as that member and should not be held across a call that replaces the
    // lists.
    return remote ? *remote : own;
}

template <class T>
void ApplyWhenSet(std::optional<std::vector<T>> parsed, std::optional<std::vector<T>>& target) {
    // Without a parsed list the target keeps what an earlier update gave it, or stays unset so
    // that the asset's own list is used.
    if (parsed) target = std::move(*parsed);
}

// The walk starts just after the position, so the item at the position itself comes last.
template <class E>
E NextNotOwned(const std::vector<E>& sequence, int position, const std::vector<E>& owned) {
    // For the sequence A, B, C, D with position 1 and C owned, the walk looks at C, skips it and
    // returns D. With C, D and A owned it wraps round and returns B, the item at the position
    // itself.
    const std::size_t count = sequence.size();
    // A negative position counts as 0, so the walk then begins at the second item and reaches the
    // first one last.
    std::size_t place = static_cast<std::size_t>(std::max(position, 0));
    // Exactly count steps visit each place once. An empty sequence never enters the loop, which
    // also keeps the remainder below from dividing by zero.
    for (std::size_t step = 0; step < count; ++step) {
        // The remainder also brings a position past the end back into range: 7 in a sequence of 4
        // moves on to place 0.
        place = (place + 1) % count;
        if (std::find(owned.begin(), owned.end(), sequence[place]) == owned.end()) return sequence[place];
    }
    // Reached when the sequence is empty or everything in it is owned; CanGiveGift reads None as
    // nothing left to give.
    return E::None;
}

// Turns an absent player service into an exception, so callers use the result without a null
// check.
PlayerDataService& Player() {
    auto player = Services::PlayerData();
    if (!player) throw Core::NullReferenceException();
    return *player;
}

}  // namespace

// This getter and the four below are how the gift rules and the unlock walks read their lists, so
// a remote update takes effect on the next call without touching the asset's own data.
const std::vector<CollectionsData::GiftLevel>& CollectionsData::GiftLevels() const {
    return RemoteOrOwn(cachedGiftLevels, giftLevels);
}
const std::vector<CupType>& CollectionsData::SequenceUnlockCups() const {
    return RemoteOrOwn(cachedSequenceUnlockCups, sequenceUnlockCups);
}
const std::vector<PitcherType>& CollectionsData::SequenceUnlockPitchers() const {
    return RemoteOrOwn(cachedSequenceUnlockPitchers, sequenceUnlockPitchers);
}
const std::vector<PitcherType>& CollectionsData::SequenceUnlockChocolatePitchers() const {
    return RemoteOrOwn(cachedSequenceUnlockChocolatePitchers, sequenceUnlockChocolatePitchers);
}
const std::vector<SprinkleType>& CollectionsData::SequenceUnlockSprinkles() const {
    return RemoteOrOwn(cachedSequenceUnlockSprinkles, sequenceUnlockSprinkles);
}

void CollectionsData::UpdateCollectionParameters(std::string_view giftLevelsJson,
                                                 std::string_view giftLevelsOpenSettingsJson, std::string_view cupsJson,
                                                 std::string_view pitchersJson, std::string_view chocolatePitchersJson,
                                                 std::string_view sprinklesJson, int adsMoney, int cupPrice,
                                                 int pitcherPrice, int chocolatePitcherPrice, int sprinklePrice,
                                                 bool isForceGalleryShow) {
    // Everything is parsed into locals first and stored only after the last text has succeeded, so
    // the tables never end up half old and half new.
    std::optional<std::vector<GiftLevel>> gifts;
    std::optional<std::vector<LevelGiftOpenSettings>> openSettings;
    std::optional<std::vector<CupType>> cups;
    std::optional<std::vector<PitcherType>> pitchers;
    std::optional<std::vector<PitcherType>> chocolatePitchers;
    std::optional<std::vector<SprinkleType>> sprinkles;
    try {
        gifts = RemoteJson::ParseList<GiftLevel>(giftLevelsJson, "giftLevels", &ReadGiftLevel);
        openSettings = RemoteJson::ParseList<LevelGiftOpenSettings>(giftLevelsOpenSettingsJson,
                                                                    "giftLevelsOpenSettings", &ReadOpenSettings);
        cups = ParseSequence<CupType>(cupsJson, "sequenceUnlockCups");
        pitchers = ParseSequence<PitcherType>(pitchersJson, "sequenceUnlockPitchers");
        chocolatePitchers = ParseSequence<PitcherType>(chocolatePitchersJson, "sequenceUnlockChocolatePitchers");
        sprinkles = ParseSequence<SprinkleType>(sprinklesJson, "sequenceUnlockSprinkles");
    } catch (...) {
        // Shown in every build: a bad remote table is a configuration fault worth seeing in release logs.
        Engine::Debug::LogError("Failed to parse json:\n" + std::string(giftLevelsJson) + "\n" + std::string(cupsJson) +
                                "\n" + std::string(pitchersJson) + "\n" +
                                Core::DescribeException(std::current_exception()));
        // Leaving here also skips the prices and the gallery flag: one bad table drops the whole
        // update, unlike ChestsData, where each list stands alone.
        return;
    }
    ApplyWhenSet(std::move(gifts), cachedGiftLevels);
    // The open settings have no cached twin; a remote list overwrites the asset's own, which
    // GetGiftOpenType reads directly.
    if (openSettings) giftLevelsOpenSettings = std::move(*openSettings);
    ApplyWhenSet(std::move(cups), cachedSequenceUnlockCups);
    ApplyWhenSet(std::move(pitchers), cachedSequenceUnlockPitchers);
    ApplyWhenSet(std::move(chocolatePitchers), cachedSequenceUnlockChocolatePitchers);
    ApplyWhenSet(std::move(sprinkles), cachedSequenceUnlockSprinkles);
    // The flag and the five amounts are plain values with no way to say "not set", so they are
    // replaced on every successful update, by zero or false too.
    isForceGalleryShowEnabled = isForceGalleryShow;
    adsCollectionMoney = adsMoney;
    unlockNewCupPrice = cupPrice;
    unlockNewPitcherPrice = pitcherPrice;
    unlockNewChocolatePitcherPrice = chocolatePitcherPrice;
    unlockNewSprinklePrice = sprinklePrice;
}

// True only when the level has a gift entry and the player still lacks an item of that kind. On
// false, gift may still name a kind: it is None when no entry matched, but holds the entry's kind
// when the whole sequence is already owned.
bool CollectionsData::CanGiveGift(int level, GiftType& gift) const {
    gift = GiftType::None;
    const auto& levels = GiftLevels();
    // max_element on an empty list would give the end iterator, which must not be dereferenced
    // below.
    if (levels.empty()) return false;
    const int maxLevel = std::max_element(levels.begin(), levels.end(), [](const auto& a, const auto& b) {
                             return a.level < b.level;
                         })->level;
    // The divisor is one below the largest gift level, so the cycle repeats every (largest - 1) levels.
    const long long divisor = static_cast<long long>(maxLevel) - 1;
    // With a largest gift level of 11 the divisor is 10, so levels 13 and 23 are both looked up as
    // 3. When the largest level is 1 or less the divisor falls below 1, and the level is used
    // unreduced, which avoids a remainder by zero.
    const long long reduced = divisor >= 1 ? level % divisor : level;
    // The first entry in list order wins if two share a level.
    auto found = std::find_if(levels.begin(), levels.end(), [&](const auto& entry) { return entry.level == reduced; });
    if (found == levels.end()) return false;
    gift = found->type;
    // Fetched only once an entry has matched, so a level without a gift gives false even when
    // there is no player service.
    PlayerDataService& player = Player();
    // Each kind starts its walk from the player's own unlock index for that kind, and the
    // one-argument lookups take the owned items from the player too.
    switch (gift) {
        case GiftType::Cup:
            return GetNextCupTypeByNextIndex(player.UnlockCupIndex()) != CupType::None;
        case GiftType::Pitcher:
            return GetNextPitcherTypeByNextIndex(player.UnlockPitchersIndex()) != PitcherType::None;
        case GiftType::ChocolatePitcher:
            return GetNextChocolatePitcherTypeByNextIndex(player.UnlockChocolatePitchersIndex()) != PitcherType::None;
        case GiftType::Sprinkles:
            return GetNextSprinkleTypeByNextIndex(player.UnlockSprinklesIndex()) != SprinkleType::None;
        default:
            // Catches None and numbers outside the enumeration, so a misconfigured entry shows up
            // as an exception, not as a missing gift.
            throw Core::ArgumentOutOfRangeException("giftType");
    }
}

// Compares the level as it is, without the cycle that CanGiveGift applies: level 13 needs an entry
// for 13 here. The first match wins, and an unlisted level opens by Ads.
CollectionsData::GiftOpenType CollectionsData::GetGiftOpenType(int level) const {
    auto found = std::find_if(giftLevelsOpenSettings.begin(), giftLevelsOpenSettings.end(),
                              [level](const auto& entry) { return entry.level == level; });
    return found == giftLevelsOpenSettings.end() ? GiftOpenType::Ads : found->type;
}

// The one-argument lookups fill in the player's unlocked items and so throw when there is no
// player service. They only report the next item; nothing is unlocked and no index moves.
CupType CollectionsData::GetNextCupTypeByNextIndex(int position) const {
    return GetNextCupTypeByNextIndex(position, Player().UnlockedCups());
}
PitcherType CollectionsData::GetNextPitcherTypeByNextIndex(int position) const {
    return GetNextPitcherTypeByNextIndex(position, Player().UnlockedPitchers());
}
PitcherType CollectionsData::GetNextChocolatePitcherTypeByNextIndex(int position) const {
    return GetNextChocolatePitcherTypeByNextIndex(position, Player().UnlockedChocolatePitchers());
}
SprinkleType CollectionsData::GetNextSprinkleTypeByNextIndex(int position) const {
    return GetNextSprinkleTypeByNextIndex(position, Player().UnlockedSprinkles());
}

// The lookups with an explicit owned list never touch the player service, so they also work for a
// list the caller has put together itself.
CupType CollectionsData::GetNextCupTypeByNextIndex(int position, const std::vector<CupType>& owned) const {
    return NextNotOwned(SequenceUnlockCups(), position, owned);
}
PitcherType CollectionsData::GetNextPitcherTypeByNextIndex(int position, const std::vector<PitcherType>& owned) const {
    return NextNotOwned(SequenceUnlockPitchers(), position, owned);
}
// Ordinary and chocolate pitchers share PitcherType, so the compiler cannot catch a mix-up; the
// sequence and the owned list must both be the chocolate ones.
PitcherType CollectionsData::GetNextChocolatePitcherTypeByNextIndex(int position,
                                                                    const std::vector<PitcherType>& owned) const {
    return NextNotOwned(SequenceUnlockChocolatePitchers(), position, owned);
}
SprinkleType CollectionsData::GetNextSprinkleTypeByNextIndex(int position,
                                                             const std::vector<SprinkleType>& owned) const {
    return NextNotOwned(SequenceUnlockSprinkles(), position, owned);
}

Engine::Ref<Engine::Texture2D> CollectionsData::GetTabImage(ShopCollectionController::TabType tab) const {
    auto found = tabSprites.find(tab);
    // A tab without a picture is an error, not a null reference; operator[] would not do here,
    // since the method is const and the lookup must not add entries.
    if (found == tabSprites.end()) throw Core::KeyNotFoundException();
    return found->second;
}

void CollectionsData::FromJson(CollectionsData& asset, const nlohmann::json& document) {
    using namespace AssetJson;
    // A document that is not an object is refused before any field is written.
    RequireObject(document, "CollectionsData");
    // Each list passes its current value as the fallback for a document without that field. Only
    // the asset's own lists are written, so a remote list that is already cached still wins in the
    // getters.
    asset.giftLevels = RemoteJson::ListField(document, "giftLevels", asset.giftLevels, &ReadGiftLevel);
    asset.giftLevelsOpenSettings =
        RemoteJson::ListField(document, "giftLevelsOpenSettings", asset.giftLevelsOpenSettings, &ReadOpenSettings);
    asset.sequenceUnlockCups = SequenceField(document, "sequenceUnlockCups", asset.sequenceUnlockCups);
    asset.sequenceUnlockPitchers = SequenceField(document, "sequenceUnlockPitchers", asset.sequenceUnlockPitchers);
    asset.sequenceUnlockChocolatePitchers =
        SequenceField(document, "sequenceUnlockChocolatePitchers", asset.sequenceUnlockChocolatePitchers);
    asset.sequenceUnlockSprinkles = SequenceField(document, "sequenceUnlockSprinkles", asset.sequenceUnlockSprinkles);
    // The order lists are separate from the unlock sequences, and UpdateCollectionParameters does
    // not change them.
    asset.orderCups = SequenceField(document, "orderCups", asset.orderCups);
    asset.orderPitchers = SequenceField(document, "orderPitchers", asset.orderPitchers);
    asset.orderChocolatePitchers = SequenceField(document, "orderChocolatePitchers", asset.orderChocolatePitchers);
    asset.orderSprinkles = SequenceField(document, "orderSprinkles", asset.orderSprinkles);
    // Unlike the lists, the current map is not passed as a fallback. GetTabImage throws for a tab
    // that does not end up in it.
    asset.tabSprites =
        RemoteJson::PictureMap<ShopCollectionController::TabType>(document, "tabSprites", "CollectionsData");
    // The amounts and the flag have no separate remote copy: UpdateCollectionParameters writes
    // these same fields, so whichever of the two runs last decides their values.
    asset.adsCollectionMoney = Int(document, "adsCollectionMoney", asset.adsCollectionMoney);
    asset.unlockNewCupPrice = Int(document, "unlockNewCupPrice", asset.unlockNewCupPrice);
    asset.unlockNewPitcherPrice = Int(document, "unlockNewPitcherPrice", asset.unlockNewPitcherPrice);
    asset.unlockNewChocolatePitcherPrice =
        Int(document, "unlockNewChocolatePitcherPrice", asset.unlockNewChocolatePitcherPrice);
    asset.unlockNewSprinklePrice = Int(document, "unlockNewSprinklePrice", asset.unlockNewSprinklePrice);
    asset.isForceGalleryShowEnabled = Bool(document, "isForceGalleryShowEnabled", asset.isForceGalleryShowEnabled);
}

void CollectionsData::RegisterAsset() { Engine::Resources::RegisterJsonAsset<CollectionsData>(&FromJson); }
